/*
 * Applies a bank reply to the client's stores and prepares what the next screen needs. The steps
 * work from the reply's log entry, so the reply must be logged first; several rebuild the original
 * request from that entry. Steps that lead on to another screen leave a request in m_request and
 * sometimes a screen class in m_clazz, while activation and key exchange drive the navigator
 * themselves. Step::failed means a reply was too short, lacked needed data or could not be saved;
 * Step::done also covers a refusal that was fully handled.
 */
#include "transport/ReplySteps.h"

#include <QSet>

#include <algorithm>
#include <optional>

#include "edition/HlvInfo.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/EtcBC.h"
#include "model/InterbankSecrets.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandResponseTranslator.h"
#include "protocol/InterbankTransfer.h"
#include "protocol/LogBC.h"
#include "transport/ScreenNavigator.h"

namespace
{

// Gives an empty string for a field the reply does not have, where at() would be out of range:
// with two fields, index 1 gives the second and index 2 gives an empty string. The index must not
// be negative.
QString field(const QStringList& fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

} // namespace

ReplySteps::ReplySteps(const ApplicationContext& app, ScreenNavigator& navigator)
    : m_app(app), m_navigator(navigator), m_settings(app.settings)
{
}

// Defaulted here, where the included headers make the store types complete, as the unique_ptr
// members need to delete them.
ReplySteps::~ReplySteps() = default;

// Like the other store accessors below, this builds its store on first use and keeps it for later
// calls. The handler owns the store, so the returned reference must not outlive this object.
LogBC& ReplySteps::logBC()
{
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(m_app);
    return *m_logBC;
}
KeyBC& ReplySteps::keyBC()
{
    if (!m_keyBC)
        m_keyBC = std::make_unique<KeyBC>(m_app);
    return *m_keyBC;
}
AccountBC& ReplySteps::accountBC()
{
    if (!m_accountBC)
        m_accountBC = std::make_unique<AccountBC>(m_app);
    return *m_accountBC;
}
SmsCenterPhoneBC& ReplySteps::smsBC()
{
    if (!m_smsBC)
        m_smsBC = std::make_unique<SmsCenterPhoneBC>(m_app);
    return *m_smsBC;
}
UserBC& ReplySteps::userBC()
{
    if (!m_userBC)
        m_userBC = std::make_unique<UserBC>(m_app);
    return *m_userBC;
}
CardBC& ReplySteps::cardBC()
{
    if (!m_cardBC)
        m_cardBC = std::make_unique<CardBC>(m_app);
    return *m_cardBC;
}
EtcBC& ReplySteps::etcBC()
{
    if (!m_etcBC)
        m_etcBC = std::make_unique<EtcBC>(m_app);
    return *m_etcBC;
}

QString ReplySteps::sendTypeScreen() const
{
    // A key that names no edition goes back to sorbel's screen.
    return QLatin1String(traitsOr(m_settings.editionKind(), Edition::sorbel).sendTypeScreen);
}

// True when at least one stored record already has this serial; stepTollTagSerial relies on it to
// avoid a second record.
bool ReplySteps::isExitsEtcSerialNumber(const QString& serial)
{
    return !etcBC().etcInfoListByEtcSerialNumber(serial).isEmpty();
}

// A refused activation returns done, not failed, because going back to the send-type screen
// already deals with it. On success the first two reply fields form the key, and it must be saved
// before the stack is replaced, so a failed save never moves the user forward.
ReplySteps::Step ReplySteps::stepActivation(bool ok, const QStringList& fields)
{
    if (!ok) {
        m_navigator.navigateBack(sendTypeScreen(), false);
        return Step::done;
    }
    if (fields.size() < 2)
        return Step::failed;
    if (!keyBC().saveActivationKey(fields.at(0), fields.at(1), HlvInfo::GetEncriptionType(m_settings)))
        return Step::failed;
    m_navigator.replaceStack(QStringLiteral("SwitchExitViewController"));
    return Step::done;
}

ReplySteps::Step ReplySteps::stepKeyExchange(bool ok, const CommandResponseInfo& logged)
{
    if (!ok) {
        m_navigator.navigateBack(QStringLiteral("GetMobileNumberViewController"), false);
        return Step::done;
    }
    // The whole reply text is the key, not one field of it. The edition's encryption type picks
    // the format it is saved in, and every type other than aesType takes the Base64 path.
    const bool saved = HlvInfo::GetEncriptionType(m_settings) == aesType ? keyBC().saveAesKey(logged.response())
                                                                         : keyBC().saveBase64Key(logged.response());
    if (!saved)
        return Step::failed;
    m_navigator.replaceStack(QStringLiteral("CommandListViewController"));
    return Step::done;
}

// Writes the granted services, the third reply field, into the stored account or card that the
// logged request names. With no matching record nothing changes, yet the step still saves and
// hands the request on.
ReplySteps::Step ReplySteps::stepServiceUpdate(const LogInfoPtr& entry, const QStringList& fields)
{
    if (fields.size() < 3)
        return Step::failed;
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
    if (request.type() == RequestType::accountMode) {
        const QList<AccountInfoPtr> accounts = accountBC().accountInfoListByAccountNumber(request.accountNumber());
        if (!accounts.isEmpty()) {
            const AccountInfoPtr& account = accounts.constFirst();
            account->setAccountTitle(request.accountTitle());
            // The lookup above takes the number as the request holds it, but the record keeps the
            // encrypted form.
            account->setAccountNumber(accountBC().getEncryptedAccountNumber(request.accountNumber()));
            account->setSaveFromAccounts(true);
            account->setServices(fields.at(2));
        }
    } else {
        const QList<CardInfoPtr> cards = cardBC().cardInfoListByCardNumber(request.cardNumber(), false, 2);
        if (!cards.isEmpty()) {
            const CardInfoPtr& card = cards.constFirst();
            card->setSaveFromCards(true);
            card->setCardTitle(request.cardTitle());
            card->setServices(fields.at(2));
        }
    }
    // One save through the card store serves both branches, so this relies on account changes
    // living in the same context.
    if (!cardBC().saveCurrentContext())
        return Step::failed;
    // Set only after the save succeeded, so a failed step leaves the previous request in place.
    m_request = request;
    return Step::done;
}

ReplySteps::Step ReplySteps::stepTollTagSerial(const LogInfoPtr& entry, quint8 command)
{
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
    // The serial's position depends on the command: the second parameter for evoucherrfid, the
    // first for the others that use this step.
    const QString serial = request.getPatameter(command == CommandCode::evoucherrfid ? 1 : 0);
    if (serial.isEmpty() || isExitsEtcSerialNumber(serial))
        return Step::done;
    if (const EtcInfoPtr record = etcBC().createNewEtcInfo()) {
        record->setEtcSerialNumber(serial);
        if (!etcBC().saveCurrentContext())
            return Step::failed;
    }
    return Step::done;
}

// Turns an answered inquiry into the transfer to confirm. It edits a copy of the logged request,
// so the restored card secrets do not reach the log entry through it, and m_request and m_clazz
// change only once the secrets are settled.
ReplySteps::Step ReplySteps::stepTransferVerify(const LogInfoPtr& entry, const QStringList& fields)
{
    CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
    if (!mergeCardSecrets(request))
        return Step::failed;
    request.setCommand(CommandCode::fundrequest);
    request.addInformation(field(fields, 0), true);
    if (m_settings.is(Edition::tarvin))
        request.setPassword(entry->password());
    m_clazz = QLatin1String(confirmScreen);
    m_request = request;
    return Step::done;
}

// Returns whether the transfer may go on. Requests without secret fields pass untouched, and those
// with held secrets get them back.
bool ReplySteps::mergeCardSecrets(CommandRequestInfo& request)
{
    if (!InterbankTransfer::hasCardSecretFields(request))
        return true;
    // The context may have no secrets store; that counts the same as nothing held for this
    // tracking code.
    const std::optional<InterbankSecrets::Secrets> secrets =
        m_app.interbankSecrets ? m_app.interbankSecrets->find(request.trackingCode()) : std::nullopt;
    if (secrets) {
        InterbankTransfer::restoreCardSecrets(request, *secrets);
        return true;
    }
    // Nothing held (the client was restarted since the inquiry): a transfer to a card of another
    // issuer cannot go on without the CVV2 and expiry the log never kept.
    const QString destination = request.getPatameter(0);
    // Without secrets, a destination that is not a card passes, and so does a card
    // CheckIsTransferLocal accepts; any other card gives false, which makes stepTransferVerify
    // fail.
    return request.destinationType() != QLatin1String(DestinationType::cardDestination) ||
           HlvInfo::CheckIsTransferLocal(destination, m_settings);
}

ReplySteps::Step ReplySteps::stepSmsCenterNumbers(const CommandResponseInfo& logged)
{
    // Compares with '0' to '9' rather than using QChar::isDigit, which would also accept digits of
    // other scripts. Empty text is refused too, since all_of is true for an empty range.
    const auto onlyDigits = [](const QString& text) {
        return !text.isEmpty() &&
               std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // The numbers stored already, read once for the whole reply (a reply may list many).
    QSet<QString> stored;
    for (const SmsCenterPhoneInfoPtr& record : smsBC().smsCenterList())
        stored.insert(record->centerNumber());
    bool added = false;
    // With nothing stored, "300#x1#300#" splits into "300", "x1", "300" and an empty part: the
    // first is added, the second and last are not numbers, and the repeat is found in the set.
    for (const QString& number : logged.response().split(QLatin1Char('#'))) {
        // Only a number: anything else in the reply never becomes an address the client sends to.
        if (!onlyDigits(number))
            continue;
        // Stored with or without the country code, it is the same number: never a second record.
        if (stored.contains(number) || stored.contains(QStringLiteral("98") + number))
            continue;
        if (const SmsCenterPhoneInfoPtr record = smsBC().createNewSmsCenterInfo()) {
            record->setCenterNumber(number);
            // New numbers start inactive, so a reply cannot by itself change which centre the
            // client sends to.
            record->setIsActive(false);
            // Keeps the set in step with the new records, so a number repeated within one reply is
            // added once.
            stored.insert(number);
            added = true;
        }
    }
    if (added && !smsBC().saveCurrentContext())
        return Step::failed;
    return Step::done;
}

ReplySteps::Step ReplySteps::stepBillInquiry(const LogInfoPtr& entry, const NameValueList& resMessages)
{
    // The journal number, amount, service type and transaction code are reply lines 1 to 4.
    if (resMessages.size() < 5 || logBC().getCommandResponseInfoByLogInfo(entry)->getResponses().size() < 4) {
        if (!m_settings.is(Edition::sorbel))
            return Step::failed;
        // A failed reply, and the log says so too: its result screen and log entry show the
        // transaction as not completed, and no payment follows. The partial fields are not kept:
        // they would be shown as the failure's message.
        entry->setResult(static_cast<quint8>(ResultCode::transerror));
        entry->setResponse(QLatin1String(""));
        return logBC().saveCurrentContext() ? Step::done : Step::failed;
    }
    CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
    request.setCommand(CommandCode::billrequest);
    // The payment carries only the journal number and the transaction code as parameters; the loop
    // below adds amount, service type and transaction code as information.
    request.addParameter(resMessages.getNameValue(1).value());
    request.addParameter(resMessages.getNameValue(4).value());
    request.addInformation(resMessages.getNameValue(1).value(), true);
    for (int line = 2; line <= 4; ++line)
        request.addInformation(resMessages.getNameValue(line).value(), false);
    m_clazz = QLatin1String(confirmScreen);
    m_request = request;
    return Step::done;
}

// Deletes every stored card or account with the released number, not just the first match. The
// removals are saved together at the end, through the card store's context for accounts as well.
ReplySteps::Step ReplySteps::stepRelease(const LogInfoPtr& entry)
{
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
    ObjectContext* context = cardBC().managedObjectContext();
    if (request.isCardMode()) {
        for (const CardInfoPtr& card : cardBC().cardInfoListByCardNumber(request.cardNumber()))
            context->remove(card);
    } else {
        for (const AccountInfoPtr& account : accountBC().accountInfoListByAccountNumber(request.accountNumber()))
            context->remove(account);
    }
    return cardBC().saveCurrentContext() ? Step::done : Step::failed;
}

// Passes on the raw result code, not a success flag, so the edition's own validation decides what
// a refusal means. Sorbel's also serves any edition not named here.
ReplySteps::Step ReplySteps::stepRegistration(quint8 result, const LogInfoPtr& entry, const CommandResponseInfo& logged)
{
    bool ok = true;
    if (m_settings.is(Edition::welkarin))
        ok = WkBankValidationCard(result, entry, logged);
    else if (m_settings.is(Edition::kestrin))
        ok = KestrinValidationCard(result, entry, logged);
    else if (m_settings.is(Edition::tarvin))
        ok = TarvinValidationCard(result, entry, logged);
    else
        ok = SorbelValidationCard(result, entry, logged);
    return ok ? Step::done : Step::failed;
}

ReplySteps::Step ReplySteps::stepTransferRefused(const LogInfoPtr& entry)
{
    // No transfer follows a refused inquiry: its secrets go.
    if (m_app.interbankSecrets)
        m_app.interbankSecrets->forget(entry->trackingCode());
    return Step::done;
}

// Replaces the user's configs with the whole reply text; without a user record there is nothing to
// update and the step still succeeds.
ReplySteps::Step ReplySteps::stepUpdateConfigs(const CommandResponseInfo& logged)
{
    if (const UserInfoPtr user = userBC().getUserInfo()) {
        user->setConfigs(logged.response());
        if (!userBC().saveCurrentContext())
            return Step::failed;
    }
    return Step::done;
}

// Hands on the logged request unchanged and leaves m_clazz as it was.
ReplySteps::Step ReplySteps::stepPurchaseVerify(const LogInfoPtr& entry)
{
    m_request = *logBC().getCommandRequestInfoByLogInfo(entry);
    return Step::done;
}

// Adds the third reply field to the logged request as a further parameter, then names the payment
// screen. A shorter reply fails before m_request or m_clazz is touched.
ReplySteps::Step ReplySteps::stepPaymentVerify(const LogInfoPtr& entry, const QStringList& fields)
{
    if (fields.size() < 3)
        return Step::failed;
    CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
    request.addParameter(fields.at(2));
    m_request = request;
    m_clazz = QStringLiteral("PaymentViewController");
    return Step::done;
}
