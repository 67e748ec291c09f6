#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/AppScreenNavigator.h"
#include "platform/telephony/TelephonySettings.h"
#include "ui/common/CommandSender.h"

class IncomingSmsObserver;
class MessageHandler;
class SmsService;
struct TlsCredentials;

// The transport floor as the running client uses it: the SMS service the telephony settings name, the
// one shared message handler (which the router sends through), and the incoming-SMS observer that
// gives each message from the bank a fresh handler. Made once at launch, kept for the run; it hands
// itself to the context's router as the sender of confirmed requests.
//
// Web-service calls are made under the context's edition settings (addresses, trusted hosts, the client
// certificate's passphrase) with the certificates of the context's bundle, read at the first https
// call and kept for the run: a deployment that replaces them restarts the client.
class TransportServices : public CommandSender
{
public:
    // Reads the web service's trust anchors and client certificate.
    using CredentialsReader = std::function<std::shared_ptr<const TlsCredentials>()>;

    // What the program takes from its environment; tests pass their own.
    struct Options {
        TelephonySettings telephony = TelephonySettings::fromEnvironment();
        std::chrono::milliseconds webServiceTimeout{60000};
        CredentialsReader readCredentials = {}; // null: from the context's bundle
    };

    // The context must outlive the services.
    explicit TransportServices(const ApplicationContext& app);
    TransportServices(const ApplicationContext& app, Options options);
    ~TransportServices() override;

    bool sendCommand(const CommandRequestInfo& request) override;
    MessageHandler& messageHandler() { return *m_handler; }
    SmsService& smsService() { return *m_sms; }

private:
    std::unique_ptr<MessageHandler> makeHandler();
    std::shared_ptr<const TlsCredentials> credentials();

    const ApplicationContext& m_app;
    Options m_options;
    AppScreenNavigator m_navigator;
    std::unique_ptr<SmsService> m_sms;
    std::unique_ptr<MessageHandler> m_handler;
    std::unique_ptr<IncomingSmsObserver> m_observer;
    std::shared_ptr<const TlsCredentials> m_credentials; // read once, at the first https call
};
