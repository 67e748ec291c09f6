#include "transport/MessageHandler.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <optional>

#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/EtcBC.h"
#include "model/InterbankSecrets.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "platform/telephony/SmsService.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/CommandResponseTranslator.h"
#include "protocol/CommandTranslator.h"
#include "protocol/InterbankTransfer.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "transport/ScreenNavigator.h"

namespace
{

constexpr quint8 success = 10;

QString field(const QStringList& fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

bool isOneOf(quint8 command, std::initializer_list<quint8> codes)
{
    return std::find(codes.begin(), codes.end(), command) != codes.end();
}

// A number as dialled inside the country: "+98", "0098" or "98" in front of it, or the trunk "0",
// taken off. A number with another country's code keeps its international form, so it equals no
// national number.
QString nationalForm(QString number)
{
    static const QLatin1String country("98");
    number = number.trimmed();
    QString international;
    if (number.startsWith(QLatin1Char('+')))
        international = number.mid(1);
    else if (number.startsWith(QLatin1String("00")))
        international = number.mid(2);
    if (!international.isNull())
        return international.startsWith(country) ? international.mid(country.size()) : number;
    if (number.startsWith(country))
        return number.mid(country.size());
    if (number.startsWith(QLatin1Char('0')))
        return number.mid(1);
    return number;
}

} // namespace

MessageHandler::MessageHandler(const ApplicationContext& app, ScreenNavigator& navigator, SmsService* sms,
                               WebCallStarter webCallStarter)
    : m_app(app), m_navigator(navigator), m_sms(sms), m_webCallStarter(std::move(webCallStarter)),
      m_settings(app.settings)
{
}

MessageHandler::~MessageHandler() = default;

LogBC& MessageHandler::logBC()
{
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(m_app);
    return *m_logBC;
}
KeyBC& MessageHandler::keyBC()
{
    if (!m_keyBC)
        m_keyBC = std::make_unique<KeyBC>(m_app);
    return *m_keyBC;
}
AccountBC& MessageHandler::accountBC()
{
    if (!m_accountBC)
        m_accountBC = std::make_unique<AccountBC>(m_app);
    return *m_accountBC;
}
SmsCenterPhoneBC& MessageHandler::smsBC()
{
    if (!m_smsBC)
        m_smsBC = std::make_unique<SmsCenterPhoneBC>(m_app);
    return *m_smsBC;
}
UserBC& MessageHandler::userBC()
{
    if (!m_userBC)
        m_userBC = std::make_unique<UserBC>(m_app);
    return *m_userBC;
}
CardBC& MessageHandler::cardBC()
{
    if (!m_cardBC)
        m_cardBC = std::make_unique<CardBC>(m_app);
    return *m_cardBC;
}
EtcBC& MessageHandler::etcBC()
{
    if (!m_etcBC)
        m_etcBC = std::make_unique<EtcBC>(m_app);
    return *m_etcBC;
}

QString MessageHandler::language()
{
    const UserInfoPtr user = userBC().getUserInfo();
    return user ? user->language() : QString();
}

QString MessageHandler::getResourceName(const QString& key)
{
    return ResourceManager::getResourceName(m_app.texts, key, language());
}

QString MessageHandler::activeCenterNumber()
{
    const QList<SmsCenterPhoneInfoPtr> active = smsBC().smsCenterListByActiveStatus(true);
    return active.isEmpty() ? QString() : active.constLast()->centerNumber();
}

// ---- sending ----

void MessageHandler::holdCardSecrets(const CommandRequestInfo& request)
{
    InterbankSecrets* held = m_app.interbankSecrets;
    if (!held || !InterbankTransfer::hasCardSecretFields(request))
        return;
    // The inquiry's secrets wait in memory for its reply; the transfer that follows takes them along
    // and nothing of them stays behind.
    if (request.command() == CommandCode::fundrequest) {
        held->forget(request.trackingCode());
        return;
    }
    const InterbankSecrets::Secrets secrets = InterbankTransfer::secretsOf(request);
    if (secrets.cvv2.isEmpty() && secrets.expireDate.isEmpty())
        held->forget(request.trackingCode());
    else
        held->hold(request.trackingCode(), secrets);
}

bool MessageHandler::sendCommand(const CommandRequestInfo& request)
{
    holdCardSecrets(request);
    if (!logBC().logRequest(request))
        qWarning() << "exception is" << "logRequest" << "command" << request.command() << "not logged";
    const UserInfoPtr user = userBC().getUserInfo();
    if (user && user->sendType() == QLatin1String("sms"))
        sendSMSRequest(request);
    else
        sendWebRequest(request);
    return true;
}

void MessageHandler::sendSMSRequest(const CommandRequestInfo& request)
{
    const quint8 command = request.command();
    const QString message = request.getRequestedString(m_app);
    if (message.isEmpty()) {
        // Nothing to send: an empty text would reach the bank as a message it cannot read.
        qWarning() << "exception is" << "empty command message" << "command" << command;
        errorSendingMessage(command, connectionFailed, false);
        return;
    }
    const QString number = activeCenterNumber();
    if (number.isEmpty()) {
        // No road to the bank: the alert names the missing number instead of the connection.
        qWarning() << "SMS not sent: no active SMS-centre number; command" << command;
        showFailureAlert(command, QStringLiteral("CONNECTION_NO_SMS_CENTER_MESSAGE"), true);
        return;
    }
    if (!m_sms) {
        qWarning() << "SMS refused: no SMS service; command" << command;
        errorSendingMessage(command, smsRefused, false);
        return;
    }
    QPointer<MessageHandler> self(this);
    m_sms->sendSms(number, message, [self, command](bool accepted) {
        if (!accepted && self)
            self->errorSendingMessage(command, smsRefused, false);
    });
}

void MessageHandler::sendWebRequest(const CommandRequestInfo& request)
{
    WebCall call;
    call.command = request.command();
    call.message = request.getRequestedString(m_app);
    const UserInfoPtr user = userBC().getUserInfo();
    call.url = user ? user->url() : QString();
    call.senderNumber = keyBC().getMobileNumber();
    call.receiverNumber = activeCenterNumber();
    if (call.message.isEmpty()) {
        qWarning() << "exception is" << "empty command message" << "command" << call.command;
        errorSendingMessage(call.command, connectionFailed, false);
        return;
    }
    // No road to the bank: no host stored, or none this edition can address in the build's scheme.
    const QString host = call.url.trimmed();
    if (host.isEmpty() || HlvInfo::getFullPathURL(host, m_settings).isEmpty()) {
        qWarning().noquote() << "web-service call not started:"
                             << (host.isEmpty() ? QStringLiteral("no web-service address stored")
                                                : QStringLiteral("no %1 web-service address in this edition").arg(m_settings.urlScheme))
                             << "command" << call.command;
        showFailureAlert(call.command, QStringLiteral("CONNECTION_NO_WEB_SERVICE_ADDRESS_MESSAGE"), true);
        return;
    }
    // The call starts one turn of the main loop later, as the platform's queued block would.
    QTimer::singleShot(0, this, [this, call]() {
        const bool started = m_webCallStarter && m_webCallStarter(*this, call);
        if (!started) {
            qWarning() << "exception is" << "web-service call not started" << "command" << call.command;
            errorSendingMessage(call.command, connectionFailed, false);
        }
    });
}

// ---- send failures ----

QString MessageHandler::failureMessageKey(int httpErrorCode, bool isTimeout)
{
    if (isTimeout)
        return QStringLiteral("CONNECTION_TIME_OUT_ERROR_MESSAGE");
    static const int statuses[] = {401, 403, 404, 407, 408, 450, 500, 502, 503, 504, 509, 511, 598, 599};
    for (int status : statuses) {
        if (status == httpErrorCode)
            return QStringLiteral("CONNECTION_%1_ERROR_MESSAGE").arg(status);
    }
    if (httpErrorCode == dataInvalid)
        return QStringLiteral("CONNECTION_DATA_INVALID");
    return QStringLiteral("CONNECTION_ERROR_MESSAGE");
}

void MessageHandler::errorSendingMessage(std::uint8_t command, int httpErrorCode, bool isTimeout)
{
    showFailureAlert(command, failureMessageKey(httpErrorCode, isTimeout), true);
}

void MessageHandler::showFailureAlert(std::uint8_t command, const QString& messageKey, bool backToConfirm)
{
    const QString lang = language();
    QString title;
    if (command == CommandCode::fundrequest || command == CommandCode::fundrequestverify) {
        title = QStringLiteral(" ");
    } else {
        const CommandTranslator names(TranslatorContext::of(m_app, lang));
        title = names.getCommandNameWithCommand(command);
    }
    ScreenNavigator* navigator = &m_navigator;
    // A failed activation command leads back to the confirm screen, from which the user sends again.
    auto onDismiss = [navigator, backToConfirm](std::uint8_t code) {
        if (backToConfirm && (code == CommandCode::KeyExchange || code == CommandCode::ActivationKeyExchange))
            navigator->navigateBack(QLatin1String(confirmScreen), false);
    };
    m_navigator.showAlert(title, ResourceManager::getResourceName(m_app.texts, messageKey, lang),
                          ResourceManager::getResourceName(m_app.texts, QStringLiteral("TITLE_OK"), lang), command, onDismiss);
}

// ---- receiving ----

bool MessageHandler::isFromSmsCenter(const QString& sender, const QString& centerNumber)
{
    const QString center = nationalForm(centerNumber);
    if (center.isEmpty())
        return false;
    return nationalForm(sender) == center;
}

bool MessageHandler::isExitsEtcSerialNumber(const QString& serial)
{
    return !etcBC().etcInfoListByEtcSerialNumber(serial).isEmpty();
}

LogInfoPtr MessageHandler::fetchRequestResponse(const QString& message, NameValueList& reqMessages,
                                                NameValueList& resMessages)
{
    auto reply = std::make_shared<CommandResponseInfo>();
    ReplyFailure failure;
    if (!reply->initWithResponseInfo(message, m_app, &failure)) {
        qWarning() << "exception is" << failure.name << failure.reason;
        return nullptr;
    }
    QString kept;
    if (reply->command() == CommandCode::fundrequestverify) {
        const QStringList parts = reply->response().split(QLatin1Char('~'));
        if (parts.size() > 1)
            kept = parts.at(1);
        reply->setResponse(parts.constFirst());
    }
    const QString lang = language();
    const TranslatorContext context = TranslatorContext::of(m_app, lang);
    LogInfoPtr entry = logBC().logResponse(*reply);
    if (!entry) {
        CommandResponseTranslator(context, reply).fetchMessage(resMessages, nullptr);
        return nullptr;
    }
    entry->setPassword(kept);
    std::shared_ptr<CommandRequestInfo> request = logBC().getCommandRequestInfoByLogInfo(entry);
    CommandRequestTranslator requestTranslator(context, request);
    entry->setCommandName(requestTranslator.getCommandName());
    if (!logBC().saveCurrentContext())
        qWarning() << "exception is" << "log entry not saved" << "tracking" << entry->trackingCode();
    requestTranslator.fetchMessages(reqMessages);
    CommandResponseTranslator(context, reply).fetchMessage(resMessages, request.get());
    return entry;
}

void MessageHandler::processMsg(const QString& message, const QString& address, std::uint8_t command)
{
    Q_UNUSED(address);
    m_clazz = QLatin1String(resultScreen);
    // Everything the reply changes (its log entry, and the keys, cards, accounts, numbers or serials
    // of its command) reaches the file in one transaction, when the unit ends: a kill on the way
    // leaves the store wholly before the reply or wholly after it, never a log saying "done" beside
    // records that are not.
    std::optional<ObjectContext::UnitOfWork> unit;
    if (ObjectContext* context = m_app.store.managedObjectContext(); context && context->isOpen())
        unit.emplace(*context);
    const auto stored = [&unit] { return !unit || unit->commit(); };
    NameValueList reqMessages;
    NameValueList resMessages;
    const LogInfoPtr entry = fetchRequestResponse(message, reqMessages, resMessages);
    if (!entry) {
        (void)stored(); // ended before the alert; an unmatched reply changes nothing
        errorSendingMessage(command, dataInvalid, false);
        return;
    }
    const std::shared_ptr<CommandResponseInfo> logged = logBC().getCommandResponseInfoByLogInfo(entry);
    quint8 result = logged->result();
    const quint8 code = logged->command();
    // What was gathered before a step broke off is kept, as it would have been saved on the way.
    const bool applied = applyStep(entry, *logged, resMessages) == Step::done;
    if (!stored() || !applied) {
        reportProcessingFailure(code, result == success);
        return;
    }
    // A sorbel bill inquiry without its four lines is shown as the failure it is.
    if (code == CommandCode::BillPaymentVerify && result == success && m_clazz == QLatin1String(resultScreen))
        result = 0;
    const bool sorbel = m_settings.is(Edition::sorbel);
    const bool pushed = result == success &&
                        (isOneOf(code, {CommandCode::fundrequestverify, CommandCode::paymentverify}) ||
                         (sorbel && isOneOf(code, {CommandCode::billrequest, CommandCode::BillPaymentVerify})));
    const LogInfoPtr shown = m_clazz == QLatin1String(resultScreen) ? entry : nullptr;
    if (pushed) {
        m_navigator.pushScreenFromTop(m_clazz, m_request, shown);
        // The confirm screen has its own copy; the handler keeps no CVV2 or expiry of it.
        m_request = InterbankTransfer::withoutCardSecrets(m_request);
    } else {
        m_navigator.presentScreen(m_clazz, m_request, shown);
    }
}

void MessageHandler::reportProcessingFailure(quint8 command, bool successful)
{
    qWarning() << "exception is" << "reply processing failed" << "command" << command;
    if (command == CommandCode::ActivationKeyExchange)
        m_navigator.navigateBack(sendTypeScreen(), false);
    else if (command == CommandCode::KeyExchange)
        m_navigator.navigateBack(QStringLiteral("GetMobileNumberViewController"), false);
    Q_UNUSED(successful);
    showFailureAlert(command, QStringLiteral("CONNECTION_ERROR_MESSAGE"), false);
}

QString MessageHandler::sendTypeScreen() const
{
    // A key that names no edition goes back to sorbel's screen.
    return QLatin1String(traitsOr(m_settings.editionKind(), Edition::sorbel).sendTypeScreen);
}

MessageHandler::Step MessageHandler::applyStep(const LogInfoPtr& entry, const CommandResponseInfo& logged,
                                               const NameValueList& resMessages)
{
    const bool ok = logged.result() == success;
    const QStringList fields = logged.getResponses();
    switch (logged.command()) {
    case CommandCode::ActivationKeyExchange:
        return stepActivation(ok, fields);
    case CommandCode::KeyExchange:
        return stepKeyExchange(ok, logged);
    case CommandCode::TITLE_UPDATE_SERVICE:
        return ok ? stepServiceUpdate(entry, fields) : Step::done;
    case CommandCode::TITLE_PAY_TOLL_SERVICE_RELEASE:
    case CommandCode::TITLE_PAY_TOLL_SERVICE_BLOCK:
    case CommandCode::evoucherrfidserialbalance:
    case CommandCode::evoucherrfid:
        return ok ? stepTollTagSerial(entry, logged.command()) : Step::done;
    case CommandCode::savecardaccountrequest:
        return stepRegistration(logged.result(), entry, logged);
    case CommandCode::fundrequestverify:
        if (!ok) {
            // No transfer follows a refused inquiry: its secrets go.
            if (m_app.interbankSecrets)
                m_app.interbankSecrets->forget(entry->trackingCode());
            return Step::done;
        }
        return stepTransferVerify(entry, fields);
    case CommandCode::updatephonessuccess:
        return stepSmsCenterNumbers(logged);
    case CommandCode::cmdUpdateConfigs:
        if (ok) {
            if (const UserInfoPtr user = userBC().getUserInfo()) {
                user->setConfigs(logged.response());
                if (!userBC().saveCurrentContext())
                    return Step::failed;
            }
        }
        return Step::done;
    case CommandCode::purchaseverify:
        if (ok)
            m_request = *logBC().getCommandRequestInfoByLogInfo(entry);
        return Step::done;
    case CommandCode::paymentverify: {
        if (!ok)
            return Step::done;
        if (fields.size() < 3)
            return Step::failed;
        CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
        request.addParameter(fields.at(2));
        m_request = request;
        m_clazz = QStringLiteral("PaymentViewController");
        return Step::done;
    }
    case CommandCode::releasecardaccount:
        return ok ? stepRelease(entry) : Step::done;
    case CommandCode::BillPaymentVerify:
        return ok ? stepBillInquiry(entry, resMessages) : Step::done;
    default:
        return Step::done;
    }
}

MessageHandler::Step MessageHandler::stepActivation(bool ok, const QStringList& fields)
{
    if (!ok) {
        m_navigator.navigateBack(sendTypeScreen(), false);
        return Step::done;
    }
    if (fields.size() < 2)
        return Step::failed;
    keyBC().saveActivationKey(fields.at(0), fields.at(1), HlvInfo::GetEncriptionType(m_settings));
    m_navigator.replaceStack(QStringLiteral("SwitchExitViewController"));
    return Step::done;
}

MessageHandler::Step MessageHandler::stepKeyExchange(bool ok, const CommandResponseInfo& logged)
{
    if (!ok) {
        m_navigator.navigateBack(QStringLiteral("GetMobileNumberViewController"), false);
        return Step::done;
    }
    const bool saved = HlvInfo::GetEncriptionType(m_settings) == aesType ? keyBC().saveAesKey(logged.response())
                                                                        : keyBC().saveBase64Key(logged.response());
    if (!saved)
        return Step::failed;
    m_navigator.replaceStack(QStringLiteral("CommandListViewController"));
    return Step::done;
}

MessageHandler::Step MessageHandler::stepServiceUpdate(const LogInfoPtr& entry, const QStringList& fields)
{
    if (fields.size() < 3)
        return Step::failed;
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
    if (request.type() == RequestType::accountMode) {
        const QList<AccountInfoPtr> accounts = accountBC().accountInfoListByAccountNumber(request.accountNumber());
        if (!accounts.isEmpty()) {
            const AccountInfoPtr& account = accounts.constFirst();
            account->setAccountTitle(request.accountTitle());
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
    if (!cardBC().saveCurrentContext())
        return Step::failed;
    m_request = request;
    return Step::done;
}

MessageHandler::Step MessageHandler::stepTollTagSerial(const LogInfoPtr& entry, quint8 command)
{
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(entry);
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

MessageHandler::Step MessageHandler::stepTransferVerify(const LogInfoPtr& entry, const QStringList& fields)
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

bool MessageHandler::mergeCardSecrets(CommandRequestInfo& request)
{
    if (!InterbankTransfer::hasCardSecretFields(request))
        return true;
    const std::optional<InterbankSecrets::Secrets> secrets =
        m_app.interbankSecrets ? m_app.interbankSecrets->find(request.trackingCode()) : std::nullopt;
    if (secrets) {
        InterbankTransfer::restoreCardSecrets(request, *secrets);
        return true;
    }
    // Nothing held (the client was restarted since the inquiry): a transfer to a card of another
    // issuer cannot go on without the CVV2 and expiry the log never kept.
    const QString destination = request.getPatameter(0);
    return request.destinationType() != QLatin1String(DestinationType::cardDestination) ||
           HlvInfo::CheckIsTransferLocal(destination, m_settings);
}

MessageHandler::Step MessageHandler::stepSmsCenterNumbers(const CommandResponseInfo& logged)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool added = false;
    for (const QString& number : logged.response().split(QLatin1Char('#'))) {
        // Only a number: anything else in the reply never becomes an address the client sends to.
        if (number.isEmpty() || !digits.match(number).hasMatch())
            continue;
        // Stored with or without the country code, it is the same number: never a second record.
        if (!smsBC().smsCenterListByCenterNumber(number).isEmpty() ||
            !smsBC().smsCenterListByCenterNumber(QStringLiteral("98") + number).isEmpty())
            continue;
        if (const SmsCenterPhoneInfoPtr record = smsBC().createNewSmsCenterInfo()) {
            record->setCenterNumber(number);
            record->setIsActive(false);
            added = true;
        }
    }
    if (added && !smsBC().saveCurrentContext())
        return Step::failed;
    return Step::done;
}

MessageHandler::Step MessageHandler::stepBillInquiry(const LogInfoPtr& entry, const NameValueList& resMessages)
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
    request.addParameter(resMessages.getNameValue(1).value());
    request.addParameter(resMessages.getNameValue(4).value());
    request.addInformation(resMessages.getNameValue(1).value(), true);
    for (int line = 2; line <= 4; ++line)
        request.addInformation(resMessages.getNameValue(line).value(), false);
    m_clazz = QLatin1String(confirmScreen);
    m_request = request;
    return Step::done;
}

MessageHandler::Step MessageHandler::stepRelease(const LogInfoPtr& entry)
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

MessageHandler::Step MessageHandler::stepRegistration(quint8 result, const LogInfoPtr& entry,
                                                      const CommandResponseInfo& logged)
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
