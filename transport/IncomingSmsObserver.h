#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "model/ApplicationContext.h"
#include "transport/ReceivedMessageHandlerProtocol.h"

class SmsService;

// Hears every incoming SMS and keeps only those from the bank: a sender that matches the last active
// SMS-centre number (MessageHandler::isFromSmsCenter). Each kept message goes to a fresh message
// handler as a reply with the empty address and command 0; any other message is left alone.
class IncomingSmsObserver : public QObject
{
    Q_OBJECT
public:
    using HandlerFactory = std::function<std::unique_ptr<ReceivedMessageHandlerProtocol>()>;

    // The context must outlive the observer.
    IncomingSmsObserver(const ApplicationContext& app, SmsService& sms, HandlerFactory makeHandler,
                        QObject* parent = nullptr);

    // One incoming message; true when it was handed on.
    bool messageReceived(const QString& sender, const QString& text);

private:
    const ApplicationContext& m_app;
    QPointer<SmsService> m_sms;
    HandlerFactory m_makeHandler;
};
