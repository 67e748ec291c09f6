/*
 * Starts and stops one HTTP POST at a time: start() refuses an open call, an unusable address, an
 * https host outside the list or a missing module, in that order, then passes the request to an
 * HttpCall that reports back to this object.
 */
#include "platform/net/UrlConnection.h"

#include <QLoggingCategory>

namespace
{
Q_LOGGING_CATEGORY(lcNet, "halvora.net")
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
    // The call keeps a reference to this object as its listener, so it must fall silent before the
    // object goes.
    cancel();
}

bool UrlConnection::isTrustedHost(const QString& host, const QStringList& trustedHosts)
{
    if (host.isEmpty())
        return false;
    // Whole names are compared, so an entry does not cover its subdomains.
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
    if (isOpen())
        return refuse(QStringLiteral("a call is already open"));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) || url.host().isEmpty())
        return refuse(QStringLiteral("no web-service address"));
    if (scheme == QLatin1String("https")) {
        qCDebug(lcNet) << "Authentication challenge";
        if (!isTrustedHost(url.host(), m_trustedHosts))
            return refuse(QStringLiteral("host not trusted"));
    }
    // Made once and kept for later calls; after a failed load m_call stays empty, so the next
    // start() tries again.
    if (!m_call) {
        QString reason;
        NetModule::Module* module = NetModule::load(&reason);
        if (!module)
            return refuse(QStringLiteral("no network module: ") + reason);
        m_call = module->makeHttpCall(m_credentials, *this);
    }
    return m_call->start(url, headers, body, error);
}

void UrlConnection::cancel()
{
    if (m_call)
        m_call->cancel();
}
