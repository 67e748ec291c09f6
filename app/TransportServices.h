#pragma once

#include <memory>

#include "app/AppScreenNavigator.h"
#include "ui/flow/CommandSender.h"

class IncomingSmsObserver;
class MessageHandler;
class SmsService;

// The transport floor as the running client uses it: the SMS service the telephony settings name, the
// one shared message handler (which the router sends through), and the incoming-SMS observer that
// gives each message from the bank a fresh handler. Made once at launch, kept for the run; it hands
// itself to the context's router as the sender of confirmed requests.
class TransportServices : public CommandSender
{
public:
    // The context must outlive the services.
    explicit TransportServices(const ApplicationContext& app);
    ~TransportServices() override;

    bool sendCommand(const CommandRequestInfo& request) override;
    MessageHandler& messageHandler() { return *m_handler; }

private:
    const ApplicationContext& m_app;
    AppScreenNavigator m_navigator;
    std::unique_ptr<SmsService> m_sms;
    std::unique_ptr<MessageHandler> m_handler;
    std::unique_ptr<IncomingSmsObserver> m_observer;
};
