/*
 * Turns a request into label and value lines, with a layout for each group of commands.
 * fetchMessages() handles a missing request and stops exceptions, while appendLines() splits the
 * parameters once and then runs the case of the command. The cases read the parameters by
 * position, so they depend on the order in which the request's fields were joined. The request
 * type picks card or account labels, and in some cases the edition and its major version change
 * which lines appear. The lines reach the caller's list in the order of the put() calls.
 */
#include "protocol/CommandRequestTranslator.h"

#include <QDebug>

#include "protocol/BillInfo.h"
#include "protocol/CommandCode.h"
#include "protocol/TranslatorKeys.h"
#include "protocol/TranslatorText.h"
#include "util/Helper.h"
#include "util/Strings.h"

namespace K = TranslatorKeys;

using TranslatorText::grouped;
using TranslatorText::inFours;

namespace
{

// True for the two destination types whose destination is labelled as an IBAN instead of an
// account.
bool isInterbank(const CommandRequestInfo& request)
{
    return request.destinationType() == QLatin1String(DestinationType::satnaDestination) ||
           request.destinationType() == QLatin1String(DestinationType::payaDestination);
}

} // namespace

// The base class is initialised first, so it is handed the pointer before the move into request_
// empties it.
CommandRequestTranslator::CommandRequestTranslator(const TranslatorContext& context,
                                                   std::shared_ptr<const CommandRequestInfo> request)
    : CommandTranslator(context, request), context_(context), request_(std::move(request))
{
}

void CommandRequestTranslator::fetchMessages(NameValueList& list) const noexcept
{
    if (!request_)
        return;
    // An exception leaving a noexcept method would end the program, hence the catch-all beside the
    // typed handler. Lines appended before the exception stay in the list.
    try {
        appendLines(list, *request_);
    } catch (const std::exception& e) {
        qWarning("request lines of command %d stopped: %s", int(request_->command()), e.what());
    } catch (...) {
        qWarning("request lines of command %d stopped", int(request_->command()));
    }
}

void CommandRequestTranslator::appendLines(NameValueList& list, const CommandRequestInfo& request) const
{
    const TranslatorContext& c = context_;
    // Parameters are cut at this translator's splitter, but info() below goes through
    // getInformation() and the request's own splitter. Both have to fit the request's texts.
    const QStringList fields = Strings::split(request.parameters(), chrSpltr_);
    const auto p = [&fields](int index) { return index < fields.size() ? fields.at(index) : QString(); };
    // Destinations, amounts and bill identifiers are read only from a request with both of them.
    const auto pair = [&fields, &p](int index) { return fields.size() >= 2 ? p(index) : QString(); };
    const auto info = [&request](int index) { return request.getInformation(index); };
    const auto put = [&list, &c](const char* key, const QString& value) { list.put(c.text(key), value); };
    const QString card = request.getFormatedCardNumber();
    const QString account = request.accountNumber();
    const QString trimmedAccount = request.getFormatedAccountNumber();
    const bool cardMode = request.isCardMode();
    const auto cardOrAccount = [&]() {
        if (cardMode)
            put(K::cardnumber, card);
        else
            put(K::accountnumber, account);
    };
    // The kind and amount that the bill's identifiers carry, read locally.
    const auto localBillLines = [&](const QString& billId, const QString& paymentId) {
        // The payment identifier is passed before the bill identifier, the reverse of this
        // lambda's parameters. When no bill comes back, the kind is empty and the amount is 0, but
        // both lines are still put.
        const auto bill = BillInfo::createWithAmountIndentityNumber(paymentId, billId, c, request.type());
        put(K::servicetype, bill ? bill->billType() : QString());
        put(K::amount, grouped(QString::number(bill ? bill->priceNumber() : 0)));
    };
    const bool serverBillKinds = c.isEdition(Edition::sorbel) && c.versionMajor() >= 4;

    switch (request.command()) {
    case CommandCode::TITLE_UPDATE_SERVICE:
    case CommandCode::treelasttrasfer:
    case CommandCode::sendtofax:
    case CommandCode::treelasttransaction:
    case CommandCode::cmdchequeissuereport:
    case CommandCode::cmdsubcide:
    case CommandCode::shebacode:
    case CommandCode::balance:
    case CommandCode::gettransactions:
    case CommandCode::savecardaccountrequest:
    case CommandCode::sendtomail:
    case CommandCode::blockcardaccount:
    case CommandCode::releasecardaccount:
        cardOrAccount();
        break;
    case CommandCode::lastbillpayments:
        if (cardMode)
            put(K::cardnumber, card);
        else
            put(K::accountnumber, trimmedAccount);
        break;
    case CommandCode::installmentstatus:
        if (request.isPaymentCardMode())
            put(K::paymentid, card);
        else
            put(K::paymentaccountid, trimmedAccount);
        break;
    case CommandCode::cmdCheckVersion:
        put(K::currentversion, HlvInfo::getVersion(c.settings));
        break;
    case CommandCode::payastaus:
        // This label comes from uiText(), so it bypasses put(), which looks its keys up with
        // text().
        list.put(c.uiText(K::TITLE_STATUS_PAYA), p(0));
        break;
    case CommandCode::fundrequestverify:
        if (cardMode) {
            put(K::fromcard, card);
            put(K::tocard, inFours(pair(0)).trimmed());
        } else {
            put(K::fromaccount, account);
            put(isInterbank(request) ? K::destinationIBAN : K::toaccount, pair(0).trimmed());
        }
        // The label is joined from two texts, so it goes straight to the list. With the parameters
        // "D#5000" the destination is D and the amount 5000; with "D" alone pair() gives an empty
        // text for both.
        list.put(c.text(K::withamount) + c.text(K::rial), grouped(pair(1)));
        break;
    case CommandCode::fundrequest:
        if (cardMode) {
            put(K::fromcard, card);
            put(K::tocard, inFours(pair(0)));
            put(K::destinationCardOwner, info(0));
        } else {
            put(K::fromaccount, account);
            put(isInterbank(request) ? K::destinationIBAN : K::toaccount, pair(0).trimmed());
            // The owner's name is the first information text; an interbank transfer gets no owner
            // line here.
            if (!isInterbank(request))
                put(K::destinationAccountOwner, info(0));
        }
        list.put(c.text(K::withamount) + c.text(K::rial), grouped(pair(1)));
        // Fields 3 to 6 are read for this edition's interbank transfers alone, and field 2 is not
        // shown. An absent field still puts its label, with an empty value.
        if (c.isEdition(Edition::tarvin) && isInterbank(request)) {
            put(K::name, pair(3).trimmed());
            put(K::family, pair(4).trimmed());
            put(K::desbankname, pair(5).trimmed());
            put(K::description, pair(6).trimmed());
        }
        break;
    case CommandCode::billrequest:
        cardOrAccount();
        // Here the kind and the amount rest on the information texts 2 and 1, so these must be
        // stored in the request before its lines are built. Account requests take the local branch
        // even in this edition.
        if (serverBillKinds && cardMode) {
            put(K::billcode, pair(0));
            put(K::paymentcode, pair(1));
            auto bill = BillInfo::createWithAmountIndentityNumber(pair(1), pair(0), c, info(2), request.type());
            // The amount is the one the bank confirmed in its reply to the bill inquiry.
            const qint64 price = Helper::integerValue(info(1));
            put(K::servicetype, bill ? bill->billType() : QString());
            put(K::amount, grouped(QString::number(bill ? price : 0)));
        } else {
            // The kind and the amount come before the two codes here, while the verify case below
            // puts them after the codes.
            localBillLines(pair(0), pair(1));
            put(K::billcode, pair(0));
            put(K::paymentcode, pair(1));
        }
        break;
    case CommandCode::BillPaymentVerify:
        cardOrAccount();
        put(K::billcode, pair(0));
        put(K::paymentcode, pair(1));
        // With bill kinds from the server the request shows just the two codes; billVerify() of
        // the reply's layout puts the amount and the kind.
        if (!serverBillKinds)
            localBillLines(pair(0), pair(1));
        break;
    case CommandCode::paymentverify:
        if (cardMode)
            put(K::cardnumber, card.trimmed());
        else
            put(K::accountnumber, trimmedAccount);
        // Two separate choices meet in this case: type() labels the paying side above, and
        // paymentType() labels the loan that is paid here.
        if (request.isPaymentCardMode())
            put(K::TitlePaymentCardLabel, inFours(p(0).trimmed()).trimmed());
        else if (c.isEdition(Edition::sorbel))
            put(K::accinstallmentnumber, p(0).trimmed());
        else
            put(K::PaymentAccountLabel, inFours(p(0).trimmed()).trimmed());
        break;
    case CommandCode::payment:
        if (cardMode)
            put(K::cardnumber, card);
        else
            put(K::accountnumber, trimmedAccount);
        put(request.isPaymentCardMode() ? K::TitlePaymentCardLabel : K::PaymentAccountLabel, inFours(p(0)).trimmed());
        // A blank payer name drops the whole line instead of showing a label without a value.
        if (!info(0).trimmed().isEmpty())
            put(cardMode ? K::payername : K::payernameaccount, info(0));
        list.put(c.text(K::paymentamount) + c.text(K::with) + c.text(K::rial), grouped(p(1)));
        break;
    case CommandCode::purchaseverify:
    case CommandCode::purchase:
        put(K::cardnumber, card);
        put(K::merchantid, p(0));
        put(K::amount, grouped(p(1)));
        break;
    case CommandCode::merchantconfirmation:
        put(K::cardnumber, p(0));
        put(K::amount, grouped(p(1)));
        break;
    case CommandCode::purchasepush:
        // A full purchase push is stored by CommandResponseInfo with its sub code as field 0, so
        // the lines start at field 1.
        put(cardMode ? K::cardnumber : K::accountnumber, p(1));
        put(K::amount, grouped(p(2)));
        put(K::merchantid, p(3));
        break;
    case CommandCode::cmdchequestatus:
    case CommandCode::cmdchequeblock:
        put(K::accountnumber, account);
        put(K::chequeSerial, p(0));
        // One edition gets no series line, so the number of lines differs between editions.
        if (!c.isEdition(Edition::sorbel))
            put(K::chequeSeries, p(1));
        break;
    case CommandCode::cmdchequeissuerequest:
        put(K::accountnumber, account);
        put(K::chequeBranch, p(0));
        put(K::chequeBookCount, p(1));
        break;
    case CommandCode::cmdchequeconfirmamount:
        put(K::accountnumber, account);
        put(K::chequeSerial, p(0));
        put(K::chequeSeries, p(1));
        put(K::amount, p(2));
        break;
    case CommandCode::evoucher:
        cardOrAccount();
        put(K::opratorname, info(0));
        put(K::chargeamount, grouped(p(1)));
        break;
    case CommandCode::cmdthreelastevoucher:
        cardOrAccount();
        if (!c.isEdition(Edition::tarvin))
            put(K::opratorname, info(0));
        break;
    case CommandCode::evoucherrfid:
        put(K::cardnumber, card);
        // The serial is field 1 and the requested amount field 0, so the lines appear in the
        // reverse order of the fields.
        put(K::evoucherrfidserial, p(1));
        put(K::requestedevoucherrfid, grouped(p(0)));
        break;
    case CommandCode::evoucherrfidbalance:
        put(K::evoucherrfidserial, p(0));
        break;
    default:
        // The screens show only their titles for the other requests.
        break;
    }
}
