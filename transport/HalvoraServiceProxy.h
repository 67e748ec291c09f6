#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "edition/EditionSettings.h"
#include "platform/net/TlsCredentials.h"
#include "transport/ReceivedMessageHandlerProtocol.h"

class UrlConnection;

// One web-service send: posts the command message as a DirectNotify call to the bank's notification
// service, guards it with a time-out, and reports exactly once to its delegate: the reply message
// (processMsg with the receiver number and the command), or the failure (errorSendingMessage with the
// command and 0, the time-out flag, or the HTTP status outside 200-299). After that report the proxy
// is stopped: it cancels whatever call is still open and ignores every later event.
//
// An answer over maxAnswerBytes is refused as invalid data (dataInvalid) as soon as its declared length
// or its bytes so far show it, and is never read further.
//
// In the welkarin edition the first time-out sends the message once more instead of reporting; each
// call keeps its own answer, the first to finish is the one reported, and the other is cancelled.
//
// Lifetime: the owner keeps the proxy until stopped() and then deletes it (deleteLater); it must not be
// deleted from inside the delegate's calls. Deleting an open proxy cancels its calls without a report.
class HalvoraServiceProxy : public QObject
{
    Q_OBJECT
public:
    // The largest answer body taken, the bound an SMS frame has.
    static constexpr qsizetype maxAnswerBytes = 64 * 1024;

    // Seams for tests and the benchmark; the program uses the defaults.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    struct Options {
        std::chrono::milliseconds timeout{60000};
        std::optional<EditionSettings> settings;           // nothing: the build's settings
        std::shared_ptr<const TlsCredentials> credentials; // null: from the bundle with the settings' passphrase
        Clock clock = {};                                  // null: the steady clock
    };

    // The delegate is not owned and must outlive the proxy. The address is the web-service host (name or
    // IPv4 address, optionally with a port) from the settings record.
    HalvoraServiceProxy(ReceivedMessageHandlerProtocol* delegate, const QString& url, const QString& senderNumber,
                        const QString& receiverNumber, std::uint8_t command, QObject* parent = nullptr);
    HalvoraServiceProxy(ReceivedMessageHandlerProtocol* delegate, const QString& url, const QString& senderNumber,
                        const QString& receiverNumber, std::uint8_t command, Options options,
                        QObject* parent = nullptr);
    ~HalvoraServiceProxy() override;

    // The failure recorded while starting the call, on a time-out or on a connection failure.
    std::optional<QString> getException() const { return m_exception; }

    // Starts the call. One that cannot start (no address for the edition and scheme, an empty host, a
    // host outside the trusted-host list) is recorded and reported as connectionFailed one turn of the
    // event loop later, never from inside this call. A stopped proxy starts nothing.
    void SendSMS(const QString& message);

    // The time-out's action: resend (welkarin, first time) or report the time-out. Nothing once stopped.
    // The timer calls it only once the clock has reached the time-out: a timer may fire early.
    void cancelURLConnection();

    bool isStopped() const { return m_timerReleased; }
    int sendCount() const { return m_sendCount; }
    QString message() const { return m_message; }

signals:
    // Emitted once, right after the one report to the delegate.
    void stopped();

private:
    struct Call;

    const EditionSettings& settings() const;
    void startCall();
    void onTimer();
    std::chrono::steady_clock::time_point now() const;
    void failToStart(const QString& reason);
    void onResponse(Call* call, int status, qint64 declaredLength);
    void refuseAnswer();
    void onData(Call* call, const QByteArray& data);
    void onFinished(Call* call);
    void onFailed(Call* call, const QString& reason);
    void endCall(Call* call);
    void stop();
    void recordException(const QString& name, const QString& reason);

    QString m_senderNumber;
    QString m_receiverNumber;
    QString m_message;
    ReceivedMessageHandlerProtocol* m_responseDelegate;
    std::optional<QString> m_exception;
    QString m_webServiceIP;
    std::uint8_t m_command;
    QTimer m_timer;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_timerReleased = false;
    int m_sendCount = 0;
    Options m_options;
    std::vector<std::unique_ptr<Call>> m_calls;
};
