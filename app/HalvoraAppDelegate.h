#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "model/ApplicationServices.h"
#include "platform/ui/Window.h"
#include "ui/common/CommandSender.h"

class ObjectContext;
class MessageHandler;
class TransportServices;

// The application's delegate: builds the window and the one navigation stack, chooses the first
// screen by whether the key store holds a key record, hands the application context to the screens
// and the transport it makes, and keeps the window and the transport for the run. It closes the modal
// result screen for that screen and saves the store when the application ends.
class HalvoraAppDelegate : public QObject
{
    Q_OBJECT
public:
    // The services (built by main, or by a test the same way) must outlive the delegate.
    explicit HalvoraAppDelegate(ApplicationServices& services, QObject* parent = nullptr);
    ~HalvoraAppDelegate() override;

    const ApplicationContext& context() const { return m_services.context(); }

    // The launch: window, first screen in a new navigation stack, window shown. Always true. The
    // transport (registerCallback) is made one turn after the window's first paint, so that the first
    // screen waits for none of it; a request sent before then makes it at once.
    bool didFinishLaunching();

    // The first screen's class: the login when any key record exists, else the first-run language
    // screen (also when the key fetch fails).
    QString firstScreenClassName();

    // Closes the modal result screen: the only presented screen, or a chain of two from the root.
    void responseViewControllerDismissed();

    const QVariantMap* englishUIResources() { return context().texts.englishUIResources(); }
    const QVariantMap* farsiUIResources() { return context().texts.farsiUIResources(); }
    const QVariantMap* englishResources() { return context().texts.englishResources(); }
    const QVariantMap* farsiResources() { return context().texts.farsiResources(); }

    // The application-state changes do nothing but the last, which saves the object store.
    void applicationWillResignActive() {}
    void applicationDidEnterBackground() {}
    void applicationWillEnterForeground() {}
    void applicationDidBecomeActive() {}
    void applicationWillTerminate();

    // Saves the object store when it has unsaved changes; true when nothing is left unsaved.
    bool saveContext();
    ObjectContext* managedObjectContext();
    QString applicationDocumentsDirectory();

    Window* window() const { return m_window; }
    // Takes ownership.
    void setWindow(Window* window);

    // Registers the incoming-SMS observer with the telephony notifications: the launch's last step.
    void registerCallback();

    // The shared message handler, made with the SMS service and the observer on first use.
    MessageHandler& messageHandler();

private:
    // The router's sender until the transport, made on the first request, takes over.
    class SenderUntilTransport : public CommandSender
    {
    public:
        explicit SenderUntilTransport(HalvoraAppDelegate& delegate) : m_delegate(delegate) {}
        bool sendCommand(const CommandRequestInfo& request) override;

    private:
        HalvoraAppDelegate& m_delegate;
    };

    ApplicationServices& m_services;
    SenderUntilTransport m_senderUntilTransport{*this};
    QPointer<Window> m_window;
    std::unique_ptr<TransportServices> m_transport;
};
