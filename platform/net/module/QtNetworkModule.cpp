// The network module: Qt Network behind the interfaces of platform/net/NetModule.h. Built as
// libhalvora_net.so and loaded by the client on first use; nothing else links Qt Network.
#include "platform/net/NetModule.h"

#include <QLocalSocket>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace
{
Q_LOGGING_CATEGORY(lcNet, "halvora.net")

// The posted body, readable once. Qt Network sends a request again on its own when a connection closes
// before any answer; a bank command must never be posted twice behind the caller's back, so the body
// cannot be rewound, unbuffered, and such a second send fails instead.
class OneShotBody : public QIODevice
{
public:
    OneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), m_data(std::move(data)) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 n = std::min(max, static_cast<qint64>(m_data.size()) - m_pos);
        std::memcpy(out, m_data.constData() + m_pos, static_cast<size_t>(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

// Errors below this value are failures of the connection itself; above it, QNetworkReply only names
// an HTTP status that came with a complete answer.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ContentReSendError;
}

QList<QSslCertificate> certificates(const QList<QByteArray>& ders)
{
    QList<QSslCertificate> result;
    for (const QByteArray& der : ders) {
        QSslCertificate certificate(der, QSsl::Der);
        if (!certificate.isNull())
            result.append(certificate);
    }
    return result;
}

QSsl::KeyAlgorithm algorithmOf(TlsKeyKind kind)
{
    switch (kind) {
    case TlsKeyKind::ec:
        return QSsl::Ec;
    case TlsKeyKind::dsa:
        return QSsl::Dsa;
    case TlsKeyKind::rsa:
        break;
    }
    return QSsl::Rsa;
}

// The credentials as Qt's TLS objects, made once for each set of credentials (the client keeps one set
// for its run) rather than decoded again for every call.
struct QtCredentials {
    QList<QSslCertificate> anchors;
    QList<QSslCertificate> localChain; // empty: no client identity
    QSslKey privateKey;

    static QtCredentials of(const std::shared_ptr<const TlsCredentials>& credentials)
    {
        // Never destroyed: Qt's TLS backend may be gone by the time static objects are.
        struct Cache {
            std::mutex lock;
            std::weak_ptr<const TlsCredentials> madeFor;
            QtCredentials made;
        };
        static Cache* const cache = new Cache;
        const std::lock_guard<std::mutex> guard(cache->lock);
        std::weak_ptr<const TlsCredentials>& madeFor = cache->madeFor;
        QtCredentials& made = cache->made;
        const bool same =
            !madeFor.expired() && !madeFor.owner_before(credentials) && !credentials.owner_before(madeFor);
        if (same)
            return made;
        QtCredentials result;
        if (credentials) {
            result.anchors = certificates(credentials->anchors);
            if (credentials->hasClientIdentity()) {
                result.localChain = {QSslCertificate(credentials->clientCertificate, QSsl::Der)};
                result.localChain += certificates(credentials->clientChain);
                result.privateKey = QSslKey(credentials->clientKey, algorithmOf(credentials->clientKeyKind), QSsl::Pem,
                                            QSsl::PrivateKey);
            }
        }
        madeFor = credentials;
        made = result; // the objects of credentials that are gone go with it
        return result;
    }
};

class QtHttpCall final : public QObject, public NetModule::HttpCall
{
public:
    QtHttpCall(std::shared_ptr<const TlsCredentials> credentials, NetModule::HttpListener& listener)
        : m_credentials(std::move(credentials)), m_listener(listener)
    {
    }
    ~QtHttpCall() override { cancel(); }

    bool start(const QUrl& url, const NetModule::Headers& headers, const QByteArray& body, QString* error) override
    {
        if (m_reply) {
            if (error)
                *error = QStringLiteral("a call is already open");
            return false;
        }
        QNetworkRequest request(url);
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        // The body is not buffered, so its length must be known before it is sent.
        if (!request.hasRawHeader("Content-Length"))
            request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
            const QtCredentials credentials = QtCredentials::of(m_credentials);
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            // Setting the list replaces the system's store and stops Qt loading it on demand.
            tls.setCaCertificates(credentials.anchors);
            tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
            tls.setProtocol(QSsl::TlsV1_2OrLater);
            if (!credentials.localChain.isEmpty()) {
                tls.setLocalCertificateChain(credentials.localChain);
                tls.setPrivateKey(credentials.privateKey);
            }
            request.setSslConfiguration(tls);
        }

        // One manager per call: nothing (connection, TLS session, cookie) is shared between calls, and
        // cancelling one never touches another.
        m_manager = new QNetworkAccessManager(this);
        m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        m_manager->setStrictTransportSecurityEnabled(false);
        m_responseReported = false;
        m_reply = m_manager->post(request, new OneShotBody(body, m_manager));
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &QtHttpCall::onMetaData);
        connect(m_reply, &QNetworkReply::readyRead, this, &QtHttpCall::onReadyRead);
        connect(m_reply, &QNetworkReply::finished, this, &QtHttpCall::onFinished);
        return true;
    }

    void cancel() override
    {
        if (!m_reply)
            return;
        // Deleting the reply (and its manager) stops its transfer. It is not aborted: the events Qt's
        // HTTP thread has queued for it by then (an error status's error among them) would then give
        // it a second error, which Qt warns about.
        m_reply->disconnect(this);
        close();
    }

    bool isOpen() const override { return m_reply != nullptr; }

private:
    void close()
    {
        if (m_reply)
            m_reply->deleteLater();
        m_reply = nullptr;
        if (m_manager)
            m_manager->deleteLater();
        m_manager = nullptr;
    }

    // Each notification is the last use of this object in its step: the listener may cancel the call
    // or have its owner go.
    void onMetaData()
    {
        if (m_responseReported || !m_reply)
            return;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        m_responseReported = true;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_listener.httpResponse(status.toInt(), length.isValid() ? length.toLongLong() : -1);
    }

    void onReadyRead()
    {
        if (!m_reply)
            return;
        QPointer<QtHttpCall> self(this);
        onMetaData();
        if (!self || !m_reply)
            return; // cancelled by the listener of the status
        const QByteArray data = m_reply->readAll();
        if (!data.isEmpty())
            m_listener.httpData(data);
    }

    void onFinished()
    {
        QPointer<QNetworkReply> reply = m_reply;
        if (!reply)
            return;
        const QNetworkReply::NetworkError error = reply->error();
        if (isTransportError(error) || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
            const QString reason = reply->errorString();
            reply->disconnect(this);
            close();
            qCInfo(lcNet) << "web-service call failed:" << error;
            m_listener.httpFailed(reason);
            return;
        }
        QPointer<QtHttpCall> self(this);
        onReadyRead();
        if (!self || m_reply != reply)
            return; // cancelled by the listener of the data
        reply->disconnect(this);
        close();
        m_listener.httpFinished();
    }

    std::shared_ptr<const TlsCredentials> m_credentials;
    NetModule::HttpListener& m_listener;
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_responseReported = false;
};

class QtLocalStream final : public QObject, public NetModule::LocalStream
{
public:
    explicit QtLocalStream(NetModule::StreamListener& listener) : m_listener(listener) {}

    bool connectTo(const QString& serverName, QString* error) override
    {
        if (m_socket) {
            m_socket->disconnect(this);
            m_socket->deleteLater();
        }
        m_socket = new QLocalSocket(this);
        connect(m_socket, &QLocalSocket::readyRead, this, [this] { m_listener.streamReadyRead(); });
        m_socket->connectToServer(serverName);
        // A local socket connects in the kernel as soon as the server listens; this does not wait on a peer.
        if (!m_socket->waitForConnected(0) && m_socket->state() != QLocalSocket::ConnectedState) {
            if (error)
                *error = m_socket->errorString();
            return false;
        }
        return true;
    }

    bool isConnected() const override { return m_socket && m_socket->state() == QLocalSocket::ConnectedState; }

    qint64 write(const QByteArray& bytes) override
    {
        if (!m_socket)
            return -1;
        const qint64 written = m_socket->write(bytes);
        m_socket->flush();
        return written;
    }

    QByteArray readAll() override { return m_socket ? m_socket->readAll() : QByteArray(); }

    void abort() override
    {
        if (m_socket)
            m_socket->abort();
    }

private:
    NetModule::StreamListener& m_listener;
    QPointer<QLocalSocket> m_socket;
};

class QtNetworkModule final : public NetModule::Module
{
public:
    std::unique_ptr<NetModule::HttpCall> makeHttpCall(std::shared_ptr<const TlsCredentials> credentials,
                                                      NetModule::HttpListener& listener) override
    {
        return std::make_unique<QtHttpCall>(std::move(credentials), listener);
    }
    std::unique_ptr<NetModule::LocalStream> makeLocalStream(NetModule::StreamListener& listener) override
    {
        return std::make_unique<QtLocalStream>(listener);
    }
};
} // namespace

extern "C" Q_DECL_EXPORT NetModule::Module* halvora_net_module_v2()
{
    static QtNetworkModule module;
    return &module;
}
