#pragma once

#include <QPointer>
#include <QString>

#include <functional>

#include "app/SignalQuit.h"
#include "edition/ResourceSource.h"
#include "platform/ui/Window.h"

// How a store failure ends the client, after StoreFailure's log line: a message the user can read (an
// alert in the window when one is shown, else a line on the terminal), in English and Persian, then
// the end of the program with a non-zero status. Never abort().
class StoreFailureEnding
{
public:
    static constexpr int exitStatus = 1;

    struct Seams {
        std::function<Window*()> window;               // the window, or null
        std::function<ResourceSource*()> dictionaries; // the texts, or null
        std::function<void(const QString&)> terminal;  // standard error by default
        std::function<void(int status)> exit;          // std::exit by default
        // Ends the wait for the alert's answer when SIGTERM or SIGINT comes, or null.
        SignalQuit* signalQuit = nullptr;
    };

    // The handler to give StoreFailure.
    static std::function<void(const QString& error, const QString& detail)> handler(Seams seams);

    // The message key for a store error text (one of StoreErrors'; anything else is a store failure).
    static const char* messageKey(const QString& error);
    // The message in both languages, English first: from the dictionaries, or the English key text.
    static QString message(ResourceSource* dictionaries, const QString& error);
};
