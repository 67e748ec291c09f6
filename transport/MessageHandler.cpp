#include "transport/MessageHandler.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <optional>

#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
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

// The reply result that counts as accepted; the steps that test for it treat any other value as a
// refusal.
constexpr quint8 success = 10;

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
      m_settings(app.settings), m_steps(app, navigator)
{
}

// Defined here because the header only forward-declares the store classes, and the unique_ptr
// members need the complete types to delete them.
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

// Without a user record the language is an empty string, which is passed on as it is to the text
// lookups.
QString MessageHandler::language()
{
    const UserInfoPtr user = userBC().getUserInfo();
    return user ? user->language() : QString();
}

QString MessageHandler::getResourceName(const QString& key)
{
    return ResourceManager::getResourceName(m_app.texts, key, language());
}

// The last entry of the active list wins, the same choice IncomingSmsObserver makes when it checks
// a sender, so requests go to the number from which replies are accepted. The result is empty when
// no number is active.
QString MessageHandler::activeCenterNumber()
{
    const QList<SmsCenterPhoneInfoPtr> active = smsBC().smsCenterListByActiveStatus(true);
    return active.isEmpty() ? QString() : active.constLast()->centerNumber();
}

// ---- sending ----

void MessageHandler::holdCardSecrets(const CommandRequestInfo& request)
{
    // The context may have no secrets store; then nothing is held, and mergeCardSecrets later has
    // to do without.
    InterbankSecrets* held = m_app.interbankSecrets;
    if (!held || !InterbankTransfer::hasCardSecretFields(request))
        return;
    // The inquiry's secrets wait in memory for its reply; the transfer that follows takes them along
    // and nothing of them stays behind.
    if (request.command() == CommandCode::fundrequest) {
        held->forget(request.trackingCode());
        return;
    }
    // One filled value is enough to hold the pair. When both are blank, whatever was held under
    // this tracking code is dropped, so that an older CVV2 or expiry cannot join the new inquiry.
    const InterbankSecrets::Secrets secrets = InterbankTransfer::secretsOf(request);
    if (secrets.cvv2.isEmpty() && secrets.expireDate.isEmpty())
        held->forget(request.trackingCode());
    else
        held->hold(request.trackingCode(), secrets);
}

bool MessageHandler::sendCommand(const CommandRequestInfo& request)
{
    if (!logBC().logRequest(request)) {
        // Its reply is matched through the log entry: sent without one, it could match nothing. Nothing
        // of it is kept, its card secrets neither.
        qWarning() << "exception is"
                   << "logRequest"
                   << "command" << request.command() << "not logged; not sent";
        showFailureAlert(request.command(), QStringLiteral("REQUEST_NOT_LOGGED_MESSAGE"), true);
        return false;
    }
    holdCardSecrets(request);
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
        qWarning() << "exception is"
                   << "empty command message"
                   << "command" << command;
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
        qWarning() << "exception is"
                   << "empty command message"
                   << "command" << call.command;
        errorSendingMessage(call.command, connectionFailed, false);
        return;
    }
    // No road to the bank: no host stored, or none this edition can address in the build's scheme.
    const QString host = call.url.trimmed();
    if (host.isEmpty() || HlvInfo::getFullPathURL(host, m_settings).isEmpty()) {
        qWarning().noquote()
            << "web-service call not started:"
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
            qWarning() << "exception is"
                       << "web-service call not started"
                       << "command" << call.command;
            errorSendingMessage(call.command, connectionFailed, false);
        }
    });
}

// ---- send failures ----

QString MessageHandler::failureMessageKey(int httpErrorCode, bool isTimeout)
{
    // The time-out flag outranks the code, so a timed-out call with code 500 still gets the
    // time-out text.
    if (isTimeout)
        return QStringLiteral("CONNECTION_TIME_OUT_ERROR_MESSAGE");
    // Each status listed has a message key of its own: 404 gives CONNECTION_404_ERROR_MESSAGE. A
    // status added here needs a text under the key formed this way. Codes outside the list get the
    // general message, apart from dataInvalid.
    static const int statuses[] = {401, 403, 404, 407, 408, 450, 500, 502, 503, 504, 509, 511, 598, 599};
    for (int status : statuses) {
        if (status == httpErrorCode)
            return QStringLiteral("CONNECTION_%1_ERROR_MESSAGE").arg(status);
    }
    if (httpErrorCode == dataInvalid)
        return QStringLiteral("CONNECTION_DATA_INVALID");
    return QStringLiteral("CONNECTION_ERROR_MESSAGE");
}

// Used for failed sends and also by processMsg for replies that match no log entry. Passing true
// lets a failed activation command return to the confirm screen when the alert is closed.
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
                          ResourceManager::getResourceName(m_app.texts, QStringLiteral("TITLE_OK"), lang), command,
                          onDismiss);
}

// ---- receiving ----

bool MessageHandler::isFromSmsCenter(const QString& sender, const QString& centerNumber)
{
    const QString center = nationalForm(centerNumber);
    if (center.isEmpty())
        return false;
    return nationalForm(sender) == center;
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
        qWarning() << "exception is"
                   << "log entry not saved"
                   << "tracking" << entry->trackingCode();
    requestTranslator.fetchMessages(reqMessages);
    CommandResponseTranslator(context, reply).fetchMessage(resMessages, request.get());
    return entry;
}

void MessageHandler::processMsg(const QString& message, const QString& address, std::uint8_t command)
{
    Q_UNUSED(address);
    m_steps.openResultScreen();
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
    const bool applied = applyStep(entry, *logged, resMessages) == ReplySteps::Step::done;
    if (!stored() || !applied) {
        reportProcessingFailure(code, result == success);
        return;
    }
    // A sorbel bill inquiry without its four lines is shown as the failure it is.
    if (code == CommandCode::BillPaymentVerify && result == success && m_steps.clazz() == QLatin1String(resultScreen))
        result = 0;
    const bool sorbel = m_settings.is(Edition::sorbel);
    const bool pushed =
        result == success && (isOneOf(code, {CommandCode::fundrequestverify, CommandCode::paymentverify}) ||
                              (sorbel && isOneOf(code, {CommandCode::billrequest, CommandCode::BillPaymentVerify})));
    const LogInfoPtr shown = m_steps.clazz() == QLatin1String(resultScreen) ? entry : nullptr;
    if (pushed) {
        m_navigator.pushScreenFromTop(m_steps.clazz(), m_steps.request(), shown);
        // The confirm screen has its own copy; the handler keeps no CVV2 or expiry of it.
        m_steps.request() = InterbankTransfer::withoutCardSecrets(m_steps.request());
    } else {
        m_navigator.presentScreen(m_steps.clazz(), m_steps.request(), shown);
    }
}

void MessageHandler::reportProcessingFailure(quint8 command, bool successful)
{
    qWarning() << "exception is"
               << "reply processing failed"
               << "command" << command;
    if (command == CommandCode::ActivationKeyExchange)
        m_navigator.navigateBack(m_steps.sendTypeScreen(), false);
    else if (command == CommandCode::KeyExchange)
        m_navigator.navigateBack(QStringLiteral("GetMobileNumberViewController"), false);
    Q_UNUSED(successful);
    showFailureAlert(command, QStringLiteral("CONNECTION_ERROR_MESSAGE"), false);
}

ReplySteps::Step MessageHandler::applyStep(const LogInfoPtr& entry, const CommandResponseInfo& logged,
                                           const NameValueList& resMessages)
{
    using Step = ReplySteps::Step;
    const bool ok = logged.result() == success;
    const QStringList fields = logged.getResponses();
    switch (logged.command()) {
    case CommandCode::ActivationKeyExchange:
        return m_steps.stepActivation(ok, fields);
    case CommandCode::KeyExchange:
        return m_steps.stepKeyExchange(ok, logged);
    case CommandCode::TITLE_UPDATE_SERVICE:
        return ok ? m_steps.stepServiceUpdate(entry, fields) : Step::done;
    case CommandCode::TITLE_PAY_TOLL_SERVICE_RELEASE:
    case CommandCode::TITLE_PAY_TOLL_SERVICE_BLOCK:
    case CommandCode::evoucherrfidserialbalance:
    case CommandCode::evoucherrfid:
        return ok ? m_steps.stepTollTagSerial(entry, logged.command()) : Step::done;
    case CommandCode::savecardaccountrequest:
        return m_steps.stepRegistration(logged.result(), entry, logged);
    case CommandCode::fundrequestverify:
        return ok ? m_steps.stepTransferVerify(entry, fields) : m_steps.stepTransferRefused(entry);
    case CommandCode::updatephonessuccess:
        return m_steps.stepSmsCenterNumbers(logged);
    case CommandCode::cmdUpdateConfigs:
        return ok ? m_steps.stepUpdateConfigs(logged) : Step::done;
    case CommandCode::purchaseverify:
        return ok ? m_steps.stepPurchaseVerify(entry) : Step::done;
    case CommandCode::paymentverify:
        return ok ? m_steps.stepPaymentVerify(entry, fields) : Step::done;
    case CommandCode::releasecardaccount:
        return ok ? m_steps.stepRelease(entry) : Step::done;
    case CommandCode::BillPaymentVerify:
        return ok ? m_steps.stepBillInquiry(entry, resMessages) : Step::done;
    default:
        return Step::done;
    }
}
