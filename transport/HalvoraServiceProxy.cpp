#include "transport/HalvoraServiceProxy.h"

#include "edition/HlvInfo.h"
#include "platform/bundle/Bundle.h"
#include "platform/net/UrlConnection.h"
#include "transport/DirectNotifyCall.h"
#include "transport/NetworkIndicatorController.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

namespace
{
Q_LOGGING_CATEGORY(lcProxy, "halvora.transport.proxy")
}

// One posted call: its connection and its own answer buffer.
struct HalvoraServiceProxy::Call {
    // A child of the proxy; null again once endCall has let go of it.
    UrlConnection* connection = nullptr;
    QByteArray webData;
    bool counted = false; // raised the activity count and has not lowered it yet
};

HalvoraServiceProxy::HalvoraServiceProxy(ReceivedMessageHandlerProtocol* delegate, const QString& url,
                                         const QString& senderNumber, const QString& receiverNumber,
                                         std::uint8_t command, QObject* parent)
    : HalvoraServiceProxy(delegate, url, senderNumber, receiverNumber, command, Options{}, parent)
{
}

HalvoraServiceProxy::HalvoraServiceProxy(ReceivedMessageHandlerProtocol* delegate, const QString& url,
                                         const QString& senderNumber, const QString& receiverNumber,
                                         std::uint8_t command, Options options, QObject* parent)
    : QObject(parent), m_senderNumber(senderNumber), m_receiverNumber(receiverNumber), m_message(QLatin1String("")),
      m_responseDelegate(delegate), m_webServiceIP(url), m_command(command), m_options(std::move(options))
{
    if (!m_options.settings)
        m_options.settings = EditionSettings::forBuild(Bundle());
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the time-out is checked against the clock as well.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HalvoraServiceProxy::onTimer);
}

HalvoraServiceProxy::~HalvoraServiceProxy()
{
    // Ends the open calls without telling the delegate or emitting stopped().
    m_timer.stop();
    for (auto& call : m_calls)
        endCall(call.get());
}

const EditionSettings& HalvoraServiceProxy::settings() const
{
    return *m_options.settings;
}

void HalvoraServiceProxy::SendSMS(const QString& message)
{
    if (m_timerReleased) {
        qCWarning(lcProxy) << "a stopped web-service proxy sends nothing";
        return;
    }
    // Kept in a member because a resend after a time-out builds its request from it again.
    m_message = message;
    startCall();
}

void HalvoraServiceProxy::startCall()
{
    ++m_sendCount;
    const QString host = m_webServiceIP.trimmed();
    const QString address = host.isEmpty() ? QString() : HlvInfo::getFullPathURL(host, settings());
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        failToStart(QStringLiteral("no web-service address"));
        return;
    }
    const DirectNotifyCall request =
        DirectNotifyCall::make(url, settings().webServiceNamespace, m_message, m_senderNumber, m_receiverNumber);
    if (!m_options.credentials && url.scheme() == QLatin1String("https"))
        m_options.credentials = TlsCredentials::fromBundle(Bundle(), settings().clientCertificatePassphrase);

    auto call = std::make_unique<Call>();
    Call* raw = call.get();
    raw->connection = new UrlConnection(m_options.credentials, HlvInfo::GetTrustedhosts(settings()), this);
    connect(raw->connection, &UrlConnection::didReceiveResponse, this,
            [this, raw](int status, qint64 declaredLength) { onResponse(raw, status, declaredLength); });
    connect(raw->connection, &UrlConnection::didReceiveData, this,
            [this, raw](const QByteArray& d) { onData(raw, d); });
    connect(raw->connection, &UrlConnection::didFinishLoading, this, [this, raw] { onFinished(raw); });
    connect(raw->connection, &UrlConnection::didFailWithError, this,
            [this, raw](const QString& r) { onFailed(raw, r); });
    QString reason;
    if (!raw->connection->start(request.url, request.headers, request.body, &reason)) {
        delete raw->connection;
        raw->connection = nullptr;
        failToStart(reason);
        return;
    }
    m_calls.push_back(std::move(call));
    m_deadline = now() + m_options.timeout;
    m_timer.start(m_options.timeout);
    NetworkIndicatorController::startLoad();
    raw->counted = true;
}

void HalvoraServiceProxy::failToStart(const QString& reason)
{
    qCWarning(lcProxy) << "theConnection is NULL";
    recordException(QStringLiteral("theConnection is NULL"), reason);
    // Stops at once, though the report comes later: isStopped() is already true when SendSMS
    // returns. If a resend can't start, this also cancels the first call.
    stop();
    // Reported from the event loop, so the sender's own call returns before its delegate hears of it.
    QTimer::singleShot(0, this, [this] {
        if (m_responseDelegate)
            m_responseDelegate->errorSendingMessage(m_command, ReceivedMessageHandlerProtocol::connectionFailed, false);
        emit stopped();
    });
}

// Keeps just the latest failure, name and reason joined by a blank. Callers record it before they
// inform the delegate, so getException() can be read from there.
void HalvoraServiceProxy::recordException(const QString& name, const QString& reason)
{
    m_exception = name + QLatin1Char(' ') + reason;
    qCWarning(lcProxy).noquote() << "exception is" << name << reason;
}

// May run twice for the same call, as when onFailed is followed by stop(): the null connection and
// the cleared flag make the second run do nothing.
void HalvoraServiceProxy::endCall(Call* call)
{
    if (call->connection) {
        // Disconnected before cancel(), so nothing the cancelling emits can come back into this
        // proxy.
        call->connection->disconnect(this);
        call->connection->cancel();
        // This can run inside a signal of the same connection, so deleting it directly would
        // destroy the sender during its own emission.
        call->connection->deleteLater();
        call->connection = nullptr;
    }
    if (call->counted) {
        call->counted = false;
        NetworkIndicatorController::stopLoad();
    }
}

void HalvoraServiceProxy::stop()
{
    // Set before the calls are ended and never reset, so a proxy serves one send and its resend.
    m_timerReleased = true;
    m_timer.stop();
    for (auto& call : m_calls)
        endCall(call.get());
}

void HalvoraServiceProxy::onResponse(Call* call, int status, qint64 declaredLength)
{
    if (m_timerReleased)
        return;
    if (status < 200 || status > 299) {
        qCInfo(lcProxy) << "web service answered with status" << status;
        stop();
        QPointer<HalvoraServiceProxy> self(this);
        m_responseDelegate->errorSendingMessage(m_command, status, false);
        if (self)
            emit stopped();
        return;
    }
    if (declaredLength > maxAnswerBytes) {
        refuseAnswer();
        return;
    }
    call->webData.clear();
}

void HalvoraServiceProxy::onData(Call* call, const QByteArray& data)
{
    if (m_timerReleased)
        return;
    if (call->webData.size() + data.size() > maxAnswerBytes) {
        refuseAnswer();
        return;
    }
    call->webData.append(data);
}

void HalvoraServiceProxy::refuseAnswer()
{
    qCWarning(lcProxy) << "web-service answer over" << maxAnswerBytes << "bytes refused";
    stop();
    recordException(QStringLiteral("answer too large"), QStringLiteral("over %1 bytes").arg(maxAnswerBytes));
    QPointer<HalvoraServiceProxy> self(this);
    m_responseDelegate->errorSendingMessage(m_command, ReceivedMessageHandlerProtocol::dataInvalid, false);
    if (self)
        emit stopped();
}

void HalvoraServiceProxy::onFinished(Call* call)
{
    if (m_timerReleased)
        return;
    const QByteArray answer = call->webData;
    stop();
    const std::optional<QString> reply = DirectNotifyCall::extractResult(answer);
    QPointer<HalvoraServiceProxy> self(this);
    // The transfer worked but the result tags are missing; the delegate gets the same code as for
    // a lost connection, and getException() tells them apart.
    if (!reply) {
        qCWarning(lcProxy) << "range wrong";
        recordException(QStringLiteral("wrong range"), QStringLiteral("Error in webservice call"));
        m_responseDelegate->errorSendingMessage(m_command, ReceivedMessageHandlerProtocol::connectionFailed, false);
    } else {
        m_responseDelegate->processMsg(*reply, m_receiverNumber, m_command);
    }
    if (self)
        emit stopped();
}

void HalvoraServiceProxy::onFailed(Call* call, const QString& reason)
{
    // Only the failed call is ended here; the stop() below also cancels the other one if a resend
    // is open.
    endCall(call);
    if (m_timerReleased)
        return;
    qCInfo(lcProxy).noquote() << "web-service call failed:" << reason;
    stop();
    recordException(QStringLiteral("connection:didFailWithError"), reason);
    QPointer<HalvoraServiceProxy> self(this);
    m_responseDelegate->errorSendingMessage(m_command, ReceivedMessageHandlerProtocol::connectionFailed, false);
    if (self)
        emit stopped();
}

std::chrono::steady_clock::time_point HalvoraServiceProxy::now() const
{
    return m_options.clock ? m_options.clock() : std::chrono::steady_clock::now();
}

void HalvoraServiceProxy::onTimer()
{
    if (m_timerReleased)
        return;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - now());
    if (left.count() > 0) {
        m_timer.start(left);
        return;
    }
    cancelURLConnection();
}

void HalvoraServiceProxy::cancelURLConnection()
{
    if (m_timerReleased)
        return;
    // The first call stays open beside the second. With the default of 60000 ms, the delegate
    // hears of a time-out after about 120 seconds in this edition and after 60 in the others.
    if (settings().is(Edition::welkarin) && m_sendCount == 1) {
        qCInfo(lcProxy) << "no answer in time; sending once more";
        startCall();
        return;
    }
    qCWarning(lcProxy) << "Connection timeout.";
    stop();
    recordException(QStringLiteral("connection:didFailWithError"), QStringLiteral("Connection timeout."));
    QPointer<HalvoraServiceProxy> self(this);
    // The last argument marks a time-out; the code is the same as for other connection failures.
    m_responseDelegate->errorSendingMessage(m_command, ReceivedMessageHandlerProtocol::connectionFailed, true);
    if (self)
        emit stopped();
}
