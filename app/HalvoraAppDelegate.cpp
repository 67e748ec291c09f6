/*
 * Builds the window, starts the router with the first screen, and puts off the transport until the
 * window has painted or something needs it earlier. Meanwhile an interim sender sits in the
 * router; making the transport displaces it. Window, router and transport refer to one another, so
 * the order in which they are set up and taken down matters. Store calls pass straight to the
 * shared services.
 */
#include "app/HalvoraAppDelegate.h"

#include <QCoreApplication>
#include <QDebug>

#include "app/AfterFirstPaint.h"
#include "app/TransportServices.h"
#include "model/LaunchChoice.h"
#include "model/RecordStore.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "transport/NetworkIndicatorController.h"
#include "ui/common/AppRouter.h"
#include "ui/common/Navigate.h"
#include "ui/common/ScreenTable.h"
#include "ui/flow/LanguageSelectionViewController.h"

HalvoraAppDelegate::HalvoraAppDelegate(ApplicationServices& services, QObject* parent)
    : QObject(parent), m_services(services)
{
}

HalvoraAppDelegate::~HalvoraAppDelegate()
{
    // The interim sender is a member and goes with the delegate, so the router must not keep it.
    // Once the transport has taken over, its own destructor does the same check for itself.
    if (AppRouter* router = context().router; router && router->commandSender() == &m_senderUntilTransport)
        router->setCommandSender(nullptr);
    NetworkIndicatorController::setVisibilityObserver({});
    // Reset by hand so that the transport and its message handlers are gone before the window is
    // deleted; left to the member's own destruction, it would go after.
    m_transport.reset();
    delete m_window;
}

QString HalvoraAppDelegate::firstScreenClassName()
{
    return LaunchChoice::firstScreen(context()) == LaunchChoice::FirstScreen::Login
               ? QStringLiteral("LoginViewController")
               : QStringLiteral("LanguageSelectionViewController");
}

bool HalvoraAppDelegate::didFinishLaunching()
{
    setWindow(new Window);
    // The window shows the network activity while a call is open. The count may change on any thread;
    // the bars follow on the main thread, with the count as it stands by then.
    NetworkIndicatorController::setVisibilityObserver([](bool) {
        // Queued on the application's thread, and the flag is read when the call runs: if the
        // indicator goes on and off before then, both calls read off and the bars do not flicker.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] { NavigationController::setNetworkActivityShown(NetworkIndicatorController::isIndicatorVisible()); },
            Qt::QueuedConnection);
    });
    // A call opened before the observer was set has notified nobody here, so the present state is
    // taken over once.
    NavigationController::setNetworkActivityShown(NetworkIndicatorController::isIndicatorVisible());
    const QString first = firstScreenClassName();
    // The language screen is made here only; every other first screen comes from the screen table.
    HalvoraViewController* screen = first == QLatin1String("LanguageSelectionViewController")
                                        ? new LanguageSelectionViewController(context())
                                        : ScreenTable::create(first, context());
    if (screen)
        screen->setNavigateDelegate(std::make_shared<Navigate>(context()));
    else
        qWarning().noquote() << "the first screen" << first << "is not part of this build";
    // The run's router keeps this window's stack from here on.
    if (AppRouter* router = context().router) {
        router->start(screen);
    } else {
        qWarning("no router: the window shows no screen");
        delete screen;
    }
    // A transport that exists by now has already made itself the router's sender and must keep
    // that place.
    if (AppRouter* router = context().router; router && !m_transport)
        router->setCommandSender(&m_senderUntilTransport);
    m_window->makeKeyAndVisible();
    // The watcher can live as long as the application, so it holds the delegate weakly and does
    // nothing once that is gone.
    AfterFirstPaint::watch(
        [self = QPointer<HalvoraAppDelegate>(this)](Window*) {
            if (self)
                self->registerCallback();
        },
        m_window);
    return true;
}

bool HalvoraAppDelegate::SenderUntilTransport::sendCommand(const CommandRequestInfo& request)
{
    // Making the transport puts it into the router as sender, so later requests go there directly.
    // This one has already arrived here and is passed on by hand.
    m_delegate.messageHandler();
    return m_delegate.m_transport->sendCommand(request);
}

void HalvoraAppDelegate::registerCallback()
{
    // The SMS observer is made along with the transport, so asking for the handler is the whole
    // registration; repeating it changes nothing.
    messageHandler();
}

MessageHandler& HalvoraAppDelegate::messageHandler()
{
    if (!m_transport)
        m_transport = std::make_unique<TransportServices>(context());
    return m_transport->messageHandler();
}

void HalvoraAppDelegate::responseViewControllerDismissed()
{
    if (!m_window || !m_window->rootViewController())
        return;
    ViewController* deepest = m_window->rootViewController()->presentedViewController();
    if (!deepest)
        return;
    int further = 0;
    while (ViewController* next = deepest->presentedViewController()) {
        deepest = next;
        ++further;
    }
    ViewController* reached = deepest;
    // With one presented screen, that screen itself is told to dismiss. In a longer chain the call
    // goes to the controller two levels above the deepest: for root, A, B it climbs from B over A
    // to the root; for root, A, B, C it stops at A.
    if (further > 0) {
        for (int step = 0; step < 2 && reached->presentingViewController(); ++step)
            reached = reached->presentingViewController();
    }
    reached->dismissViewController(true);
}

void HalvoraAppDelegate::applicationWillTerminate()
{
    // A failed save has already gone to the store's failure handler; there is nothing left to try.
    if (!saveContext())
        qWarning("the store could not be saved at the end");
}

bool HalvoraAppDelegate::saveContext()
{
    return m_services.store().saveContext();
}

ObjectContext* HalvoraAppDelegate::managedObjectContext()
{
    return m_services.store().managedObjectContext();
}

QString HalvoraAppDelegate::applicationDocumentsDirectory()
{
    return m_services.store().applicationDocumentsDirectory();
}

void HalvoraAppDelegate::setWindow(Window* window)
{
    // Setting the same window again must stop here, or the delete below would destroy the window
    // about to be kept.
    if (m_window == window)
        return;
    delete m_window;
    m_window = window;
    if (AppRouter* router = context().router)
        router->attach(window);
}
