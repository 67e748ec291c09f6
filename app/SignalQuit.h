#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM and SIGINT end the client through its normal quit path (QCoreApplication::quit(), so
// aboutToQuit saves the store as on any other quit) instead of killing it with changes unsaved.
//
// The signal handler only writes the signal's number to one end of a socket pair (the one thing a
// handler may safely do); a notifier on the other end quits the main loop. Only the main loop itself
// is quit: a signal that comes while the client is still launching, or while a nested loop runs (a
// keychain read waits in one, a store failure's message too), is kept until the main loop runs on its
// own again, since a quit there would cut that wait short and be lost before the main loop starts. A
// second signal while the first one's quit is under way ends the client at once (the handler puts the
// default action back after the first).
//
// Both signals are unblocked for the calling thread when installed: a client started with them
// blocked or ignored (a mask and dispositions inherited from whatever started it) still hears them.
class SignalQuit : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers for the run; the object lives as long as `parent` (the application).
    static SignalQuit* install(QObject* parent);
    ~SignalQuit() override;

    // To be called just before the main loop starts: from its first turn on, a signal quits it.
    void mainLoopStarts();

    // Quits the main loop on the same terms as a signal does (once it runs on its own); for the
    // client's own early exits (the first-paint exit).
    void requestQuit();

    // The signal that started the quit, or 0.
    int received() const { return m_received; }

    // While set, a signal calls `end` at once, whatever loop is waiting and also before the main loop
    // runs: for a wait that holds nothing to save (the store-failure message, after which the client
    // ends anyway). A signal already kept calls it on the next turn of the running loop. An empty
    // function goes back to the quit through the main loop.
    void setEndAtOnce(std::function<void()> end);

private:
    explicit SignalQuit(QObject* parent);
    void readSignal();
    void quitWhenDue();

    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
    bool m_requested = false;
    bool m_mainLoopRunning = false;
    bool m_quitting = false;
    std::function<void()> m_endAtOnce;
};
