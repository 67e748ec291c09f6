#include "app/TransportServices.h"

#include "platform/telephony/SmsService.h"
#include "platform/telephony/TelephonySettings.h"
#include "transport/HalvoraServiceProxy.h"
#include "transport/IncomingSmsObserver.h"
#include "transport/MessageHandler.h"
#include "ui/flow/AppRouter.h"

namespace
{

// One proxy per web-service send; it reports to the handler once and then goes.
bool startWebCall(ReceivedMessageHandlerProtocol& handler, const MessageHandler::WebCall& call)
{
    auto* proxy = new HalvoraServiceProxy(&handler, call.url, call.senderNumber, call.receiverNumber, call.command);
    QObject::connect(proxy, &HalvoraServiceProxy::stopped, proxy, &QObject::deleteLater);
    proxy->SendSMS(call.message);
    return true;
}

} // namespace

TransportServices::TransportServices(const ApplicationContext& app)
    : m_app(app), m_navigator(app), m_sms(TelephonySettings::fromEnvironment().createService())
{
    m_handler = std::make_unique<MessageHandler>(app, m_navigator, m_sms.get(), &startWebCall);
    m_observer = std::make_unique<IncomingSmsObserver>(app, *m_sms, [this, &app]() -> std::unique_ptr<ReceivedMessageHandlerProtocol> {
        return std::make_unique<MessageHandler>(app, m_navigator, m_sms.get(), &startWebCall);
    });
    if (app.router)
        app.router->setCommandSender(this);
}

TransportServices::~TransportServices()
{
    if (m_app.router && m_app.router->commandSender() == this)
        m_app.router->setCommandSender(nullptr);
}

bool TransportServices::sendCommand(const CommandRequestInfo& request)
{
    return m_handler->sendCommand(request);
}
