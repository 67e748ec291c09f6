#include "platform/net/UrlConnection.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <algorithm>
#include <cstring>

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
} // namespace

UrlConnection::UrlConnection(std::shared_ptr<const TlsCredentials> credentials, QStringList trustedHosts,
                             QObject* parent)
    : QObject(parent), m_credentials(std::move(credentials)), m_trustedHosts(std::move(trustedHosts))
{
    if (!m_credentials)
        m_credentials = std::make_shared<TlsCredentials>();
}

UrlConnection::~UrlConnection()
{
    cancel();
}

bool UrlConnection::isTrustedHost(const QString& host, const QStringList& trustedHosts)
{
    if (host.isEmpty())
        return false;
    for (const QString& trusted : trustedHosts) {
        if (!trusted.isEmpty() && host.compare(trusted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool UrlConnection::start(const QUrl& url, const Headers& headers, const QByteArray& body, QString* error)
{
    auto refuse = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (m_reply)
        return refuse(QStringLiteral("a call is already open"));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) || url.host().isEmpty())
        return refuse(QStringLiteral("no web-service address"));
    if (scheme == QLatin1String("https")) {
        qCDebug(lcNet) << "Authentication challenge";
        if (!isTrustedHost(url.host(), m_trustedHosts))
            return refuse(QStringLiteral("host not trusted"));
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
    if (scheme == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Setting the list replaces the system's store and stops Qt loading it on demand.
        tls.setCaCertificates(m_credentials->anchors);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        if (m_credentials->hasClientIdentity()) {
            QList<QSslCertificate> chain{m_credentials->clientCertificate};
            chain += m_credentials->clientChain;
            tls.setLocalCertificateChain(chain);
            tls.setPrivateKey(m_credentials->clientKey);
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
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &UrlConnection::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &UrlConnection::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &UrlConnection::onFinished);
    return true;
}

void UrlConnection::cancel()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    close();
}

void UrlConnection::close()
{
    if (m_reply)
        m_reply->deleteLater();
    m_reply = nullptr;
    if (m_manager)
        m_manager->deleteLater();
    m_manager = nullptr;
}

void UrlConnection::onMetaData()
{
    if (m_responseReported || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    m_responseReported = true;
    emit didReceiveResponse(status.toInt());
}

void UrlConnection::onReadyRead()
{
    if (!m_reply)
        return;
    onMetaData();
    if (!m_reply)
        return; // cancelled by a receiver of the status
    const QByteArray data = m_reply->readAll();
    if (!data.isEmpty())
        emit didReceiveData(data);
}

void UrlConnection::onFinished()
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
        emit didFailWithError(reason);
        return;
    }
    onReadyRead();
    if (m_reply != reply)
        return; // cancelled by a receiver of the data
    reply->disconnect(this);
    close();
    emit didFinishLoading();
}
