#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "edition/BundleResourceSource.h"
#include "platform/ui/Window.h"

class ObjectContext;
class MessageHandler;
class TransportServices;

// The application's delegate: builds the window and the one navigation stack, chooses the first
// screen by whether the key store holds a key record, and holds the long-lived objects (the object
// store, the four dictionaries, the window), each made on first use and kept for the run. It closes
// the modal result screen for that screen and saves the store when the application ends.
class HalvoraAppDelegate : public QObject
{
    Q_OBJECT
public:
    // The edition's dictionaries become the text lookup's source for the delegate's life.
    explicit HalvoraAppDelegate(QObject* parent = nullptr);
    ~HalvoraAppDelegate() override;

    // The delegate of the running application (what the platform's shared application object gives).
    static HalvoraAppDelegate* shared();

    // The launch: window, first screen in a new navigation stack, window shown. Always true.
    bool didFinishLaunching();

    // The first screen's class: the login when any key record exists, else the first-run language
    // screen (also when the key fetch fails).
    static QString firstScreenClassName();

    // Closes the modal result screen: the only presented screen, or a chain of two from the root.
    void responseViewControllerDismissed();

    const QVariantMap* englishUIResources() { return m_resources.englishUIResources(); }
    const QVariantMap* farsiUIResources() { return m_resources.farsiUIResources(); }
    const QVariantMap* englishResources() { return m_resources.englishResources(); }
    const QVariantMap* farsiResources() { return m_resources.farsiResources(); }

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
    BundleResourceSource m_resources;
    QPointer<Window> m_window;
    std::unique_ptr<TransportServices> m_transport;
};
