#pragma once

#include <QString>

// What a form decides when OK is tapped, as plain data (keys and class names, no widgets), so that
// the rules of a form can be checked edition by edition without a window.
struct FormAlert {
    QString titleKey; // "ERROR_TITLE" for input errors, "" for results
    QString messageKey;
    QString buttonKey = QStringLiteral("TITLE_OK");
    int focusField = -1;     // the form's field that takes the focus; -1 none
    bool closesForm = false; // dismissing it closes the form

    bool operator==(const FormAlert&) const = default;
};

struct FormOutcome {
    enum class Action {
        Alert,    // show the alert, nothing written
        Rename,   // rename the stored record; the alert reports it once the store took it
        HandOver, // the request is written; it goes on to nextScreen with the copy flag
    };
    Action action = Action::Alert;
    FormAlert alert;
    QString nextScreen;

    static FormOutcome showing(FormAlert alert) { return {Action::Alert, std::move(alert), {}}; }
    static FormOutcome renaming(FormAlert alert) { return {Action::Rename, std::move(alert), {}}; }
    static FormOutcome handingOver(QString next) { return {Action::HandOver, {}, std::move(next)}; }
    static FormAlert inputError(const char* messageKey, int focusField)
    {
        return {QStringLiteral("ERROR_TITLE"), QLatin1String(messageKey), QStringLiteral("TITLE_OK"), focusField,
                false};
    }
    static FormAlert result(const char* messageKey, bool closesForm = false)
    {
        return {QString(), QLatin1String(messageKey), QStringLiteral("TITLE_OK"), -1, closesForm};
    }
};
