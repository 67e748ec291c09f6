#include "app/TransportServices.h"

#include "platform/telephony/SmsService.h"
#include "platform/telephony/TelephonySettings.h"
#include "transport/IncomingSmsObserver.h"
#include "transport/MessageHandler.h"

TransportServices::TransportServices(const ApplicationContext& app)
    : m_navigator(app), m_sms(TelephonySettings::fromEnvironment().createService())
{
    // The web-service road joins here once its proxy is part of the client; until then a web-service
    // send is reported as a connection failure.
    m_handler = std::make_unique<MessageHandler>(app, m_navigator, m_sms.get(), nullptr);
    m_observer = std::make_unique<IncomingSmsObserver>(app, *m_sms, [this, &app]() -> std::unique_ptr<ReceivedMessageHandlerProtocol> {
        return std::make_unique<MessageHandler>(app, m_navigator, m_sms.get(), nullptr);
    });
    CommandSender::setShared(this);
}

TransportServices::~TransportServices()
{
    if (CommandSender::shared() == this)
        CommandSender::setShared(nullptr);
}

bool TransportServices::sendCommand(const CommandRequestInfo& request)
{
    return m_handler->sendCommand(request);
}
