/*
 * Turns a store error into a bilingual message, shows it, and ends the program. The handler looks
 * up the window and dictionaries when the failure happens, not when it is made, so it can be set
 * up before either exists. With a visible window it waits in a nested event loop for the alert's
 * answer or a termination signal; otherwise it writes to the terminal. Both ways end in the same
 * exit call.
 */
#include "app/StoreFailureEnding.h"

#include <QEventLoop>

#include <cstdio>
#include <cstdlib>

#include "edition/ResourceManager.h"
#include "platform/store/StoreErrors.h"
#include "platform/ui/AlertView.h"

// Matches the whole error text exactly. The four key errors share one message, and a text not in
// the table gives STORE_FAILED. The returned pointer is a string literal, so nobody frees it.
const char* StoreFailureEnding::messageKey(const QString& error)
{
    const struct {
        const char* error;
        const char* key;
    } table[] = {
        {StoreErrors::wrongWrappingKey, "STORE_KEY_DOES_NOT_OPEN"},
        {StoreErrors::missingWrappingKey, "STORE_KEY_DOES_NOT_OPEN"},
        {StoreErrors::sealedValueUnopenable, "STORE_KEY_DOES_NOT_OPEN"},
        {StoreErrors::keychainUnavailable, "STORE_KEY_DOES_NOT_OPEN"},
        {StoreErrors::alreadyRunning, "STORE_ALREADY_RUNNING"},
        {StoreErrors::folderNotCreated, "STORE_FOLDER_NOT_CREATED"},
        {StoreErrors::folderNotPrivate, "STORE_FOLDER_NOT_PRIVATE"},
        {StoreErrors::folderNotWritable, "STORE_FOLDER_NOT_WRITABLE"},
    };
    for (const auto& row : table) {
        if (error == QLatin1String(row.error))
            return row.key;
    }
    return "STORE_FAILED";
}

QString StoreFailureEnding::message(ResourceSource* dictionaries, const QString& error)
{
    const QString key = QLatin1String(messageKey(error));
    QStringList lines;
    for (const char* language : {"en_US", "fa_IR"}) {
        const QString text =
            dictionaries ? ResourceManager::getUIResourceName(*dictionaries, key, QLatin1String(language)) : QString();
        // A language without a text is left out, so a message found in English alone is one line
        // with no blank one after it.
        if (!text.isEmpty())
            lines << text;
    }
    // Without dictionaries the key still says what happened.
    return lines.isEmpty() ? key : lines.join(QLatin1Char('\n'));
}

std::function<void(const QString&, const QString&)> StoreFailureEnding::handler(Seams seams)
{
    // Defaults are filled in before the handler copies the seams, so it can call terminal and exit
    // without checking them.
    if (!seams.terminal)
        seams.terminal = [](const QString& text) {
            std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
        };
    if (!seams.exit)
        seams.exit = [](int status) { std::exit(status); };
    return [seams](const QString& error, const QString&) {
        ResourceSource* dictionaries = seams.dictionaries ? seams.dictionaries() : nullptr;
        const QString text = message(dictionaries, error);
        Window* window = seams.window ? seams.window() : nullptr;
        if (window && window->isVisible()) {
            // The alert waits for its answer: the program ends only once the user has read it.
            QString title, ok;
            if (dictionaries) {
                title = ResourceManager::getUIResourceName(*dictionaries, QStringLiteral("ERROR_TITLE"),
                                                           QStringLiteral("en_US"));
                ok = ResourceManager::getUIResourceName(*dictionaries, QStringLiteral("BTN_OK"),
                                                        QStringLiteral("en_US"));
            }
            QEventLoop wait;
            // The button needs a label even when the dictionaries are absent or lack this text.
            auto* alert = new AlertView(title, text, {ok.isEmpty() ? QStringLiteral("OK") : ok});
            alert->setClickHandler([&wait](int) { wait.quit(); });
            alert->show(window);
            // There is nothing to save: a termination request ends the client now, unanswered.
            if (seams.signalQuit)
                seams.signalQuit->setEndAtOnce([&wait] { wait.quit(); });
            // A signal kept from before the alert calls the function on a later turn of the loop,
            // so it arrives inside this exec(); a quit() ahead of exec() would have no effect.
            wait.exec();
            // The function refers to the local loop, so it must be withdrawn before that loop goes
            // out of scope.
            if (seams.signalQuit)
                seams.signalQuit->setEndAtOnce(nullptr);
        } else {
            seams.terminal(text);
        }
        // std::exit does not return, but an exit function supplied in the seams may; the handler
        // then simply returns to its caller.
        seams.exit(exitStatus);
    };
}
