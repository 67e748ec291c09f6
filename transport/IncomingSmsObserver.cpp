/*
 * Filters incoming text messages by sender and passes the bank's own on to a newly made reply
 * handler. The constructor ties the service's signal to messageReceived, which reads the active
 * centre numbers again for each message and ignores the message when none is active.
 */
#include "transport/IncomingSmsObserver.h"

#include <QDebug>

#include "model/SmsCenterPhoneBC.h"
#include "platform/telephony/SmsService.h"
#include "transport/MessageHandler.h"

IncomingSmsObserver::IncomingSmsObserver(const ApplicationContext& app, SmsService& sms, HandlerFactory makeHandler,
                                         QObject* parent)
    : QObject(parent), m_app(app), m_sms(&sms), m_makeHandler(std::move(makeHandler))
{
    connect(&sms, &SmsService::messageReceived, this,
            [this](const QString& sender, const QString& text) { messageReceived(sender, text); });
}

bool IncomingSmsObserver::messageReceived(const QString& sender, const QString& text)
{
    qDebug() << "kCTMessageReceivedNotification received";
    SmsCenterPhoneBC numbers(m_app);
    const QList<SmsCenterPhoneInfoPtr> active = numbers.smsCenterListByActiveStatus(true);
    if (active.isEmpty() || !MessageHandler::isFromSmsCenter(sender, active.constLast()->centerNumber())) {
        qDebug() << "incoming SMS not from the SMS centre; left alone";
        return false;
    }
    if (!m_makeHandler)
        return false;
    std::unique_ptr<ReceivedMessageHandlerProtocol> handler = m_makeHandler();
    if (!handler)
        return false;
    // The handler belongs to this call and is destroyed on return, so anything it leaves pending
    // must not depend on it.
    handler->processMsg(text, QString(QLatin1String("")), 0);
    return true;
}
