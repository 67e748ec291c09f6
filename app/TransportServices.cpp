#include "app/TransportServices.h"

#include "platform/net/TlsCredentials.h"
#include "platform/telephony/SmsService.h"
#include "transport/HalvoraServiceProxy.h"
#include "transport/IncomingSmsObserver.h"
#include "transport/MessageHandler.h"
#include "ui/common/AppRouter.h"

TransportServices::TransportServices(const ApplicationContext& app) : TransportServices(app, Options{}) {}

TransportServices::TransportServices(const ApplicationContext& app, Options options)
    : m_app(app), m_options(std::move(options)), m_navigator(app), m_sms(m_options.telephony.createService())
{
    m_handler = makeHandler();
    m_observer = std::make_unique<IncomingSmsObserver>(
        app, *m_sms, [this]() -> std::unique_ptr<ReceivedMessageHandlerProtocol> { return makeHandler(); });
    // Comes last because sendCommand() dereferences m_handler, which must exist by then.
    if (app.router)
        app.router->setCommandSender(this);
}

TransportServices::~TransportServices()
{
    // Another sender may have been set since, and that one must stay.
    if (m_app.router && m_app.router->commandSender() == this)
        m_app.router->setCommandSender(nullptr);
}

std::unique_ptr<MessageHandler> TransportServices::makeHandler()
{
    // One proxy per web-service send; it reports to the handler once and then goes. The handler owns
    // it meanwhile: a handler that goes first (the services ending) ends its calls with it, so no
    // answer arriving later reaches a handler, or a navigator, that is gone.
    auto startWebCall = [this](ReceivedMessageHandlerProtocol& handler, const MessageHandler::WebCall& call) {
        HalvoraServiceProxy::Options proxyOptions;
        proxyOptions.timeout = m_options.webServiceTimeout;
        proxyOptions.settings = m_app.settings;
        if (m_app.settings.urlScheme == QLatin1String("https"))
            proxyOptions.credentials = credentials();
        auto* proxy = new HalvoraServiceProxy(&handler, call.url, call.senderNumber, call.receiverNumber, call.command,
                                              std::move(proxyOptions), dynamic_cast<QObject*>(&handler));
        QObject::connect(proxy, &HalvoraServiceProxy::stopped, proxy, &QObject::deleteLater);
        proxy->SendSMS(call.message);
        return true;
    };
    return std::make_unique<MessageHandler>(m_app, m_navigator, m_sms.get(), startWebCall);
}

std::shared_ptr<const TlsCredentials> TransportServices::credentials()
{
    if (!m_credentials) {
        m_credentials = m_options.readCredentials
                            ? m_options.readCredentials()
                            : TlsCredentials::fromBundle(m_app.bundle, m_app.settings.clientCertificatePassphrase);
        // One that cannot be read stays so for the run: every https call is then refused.
        if (!m_credentials)
            m_credentials = std::make_shared<const TlsCredentials>();
    }
    return m_credentials;
}

bool TransportServices::sendCommand(const CommandRequestInfo& request)
{
    return m_handler->sendCommand(request);
}
