#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "edition/EditionSettings.h"
#include "model/ApplicationContext.h"
#include "model/LogInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/NameValueList.h"
#include "transport/ReceivedMessageHandlerProtocol.h"
#include "transport/ReplySteps.h"

class KeyBC;
class LogBC;
class ScreenNavigator;
class SmsCenterPhoneBC;
class SmsService;
class UserBC;

// The client's one point of exchange with the bank. Sending: a confirmed request is logged under its
// tracking code, then its command message goes out as an SMS to the active SMS-centre number or as a
// web-service call, by the user's send type; every failure of a send becomes an alert carrying its
// command code. Receiving: a reply (or a message pushed by the bank) is read, stored in the log entry
// of its request, then the reply step of its command (ReplySteps) applies its effects on the stores,
// and the screen that follows opens.
// Screens are reached only through the ScreenNavigator. Everything runs on the main thread.
class MessageHandler : public QObject, public ReceivedMessageHandlerProtocol
{
    Q_OBJECT
public:
    // One web-service call to start: the proxy reports back to `handler`.
    struct WebCall {
        QString url;
        QString senderNumber;
        QString receiverNumber;
        std::uint8_t command = 0;
        QString message;
    };
    // Starts the call, or returns false when it cannot be started (it is then reported as a
    // connection failure).
    using WebCallStarter = std::function<bool(ReceivedMessageHandlerProtocol& handler, const WebCall& call)>;

    static constexpr const char* resultScreen = ReplySteps::resultScreen;
    static constexpr const char* confirmScreen = ReplySteps::confirmScreen;

    // The context and the navigator must outlive the handler; the SMS service may be null (every SMS is
    // then refused), and so may the web starter (every web-service call then fails to start).
    MessageHandler(const ApplicationContext& app, ScreenNavigator& navigator, SmsService* sms,
                   WebCallStarter webCallStarter);
    ~MessageHandler() override;

    // Logs the request, then sends it by the settings' send type; true once it is logged (a failed send
    // is reported later by its alert). A request that cannot be logged is not sent: false, and an alert.
    bool sendCommand(const CommandRequestInfo& request);
    void sendWebRequest(const CommandRequestInfo& request);
    void sendSMSRequest(const CommandRequestInfo& request);

    void processMsg(const QString& message, const QString& address, std::uint8_t command) override;
    void errorSendingMessage(std::uint8_t command, int httpErrorCode, bool isTimeout) override;

    // Reads the reply, stores it in its log entry and fills the request and reply lines; nothing when
    // no entry has its tracking code or the message is refused.
    LogInfoPtr fetchRequestResponse(const QString& message, NameValueList& reqMessages, NameValueList& resMessages);

    // The send-failure message key of a code (the time-out flag first).
    static QString failureMessageKey(int httpErrorCode, bool isTimeout);
    // A sender is the bank when it is the active centre number itself, once both are in their national
    // form (without "+98", "0098", "98" or the trunk "0" in front); a number that only ends in the
    // centre's digits is someone else's. An empty centre number matches nobody.
    static bool isFromSmsCenter(const QString& sender, const QString& centerNumber);

    QString getResourceName(const QString& key);
    QString language();
    // The class of the screen the last reply opened.
    QString clazz() const { return m_steps.clazz(); }
    // The request record the next screen is given a copy of.
    CommandRequestInfo& getCommandRequestInfo() { return m_steps.request(); }

    LogBC& logBC();
    KeyBC& keyBC();
    SmsCenterPhoneBC& smsBC();
    UserBC& userBC();

private:
    // Runs the step of the reply's command.
    ReplySteps::Step applyStep(const LogInfoPtr& entry, const CommandResponseInfo& logged,
                               const NameValueList& resMessages);
    // An interbank inquiry's CVV2 and expiry wait in memory under its tracking code; its transfer
    // (102) takes them out again.
    void holdCardSecrets(const CommandRequestInfo& request);
    // A reply that broke off after it was logged: the user learns of it, and the activation flow
    // does not stay on the wait screen.
    void reportProcessingFailure(quint8 command, bool success);
    void showFailureAlert(std::uint8_t command, const QString& messageKey, bool backToConfirm);
    QString activeCenterNumber();

    const ApplicationContext& m_app;
    ScreenNavigator& m_navigator;
    SmsService* m_sms;
    WebCallStarter m_webCallStarter;
    const EditionSettings& m_settings;
    ReplySteps m_steps;
    std::unique_ptr<LogBC> m_logBC;
    std::unique_ptr<KeyBC> m_keyBC;
    std::unique_ptr<SmsCenterPhoneBC> m_smsBC;
    std::unique_ptr<UserBC> m_userBC;
};
