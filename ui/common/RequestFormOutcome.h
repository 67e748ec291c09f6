#pragma once

#include <QString>

#include <optional>

#include "ui/common/RequestHandOver.h"

class CommandRequestInfo;

// What a form's OK comes to, decided without widgets: either the first failing check (its alert
// key and the field that takes the focus) or the request fields to write and the screen to hand
// the request to. The parameters are always replaced whole, never appended to.
struct RequestFormOutcome {
    QString alertKey;     // the failing check's message key; empty when every check passed
    QString focusField;   // the name of the field that takes the focus with the alert; empty for none
    bool ignored = false; // OK does nothing at all, without an alert

    std::optional<quint8> command;
    QString parameters;
    std::optional<QString> informations;
    std::optional<QString> cardNumber;
    std::optional<QString> etcSerial;
    std::optional<quint8> type;
    // The screen the request goes to: the PIN step, the confirm screen, or another form by class name.
    RequestHandOver::Next next = RequestHandOver::Next::PinStep;
    QString nextScreen; // when not empty, this screen instead of `next`

    bool refused() const { return !alertKey.isEmpty(); }

    static RequestFormOutcome refuse(const QString& alertKey, const QString& focusField = QString());
    static RequestFormOutcome handOver(const QString& parameters);
    static RequestFormOutcome nothing();

    // Writes the fields into the request (only those that are set, the parameters always).
    void writeInto(CommandRequestInfo& request) const;
};
