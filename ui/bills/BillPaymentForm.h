#pragma once

#include <QString>

#include <optional>

#include "model/ApplicationContext.h"
#include "protocol/BillInfo.h"
#include "ui/common/RequestHandOver.h"

struct EditionSettings;

// The checks and the hand-over of the bill payment form, without widgets. In the inquiry mode the
// bank checks the bill (command 122) and the form only needs the bill record; in the check-digit mode
// the form tests both identifiers' check digits before 103 goes to the PIN step.
namespace BillPaymentForm
{

enum class Mode { Inquiry, CheckDigits };

// Inquiry for card requests (type 8) of the sorbel edition from major version 4 on.
Mode modeFor(const EditionSettings& settings, quint8 requestType);

struct Outcome {
    QString errorKey;   // the alert's message key; empty when the checks pass
    QString parameters; // bill identifier "#" payment identifier "#"
    RequestHandOver::Next next = RequestHandOver::Next::PinStep;
    bool passed() const { return errorKey.isEmpty(); }
};

// The checks in their order over the typed identifiers and the bill record their analysis gave.
Outcome check(Mode mode, const QString& billId, const QString& paymentId, const std::optional<BillInfo>& billInfo);

// The analysis of the identifiers for the request type, then check().
Outcome submit(const ApplicationContext& app, const QString& language, quint8 requestType, const QString& billId,
               const QString& paymentId);

} // namespace BillPaymentForm
