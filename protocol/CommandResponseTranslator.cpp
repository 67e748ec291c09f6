#include "protocol/CommandResponseTranslator.h"

#include <stdexcept>

#include <QDebug>

#include "protocol/CommandCode.h"
#include "protocol/TranslatorKeys.h"
#include "protocol/TranslatorText.h"
#include "util/DateHelper.h"
#include "util/Helper.h"
#include "util/Strings.h"

namespace K = TranslatorKeys;
using TranslatorText::grouped;

namespace
{

// A field that a layout reads and the reply does not have: the layout stops there.
struct MissingReplyField : std::out_of_range {
    // The text names the index alone, because fetchMessage() writes it to the log and field
    // contents must not get there.
    explicit MissingReplyField(qsizetype index)
        : std::out_of_range("reply field " + std::to_string(index) + " is missing")
    {
    }
};

// Part `index` of a split text; MissingReplyField when there is none.
const QString& at(const QStringList& parts, qsizetype index)
{
    if (index < 0 || index >= parts.size())
        throw MissingReplyField(index);
    // The reference points into the list, so it must not outlive it; callers pass a member or a
    // named local, not a temporary.
    return parts.at(index);
}

// The fixed labels that are not looked up.
const QString journalNumber = QStringLiteral("Journal Number");

} // namespace

// One reply laid out into one list: the reply's fields, read only through
// field(), and the lines of every layout.
class CommandResponseTranslator::Layout
{
public:
    // Keeps references to the translator, the reply and the list, so it may live no longer than
    // the call that creates it. The fields are cut at the reply's responseSplitter, while several
    // layouts search the raw response for "~"; the two agree as long as that splitter is "~".
    Layout(const CommandResponseTranslator& translator, const CommandResponseInfo& reply,
           const CommandRequestInfo* request, NameValueList& list)
        : t_(translator), c_(translator.context_), reply_(reply), request_(request), list_(list),
          response_(reply.response()), fields_(reply.getResponses())
    {
    }

    void appendSuccessLines();

private:
    qsizetype n() const { return fields_.size(); }
    // Every read that has no n() test before it relies on this check: an absent field ends the
    // layout instead of giving an empty line.
    const QString& field(qsizetype index) const { return at(fields_, index); }
    QString R(const char* key) const { return c_.text(key); }
    void put(const QString& label, const QString& value) { list_.put(label, value); }
    void put(const char* key, const QString& value) { list_.put(R(key), value); }
    void spacer() { list_.put(NameValueList::spacer()); }
    void separator() { list_.put(NameValueList::separator()); }
    void successLine() { put(K::result, R(K::success)); }
    void noReport()
    {
        put(K::response, R(K::noreportfound));
        successLine();
    }
    // Without a request both mode tests are false, so the layouts fall to their account variants.
    bool cardMode() const { return request_ && request_->isCardMode(); }
    bool paymentCardMode() const { return request_ && request_->isPaymentCardMode(); }
    bool edition(Edition e) const { return c_.isEdition(e); }
    QString withRial(const char* key) const { return R(key) + R(K::with) + R(K::rial); }
    // The reply leaves out the leading "20", which is put back before the text is parsed; a text
    // that cannot be read then gives an empty value.
    QString date20(const QString& text) const { return t_.getDateTime(QStringLiteral("20") + text); }

    void transactionCode();
    void billVerify();
    void installmentStatus();
    void paymentVerify();
    void transactions();
    void lastTransfers();
    void lastBillPayments();
    void chequeStatus();
    void lastEVouchers();
    void cardEntries();
    void accountEntries();
    QString entryCode(const QString& code) const;

    const CommandResponseTranslator& t_;
    const TranslatorContext& c_;
    const CommandResponseInfo& reply_;
    // May be null, so it is read through cardMode() and paymentCardMode(), which test it.
    const CommandRequestInfo* request_;
    NameValueList& list_;
    const QString response_;
    // Split once and never changed, so the references that field() returns stay valid for the
    // whole layout.
    const QStringList fields_;
};

// The base class receives the pointer before it is moved into reply_, since bases are initialised
// before members.
CommandResponseTranslator::CommandResponseTranslator(const TranslatorContext& context,
                                                     std::shared_ptr<const CommandResponseInfo> reply)
    : CommandTranslator(context, reply), context_(context), reply_(std::move(reply))
{
}

// The return value tells whether the lines are complete, not whether the command succeeded: a
// failed result with its message gives true, and so does a missing reply. After false the list
// keeps the lines put so far, without the closing spacer.
bool CommandResponseTranslator::fetchMessage(NameValueList& list, const CommandRequestInfo* request) const noexcept
{
    if (!reply_)
        return true;
    try {
        list.put(NameValueList::spacer());
        // A failure never reaches the layouts, so their fields need not be present in such a
        // reply. Its message stands between two spacers above and one below.
        if (reply_->result() != ResultCode::success) {
            list.put(NameValueList::spacer());
            list.put(context_.text(K::result), resultMessage(*reply_));
            list.put(NameValueList::spacer());
            return true;
        }
        Layout(*this, *reply_, request, list).appendSuccessLines();
        list.put(NameValueList::spacer());
        return true;
    } catch (const std::exception& e) {
        // The fields' contents stay out of the log: they can hold voucher codes.
        qWarning("reply lines of command %d stopped: %s", int(reply_->command()), e.what());
    } catch (...) {
        qWarning("reply lines of command %d stopped", int(reply_->command()));
    }
    return false;
}

// Called for results other than success, so that code has no case here. Most codes map to a fixed
// text; two can show the text that the reply brought.
QString CommandResponseTranslator::resultMessage(const CommandResponseInfo& reply) const
{
    const auto text = [this](const char* key) { return context_.text(key); };
    switch (reply.result()) {
    case ResultCode::cancelled:
        return context_.uiText(K::BTN_CANCEL);
    // The reply's own text wins, and the fixed one steps in when that is blank.
    case ResultCode::transerror: {
        const QString message = reply.response().trimmed();
        return message.isEmpty() ? text(K::transerror) : message;
    }
    case ResultCode::bankmessage:
        // A null response becomes an empty text that is not null. Unlike the case above, the text
        // is neither trimmed nor replaced when blank.
        return reply.response().isNull() ? QString(QLatin1String("")) : reply.response();
    case ResultCode::cardnumberexisted:
        return QStringLiteral("card number is existed");
    case ResultCode::activationkeyisinvalid:
        return text(K::activationkeyisinvalid);
    case ResultCode::mobileNotRegister:
        return text(K::mobileNotRegister);
    case ResultCode::exceedTransitionLimit:
        return text(K::exceedTransitionLimit);
    case ResultCode::majorversionmismatch:
        return text(K::majorversionmismatch);
    case ResultCode::minorversionmismatch:
        return text(K::minorversionmismatch);
    case ResultCode::merchantnotregister:
    case ResultCode::cardmerchantnotregister:
        return text(K::merchantnotregister);
    case ResultCode::serviceauthority:
        return text(K::serviceauthority);
    case ResultCode::invalidmerchant:
        return text(K::invalidmerchant);
    case ResultCode::mobileNotActive:
        return text(K::mobileNotActive);
    case ResultCode::cardNotRegister:
        return text(K::cardNotRegister);
    case ResultCode::cardNotActive:
        return text(K::cardNotActive);
    case ResultCode::cardServiceNotActive:
        return text(K::cardServiceNotActive);
    case ResultCode::cardServiceNotRegister:
        return text(K::cardServiceNotRegister);
    case ResultCode::cardasignanother:
        return text(K::cardasignanother);
    case ResultCode::incorrectpin:
    case ResultCode::accountincorrectpin:
        return text(K::incorrectpin);
    case ResultCode::cardMobileNotRegister:
        return text(K::cardMobileNotRegister);
    // Despite its text this result is handled as a failure by fetchMessage(): the message is shown
    // and no layout runs.
    case ResultCode::purchasesuccess:
        return text(K::purchasesuccess);
    case ResultCode::cardisblock:
        return text(K::cardisblock);
    case ResultCode::accountNotRegister:
        return text(K::accountNotRegister);
    case ResultCode::accountNotActive:
        return text(K::accountNotActive);
    case ResultCode::accountServiceNotActive:
        return text(K::accountServiceNotActive);
    case ResultCode::accountServiceNotRegister:
        return text(K::accountServiceNotRegister);
    case ResultCode::accountasignanother:
        return text(K::accountasignanother);
    case ResultCode::accountMobileNotRegister:
        return text(K::accountMobileNotRegister);
    case ResultCode::emailnotsend:
        return text(K::emailnotsend);
    case ResultCode::exceedTransitionCountLimit:
        return text(K::exceedTransitionCountLimit);
    case ResultCode::MoreThan3Loan:
        return text(K::MoreThan3Loan);
    default:
        // A code the client does not know: the result line stays without a message.
        return QString(QLatin1String(""));
    }
}

void CommandResponseTranslator::Layout::appendSuccessLines()
{
    // A "~" after the first character: the reply carries its fields, not one bare code.
    const bool fieldsAfterFirst = response_.indexOf(QLatin1Char('~'), 1) >= 0;
    switch (reply_.command()) {
    case CommandCode::ActivationKeyExchange:
        put(K::result, R(K::ACTIVATION_KEY_SENT));
        break;
    case CommandCode::TITLE_UPDATE_SERVICE:
    case CommandCode::TITLE_PAY_TOLL_SERVICE_RELEASE:
    case CommandCode::TITLE_PAY_TOLL_SERVICE_BLOCK:
    case CommandCode::KeyExchange:
    case CommandCode::savecardaccountrequest:
    case CommandCode::updatephonessuccess:
    case CommandCode::merchantconfirmation:
    case CommandCode::sendtofax:
    case CommandCode::cmdchequeissuereport:
    case CommandCode::cmdchequeblock:
    case CommandCode::cmdchequeissuerequest:
    case CommandCode::cmdchequeconfirmamount:
    case CommandCode::purchase:
    case CommandCode::sendtomail:
    case CommandCode::blockcardaccount:
    case CommandCode::releasecardaccount:
    case CommandCode::changepassword:
        successLine();
        break;
    case CommandCode::cmdUpdateConfigs:
        put(K::result, R(K::success) + QStringLiteral("\n\r") + R(K::applychanges));
        break;
    case CommandCode::directevocher:
        successLine();
        if (edition(Edition::tarvin))
            put(K::trackingcode, field(0));
        break;
    case CommandCode::payastaus:
        put(K::result, response_.trimmed());
        break;
    case CommandCode::shebacode:
        put(K::IBAN, response_.trimmed());
        successLine();
        break;
    case CommandCode::balance: {
        const QString balance = response_.trimmed();
        // An empty balance is no balance of 0: it is shown as the bank wrote it.
        put(withRial(K::accessbalance), grouped(balance));
        successLine();
        break;
    }
    case CommandCode::fundrequest:
    case CommandCode::billrequest:
        transactionCode();
        break;
    case CommandCode::BillPaymentVerify:
        billVerify();
        break;
    case CommandCode::cmdCheckVersion:
        if (fieldsAfterFirst) {
            put(K::result, field(2));
            put(K::lastversion, field(0));
        }
        break;
    case CommandCode::fundrequestverify:
        if (edition(Edition::tarvin)) {
            const QString owner = response_.trimmed();
            const QStringList parts = Strings::split(owner, QStringLiteral("~"));
            put(K::destinationCardOwner, parts.size() >= 2 ? parts.at(0) : owner);
        } else {
            put(cardMode() ? K::destinationCardOwner : K::destinationAccountOwner, response_.trimmed());
        }
        break;
    case CommandCode::purchaseverify:
        if (n() >= 1)
            put(K::merchantcode, field(0));
        if (n() >= 2)
            put(K::merchantlocation, field(1));
        successLine();
        break;
    case CommandCode::payment:
        successLine();
        if (edition(Edition::sorbel)) {
            put(journalNumber, field(1));
            put(K::trackingcode, field(0));
        } else {
            put(K::trackingcode, response_.trimmed());
        }
        break;
    case CommandCode::purchasepush:
        put(QString(QLatin1String("")), R(K::acceptpurchase));
        break;
    case CommandCode::evoucher:
        if (n() >= 3) {
            put(K::chargeserial, field(0));
            put(K::chargepassword, field(1));
            if (edition(Edition::tarvin) && c_.versionMajor() >= 5)
                put(K::chargemethod, getEVoucherChargeMethodWithResponse(field(3), field(1)));
            put(K::trackingcode, field(2));
            successLine();
        }
        break;
    case CommandCode::evoucherrfid:
        put(K::completedevoucherrfid, grouped(field(1)));
        put(K::evoucherrfidbalance, grouped(field(2)));
        successLine();
        break;
    case CommandCode::evoucherrfidbalance:
    case CommandCode::evoucherrfidserialbalance:
        put(withRial(K::balance), grouped(field(0)));
        successLine();
        break;
    case CommandCode::paymentverify:
        paymentVerify();
        break;
    case CommandCode::installmentstatus:
        installmentStatus();
        break;
    case CommandCode::cmdsubcide:
    case CommandCode::gettransactions:
        transactions();
        break;
    case CommandCode::treelasttrasfer:
        lastTransfers();
        break;
    case CommandCode::treelasttransaction:
        if (n() < 2)
            noReport();
        else
            cardEntries();
        break;
    case CommandCode::lastbillpayments:
        lastBillPayments();
        break;
    case CommandCode::cmdchequestatus:
        chequeStatus();
        break;
    case CommandCode::cmdthreelastevoucher:
        lastEVouchers();
        break;
    default:
        // No layout: only the framing spacers.
        break;
    }
}

QString CommandResponseTranslator::getDesc(const QString& code) const
{
    // Blanks around the code are ignored here, whereas entryCode() and getChequeStatus() compare
    // the text exactly. A code other than "1" and "0" gives an empty text.
    const QString trimmed = code.trimmed();
    if (trimmed == QLatin1String("1"))
        return context_.text(K::removal);
    if (trimmed == QLatin1String("0"))
        return context_.text(K::deposit);
    return QString(QLatin1String(""));
}

QString CommandResponseTranslator::getDateTime(const QString& text) const
{
    // Errors are swallowed here so that an unreadable date costs just its own value; thrown
    // further, they would end the layout and lose the lines after it.
    try {
        // The date helpers answer a text they cannot read with the empty text.
        const QString date = DateHelper::getDate(text);
        if (date.isEmpty())
            return QString(QLatin1String(""));
        return date + QLatin1Char(' ') + DateHelper::getTime(text);
    } catch (...) {
        return QString(QLatin1String(""));
    }
}

// Skips the first character and turns day, month, year into year, month, day: "x25121402" gives
// "1402" + "12" + "25", that is "14021225". It needs nine characters, and a shorter text gives
// nothing.
std::optional<QString> CommandResponseTranslator::getReverse(const QString& text)
{
    if (text.size() < 9)
        return std::nullopt;
    return text.mid(5, 4) + text.mid(3, 2) + text.mid(1, 2);
}

QString CommandResponseTranslator::getChequeStatus(const QString& code) const
{
    // This code takes its text from a key with another name. The codes in the loop below are keys
    // themselves, so one constant serves for the comparison and for the lookup.
    if (code == QLatin1String("CL"))
        return context_.text(K::paymentcode);
    for (const char* own : {K::PS, K::NP, K::DB, K::TB, K::PR}) {
        if (code == QLatin1String(own))
            return context_.text(own);
    }
    // An unknown code is shown as it came, so the line still says something.
    return code;
}

// The flag chooses the table, and the same code differs between them: "1" is the refund text with
// `installment` and the active text without it. A code outside the chosen table gives an empty
// text.
QString CommandResponseTranslator::getCardStatus(const QString& code, bool installment) const
{
    const char* key = nullptr;
    if (installment) {
        if (code == QLatin1String("1"))
            key = K::refund;
        else if (code == QLatin1String("4"))
            key = K::executiv;
    } else {
        if (code == QLatin1String("1"))
            key = K::active;
        else if (code == QLatin1String("2"))
            key = K::Blocked;
        else if (code == QLatin1String("9"))
            key = K::requisition;
        else if (code == QLatin1String("8"))
            key = K::invalid;
        else if (code == QLatin1String("5"))
            key = K::cancellation;
    }
    return key ? context_.text(key) : QString(QLatin1String(""));
}

// Transfers (102) and bill payments (103): the transaction code, and the
// journal number when the reply carries one.
void CommandResponseTranslator::Layout::transactionCode()
{
    // A "~" at any position counts here, the first included; billVerify() and the version check
    // start looking at the second character.
    if (response_.contains(QLatin1Char('~'))) {
        put(K::transactioncode, field(0));
        put(journalNumber, field(1));
    } else {
        put(K::transactioncode, response_);
    }
    successLine();
}

void CommandResponseTranslator::Layout::billVerify()
{
    // The response "77" is one bare code. For "77~5000~K~123" the layout with server bill kinds
    // gives journal 77, amount 5000, kind K and code 123, while the last branch gives code 77 and
    // journal 5000. The same positions mean different things, so the edition test must come before
    // the fields are read.
    if (response_.indexOf(QLatin1Char('~'), 1) < 0) {
        put(K::transactioncode, response_);
    } else if (edition(Edition::sorbel) && c_.versionMajor() >= 4) {
        // The message handler reads these four lines by position for the payment that follows.
        if (n() >= 1)
            put(journalNumber, field(0));
        if (n() >= 2)
            put(K::amount, field(1));
        if (n() >= 3)
            put(K::servicetype, field(2));
        if (n() >= 4)
            put(K::transactioncode, field(3));
    } else {
        put(K::transactioncode, field(0));
        put(journalNumber, field(1));
    }
    successLine();
}

void CommandResponseTranslator::Layout::paymentVerify()
{
    // This variant reads fields 0 to 3, puts the amounts as received and returns without a success
    // line.
    if (edition(Edition::sorbel)) {
        put(K::payername, field(0));
        put(K::dueamount, field(1));
        put(K::currentloanamount, field(2));
        put(K::paymenttype, field(3));
        return;
    }
    // Reads fields 1 to 5 out of order and leaves field 0 out. The remaining amount is field 5, so
    // a shorter reply stops after the first two lines.
    put(paymentCardMode() ? K::payername : K::payernameaccount, field(1));
    put(withRial(K::paymentorginamount), grouped(field(2)));
    put(withRial(K::paymentremainamount), grouped(field(5)));
    put(K::fristpaymentdate, DateHelper::getFormattedDate(field(4)));
    put(K::TITLE_LOANAMOUNT, grouped(field(3)));
}

void CommandResponseTranslator::Layout::installmentStatus()
{
    const bool tarvin = edition(Edition::tarvin);
    // The last field selects the layout: the value 2 means one owner field followed by loan or
    // account figures, anything else means separate first and last names.
    if (Helper::integerValue(fields_.last()) == 2) {
        const char* owner = tarvin ? (paymentCardMode() ? K::CardOwnerFullName : K::AccountOwnerFullName)
                                   : (paymentCardMode() ? K::payername : K::payernameaccount);
        put(owner, field(0));
        if (n() == 4) {
            put(withRial(tarvin ? K::balanceAccount : K::paymentremainamount), grouped(field(1)));
            // The status line takes the status label of the edition's account layout.
            put(tarvin ? K::accountstatus : K::status, t_.getCardStatus(field(2), true));
            put(K::openingdate, DateHelper::getFormattedDate(field(3)));
        } else {
            put(withRial(K::paymentorginamount), grouped(field(1)));
            put(withRial(K::paymentremainamount), grouped(field(4)));
            put(K::fristpaymentdate, DateHelper::getFormattedDate(field(3)));
            put(K::TITLE_LOANAMOUNT, grouped(field(2)));
        }
        successLine();
        return;
    }
    // This layout needs at least seven fields, since the card or account number is field 6. Field
    // 5 is not shown, and a shorter reply keeps the lines put before the gap.
    put(K::AccountOwnerName, field(0));
    put(K::AccountOwnerLastName, field(1));
    if (tarvin) {
        put(K::balanceAccount, grouped(field(2)));
        put(K::accountstatus, t_.getCardStatus(field(3), false));
    } else {
        put(K::amount, grouped(field(2)));
        put(K::status, t_.getCardStatus(field(3), false));
    }
    put(K::Installmentfraction, field(4));
    // A fixed text, not a field: the reply has no say in this line.
    put(K::AccountType, R(K::Pelam));
    put(cardMode() ? K::cardnumber : K::accountnumber, field(6));
    successLine();
}

// Statement entries of a card: "action;amount;date" fields, the balance in the last one.
void CommandResponseTranslator::Layout::cardEntries()
{
    for (qsizetype i = 0; i < n(); ++i) {
        // The balance is recognised by its position alone. For "a;500;d1", "b;200;d2" and "900"
        // the first two become entries, each closed by a spacer, and 900 becomes the balance.
        if (i == n() - 1) {
            put(K::balance, grouped(field(i)));
            continue;
        }
        // An entry needs three parts. With fewer, at() throws, and neither the remaining entries
        // nor the success line is put.
        const QStringList parts = Strings::split(field(i), QStringLiteral(";"));
        put(K::action, at(parts, 0));
        put(K::amount, at(parts, 1));
        put(K::date, Helper::getFormatedDate(at(parts, 2)));
        spacer();
    }
    successLine();
}

// Statement entries of an account: "code;amount;date" fields; a field without
// such an entry is the balance. The date shows month and day only.
void CommandResponseTranslator::Layout::accountEntries()
{
    for (qsizetype i = 0; i < n(); ++i) {
        const QString& entry = field(i);
        // The balance is recognised by its form, so it may stand at any position, unlike in
        // cardEntries(). The test <= 0 also takes a field that starts with ";" as a balance.
        if (entry.indexOf(QLatin1Char(';')) <= 0) {
            put(K::balance, grouped(entry));
            continue;
        }
        const QStringList parts = Strings::split(entry, QStringLiteral(";"));
        put(K::action, entryCode(at(parts, 0)));
        put(K::amount, at(parts, 1));
        // Drops the first five characters, so a date formatted as 1402/05/12 is shown as 05/12.
        put(K::date, Helper::getFormatedDate(at(parts, 2)).mid(5));
        spacer();
    }
    successLine();
}

// This numbering belongs to account entries and differs from getDesc(): "1" is a transfer here and
// a removal there. Unknown codes leave the action empty.
QString CommandResponseTranslator::Layout::entryCode(const QString& code) const
{
    if (code == QLatin1String("9"))
        return R(K::bill);
    if (code == QLatin1String("2"))
        return R(K::buy);
    if (code == QLatin1String("3"))
        return R(K::deposit);
    if (code == QLatin1String("1"))
        return R(K::transferto);
    if (code == QLatin1String("5"))
        return R(K::withdrawal);
    return QString(QLatin1String(""));
}

// Transactions (97, 104).
void CommandResponseTranslator::Layout::transactions()
{
    // One field cannot hold an entry, so it counts as an empty report; the variants below can rely
    // on at least two fields.
    if (n() <= 1) {
        noReport();
        return;
    }
    if (edition(Edition::tarvin) || edition(Edition::welkarin)) {
        // A reply of two fields passes the test above but holds no full group, so it gives the
        // success line alone.
        if (n() >= 3) {
            constexpr int shown = 10;
            // Groups of three fields, ten at most; an incomplete group at the end is dropped.
            // Eight fields give two groups, and fields 6 and 7 are ignored.
            for (int k = 0; k < shown && n() >= 3 * (k + 1); ++k) {
                put(K::action, t_.getDesc(field(3 * k)));
                put(K::amount, grouped(field(3 * k + 1)));
                put(K::zaman, date20(field(3 * k + 2)));
                // Looks ahead so that a separator stands only between two shown groups, not after
                // the last one or after the tenth.
                if (k + 1 < shown && n() >= 3 * (k + 2))
                    separator();
            }
            spacer();
        }
        successLine();
    } else if (edition(Edition::kestrin)) {
        // Each group starts with a signed amount, and its other two fields are joined into one
        // time text. An amount of 500 is a removal; -500 and also 0 fall to deposit.
        for (int k = 0; k < 3 && n() >= 3 * (k + 1); ++k) {
            // The sign of the amount tells the direction; the amount is shown without it.
            put(K::action, Helper::integerValue(field(3 * k)) >= 1 ? R(K::removal) : R(K::deposit));
            put(K::amount, grouped(field(3 * k)));
            put(K::zaman, field(3 * k + 1) + QLatin1Char(' ') + field(3 * k + 2));
        }
        successLine();
    } else if (cardMode()) {
        cardEntries();
    } else {
        accountEntries();
    }
}

// Last transfers (87).
void CommandResponseTranslator::Layout::lastTransfers()
{
    if (n() <= 1) {
        noReport();
        return;
    }
    const bool welkarin = edition(Edition::welkarin);
    if (welkarin || edition(Edition::tarvin)) {
        // At most three full groups are shown, and two fields alone give just the success line.
        for (int k = 0; k < 3 && n() >= 3 * (k + 1); ++k) {
            if (k > 0)
                separator();
            // One edition sends the action as text to be shown unchanged; the other sends a code
            // that getDesc() translates.
            put(K::action, welkarin ? field(3 * k) : t_.getDesc(field(3 * k)));
            put(K::amount, grouped(field(3 * k + 1)));
            put(K::date, date20(field(3 * k + 2)));
        }
        successLine();
    } else if (cardMode()) {
        cardEntries();
    } else {
        accountEntries();
    }
}

// Last bill payments (88).
void CommandResponseTranslator::Layout::lastBillPayments()
{
    // A reply without a full group gives just the success line; this layout has no empty-report
    // message.
    for (int k = 0; k < 3 && n() >= 3 * (k + 1); ++k) {
        if (k > 0)
            separator();
        put(K::date, field(3 * k));
        const QString& amount = field(3 * k + 1);
        // The sign picks the label: -500 is labelled as the bill amount, while 500 and 0 are
        // labelled as a return.
        put(Helper::integerValue(amount) < 0 ? K::BillAmount : K::BillAmountReturn, grouped(amount));
        const QString& code = field(3 * k + 2);
        // An empty code or a single blank is shown as "0"; the comparison is exact, so two blanks
        // are kept as they are.
        put(K::trackingcode, code.isEmpty() || code == QLatin1String(" ") ? QStringLiteral("0") : code);
    }
    successLine();
}

// Cheque status history (92).
void CommandResponseTranslator::Layout::chequeStatus()
{
    // Each group holds the old status, the new status and the date of the change; at most three
    // groups are shown.
    for (int k = 0; k < 3 && n() >= 3 * (k + 1); ++k) {
        put(K::oldstatus, t_.getChequeStatus(field(3 * k)));
        put(K::newstatus, t_.getChequeStatus(field(3 * k + 1)));
        if (k == 0 && edition(Edition::sorbel)) {
            // The first date comes day, month, year; shown year first.
            const auto date = getReverse(field(2));
            // A date too short to reorder is treated like an absent field: the layout stops after
            // the two status lines, and fetchMessage() reports false.
            if (!date)
                throw MissingReplyField(2);
            put(K::datechangestatus, *date);
        } else {
            put(K::datechangestatus, field(3 * k + 2));
        }
    }
    successLine();
}

// Last top-up e-vouchers (99).
void CommandResponseTranslator::Layout::lastEVouchers()
{
    if (edition(Edition::sorbel)) {
        // One purchase per field. A single field is a purchase too, unless it is blank.
        if (n() == 1 && field(0).trimmed().isEmpty()) {
            noReport();
            return;
        }
        for (qsizetype i = 0; i < n(); ++i) {
            const QStringList q = Strings::split(field(i), QStringLiteral(","));
            const qsizetype m = q.size();
            put(K::chargeserial, q.at(0));
            if (m >= 2)
                put(K::chargepassword, q.at(1));
            if (m >= 3) {
                // Thousands of rials: the digits followed by three zeros, exact at any size.
                const qint64 thousands = Helper::integerValue(q.at(2));
                if (!TranslatorText::isAmount(q.at(2)))
                    put(K::chargeamount, q.at(2)); // no amount: as written, never 0
                else
                    put(K::chargeamount,
                        thousands == 0 ? QStringLiteral("0") : QString::number(thousands) + QLatin1String("000"));
            }
            if (m >= 4)
                put(K::trackingcode, q.at(3));
            if (m >= 5)
                put(K::zaman, date20(q.at(4)));
            spacer();
        }
        successLine();
        return;
    }
    if (n() <= 1) {
        noReport();
        return;
    }
    for (qsizetype i = 0; i + 3 < n(); i += 4) {
        put(K::chargeserial, field(i));
        put(K::chargepassword, field(i + 1));
        const QString& amount = field(i + 2);
        put(K::chargeamount,
            TranslatorText::isAmount(amount) ? grouped(QString::number(Helper::integerValue(amount))) : amount);
        put(K::zaman, field(i + 3));
        spacer();
        separator();
    }
    successLine();
}
