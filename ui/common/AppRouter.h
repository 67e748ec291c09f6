#pragma once

#include <QPointer>
#include <QString>

class CommandSender;
class NavigationController;
class ViewController;
class Window;
struct Transition;

// The run's one router: it keeps the window's navigation stack and is the only place that moves it.
// Every screen's Navigate and the transport floor's navigator (app/AppScreenNavigator) forward their
// moves here; nothing else looks the stack up. The application context carries it (its `router`), so
// whatever makes screens with the context reaches the same stack. It also holds the command sender the
// routers hand confirmed requests to.
//
// Language rule of every move: in English the stack plays its platform animation; in Persian an
// animated move plays the router's own transition (forward from the left, back from the right) and the
// stack's own animation is off, so the motion runs against the left-to-right default.
class AppRouter
{
public:
    AppRouter();
    ~AppRouter();
    AppRouter(const AppRouter&) = delete;
    AppRouter& operator=(const AppRouter&) = delete;

    // The window whose stack this router keeps (the delegate's, or a test's); it is not owned and may
    // go away first. Null detaches.
    void attach(Window* window);
    Window* window() const;
    // The navigation controller that is the window's root, or null.
    NavigationController* stack() const;

    // The launch: a new stack whose root is `first` (no transition) becomes the window's root. False
    // without a window.
    bool start(ViewController* first);
    // Pushes a screen onto the stack with the bar shown. False (and nothing done) without a stack; the
    // caller keeps the screen then.
    bool push(ViewController* screen, bool english);
    // A new stack whose only screen is `screen` becomes the window's root. False without a window.
    bool replaceStack(ViewController* screen, bool english);
    // Back to the lowest screen of exactly that class on the stack, or to its root when there is none.
    void popTo(const QString& className, bool animated, bool english);
    void pop(bool english);

    // The transport's moves: a screen pushed with the bar hidden, moving in from the top; a screen
    // presented modally over whatever is presented already. False without a stack.
    bool pushFromTop(ViewController* screen);
    bool present(ViewController* screen);

    // The router's transitions: Persian forward and back moves, and the transport's move in from the top.
    static Transition forwardTransition();
    static Transition backwardTransition();
    static Transition fromTopTransition();

    // Where confirmed requests go (the run's message handler); null when none is handed over.
    CommandSender* commandSender() const { return m_sender; }
    void setCommandSender(CommandSender* sender) { m_sender = sender; }

private:
    QPointer<Window> m_window;
    CommandSender* m_sender = nullptr;
};
