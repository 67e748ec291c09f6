#include "app/SignalQuit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace
{

// [0] is written by the handler, [1] is read on the main loop.
int signalSockets[2] = {-1, -1};

constexpr int QuitSignals[] = {SIGTERM, SIGINT};
constexpr int NestedLoopRetryMs = 20;

extern "C" void onQuitSignal(int signalNumber)
{
    const int savedErrno = errno;
    // The next one of these ends the client at once, should the quit itself not end.
    struct sigaction fallBack {
    };
    fallBack.sa_handler = SIG_DFL;
    sigemptyset(&fallBack.sa_mask);
    sigaction(signalNumber, &fallBack, nullptr);
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a signal that will quit the client; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &number, 1);
    errno = savedErrno;
}

} // namespace

SignalQuit* SignalQuit::install(QObject* parent)
{
    return new SignalQuit(parent);
}

SignalQuit::SignalQuit(QObject* parent) : QObject(parent)
{
    if (signalSockets[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        qWarning("SIGTERM and SIGINT keep their default action: no socket pair (%s)", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalQuit::readSignal);

    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    for (const int signalNumber : QuitSignals) {
        sigaddset(&quitSignals, signalNumber);
        struct sigaction action {
        };
        action.sa_handler = onQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signalNumber, &action, nullptr);
    }
    pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
}

SignalQuit::~SignalQuit()
{
    // What ends the process after this is no longer the main loop's business.
    for (const int signalNumber : QuitSignals) {
        struct sigaction fallBack {
        };
        fallBack.sa_handler = SIG_DFL;
        sigemptyset(&fallBack.sa_mask);
        sigaction(signalNumber, &fallBack, nullptr);
    }
}

void SignalQuit::readSignal()
{
    unsigned char number = 0;
    while (::read(signalSockets[1], &number, 1) == 1) {
        if (!m_received)
            m_received = number;
    }
    quitWhenDue();
}

void SignalQuit::mainLoopStarts()
{
    // Nothing runs between this and the main loop's start, so the first turn of a loop that runs the
    // timer is the main loop's.
    QTimer::singleShot(0, this, [this] {
        m_mainLoopRunning = true;
        quitWhenDue();
    });
}

void SignalQuit::requestQuit()
{
    m_requested = true;
    quitWhenDue();
}

void SignalQuit::setEndAtOnce(std::function<void()> end)
{
    m_endAtOnce = std::move(end);
    if (m_endAtOnce && m_received)
        QTimer::singleShot(0, this, &SignalQuit::quitWhenDue);
}

void SignalQuit::quitWhenDue()
{
    if (m_received && m_endAtOnce) {
        // Nothing waits to be saved: the wait is not kept.
        const std::function<void()> end = std::exchange(m_endAtOnce, nullptr);
        end();
        return;
    }
    if ((!m_received && !m_requested) || m_quitting || !m_mainLoopRunning)
        return;
    if (QThread::currentThread()->loopLevel() > 1) {
        // A nested loop waits for something; ask again once it may have ended.
        QTimer::singleShot(NestedLoopRetryMs, this, &SignalQuit::quitWhenDue);
        return;
    }
    m_quitting = true;
    QCoreApplication::quit();
}
