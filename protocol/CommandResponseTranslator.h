#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/CommandTranslator.h"
#include "protocol/NameValueList.h"
#include "protocol/TranslatorContext.h"

// The reply's result byte. 10 is success; every other value is a failure shown with its message.
namespace ResultCode
{
enum Value : quint8 {
    cancelled = 1,
    activationkeyisinvalid = 8,
    success = 10,
    transerror = 11,
    mobileNotRegister = 12,
    bankmessage = 13,
    exceedTransitionLimit = 14,
    majorversionmismatch = 15,
    minorversionmismatch = 16,
    merchantnotregister = 17,
    serviceauthority = 18,
    invalidmerchant = 19,
    mobileNotActive = 20,
    cardNotRegister = 50,
    cardNotActive = 51,
    cardServiceNotActive = 52,
    cardServiceNotRegister = 53,
    cardasignanother = 54,
    incorrectpin = 55,
    cardMobileNotRegister = 56,
    cardmerchantnotregister = 57,
    purchasesuccess = 58,
    cardnumberexisted = 59,
    cardisblock = 60,
    accountNotRegister = 80,
    accountNotActive = 81,
    accountServiceNotActive = 82,
    accountServiceNotRegister = 83,
    accountasignanother = 84,
    accountincorrectpin = 85,
    accountMobileNotRegister = 86,
    emailnotsend = 114,
    exceedTransitionCountLimit = 115,
    MoreThan3Loan = 118,
};
} // namespace ResultCode

// Lays a reply out as labelled lines, framed by spacer lines: for a failure the result's message,
// for a success the lines of the command's reply layout (by edition and version where they differ).
//
// Where the result screens read lines by position, the order is fixed: lines 1 to 4 of a sorbel
// 122 reply (from major version 4) are the journal number, the amount, the service type and the
// transaction code; the payment screen reads line 2 of a sorbel 111 reply (the due amount) and
// line 5 in the other editions (the loan amount).
class CommandResponseTranslator : public CommandTranslator
{
public:
    // The reply is held, not copied.
    explicit CommandResponseTranslator(const TranslatorContext& context,
                                       std::shared_ptr<const CommandResponseInfo> reply = nullptr);

    // The held reply; null when there is none.
    std::shared_ptr<const CommandResponseInfo> getCommandResponseInfo() const { return reply_; }

    // Appends the reply's lines. The request it answers chooses card or account labels; it may be
    // null. A reply that lacks a field its layout reads keeps the lines appended up to that field
    // and gives false (and a log line); true when the whole layout was appended. Without a reply
    // nothing is appended. Never throws; a repeated call appends the same lines again.
    bool fetchMessage(NameValueList& list, const CommandRequestInfo* request) const noexcept;

    // Transaction direction: "1" (blanks ignored) a withdrawal, "0" a deposit, else the empty text.
    QString getDesc(const QString& code) const;
    // The Persian date and the time of a Gregorian date-time text, one blank between them; the
    // empty text when the text cannot be read as one.
    QString getDateTime(const QString& text) const;
    // A date written day, month, year after one leading character, as year, month, day run
    // together; nothing for a text of fewer than nine characters.
    static std::optional<QString> getReverse(const QString& text);
    // A cheque status code's text; a code without one comes back unchanged.
    QString getChequeStatus(const QString& code) const;
    // An installment (flag set) or account (flag clear) status code's text; the empty text for
    // any other code.
    QString getCardStatus(const QString& code, bool installment) const;

private:
    class Layout;

    QString resultMessage(const CommandResponseInfo& reply) const;

    TranslatorContext context_;
    std::shared_ptr<const CommandResponseInfo> reply_;
};
