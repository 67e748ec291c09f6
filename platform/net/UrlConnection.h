#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "platform/net/NetModule.h"
#include "platform/net/TlsCredentials.h"

// One HTTP POST to a web service, on Qt Network (in the network module, loaded by the first call), with the events a
// delegate needs: the answer's status, its body as it arrives, the end of the answer, or a failure. Over https the
// server's chain must end in one of the credentials' anchors (nothing else is trusted), its certificate must name the
// host, and the host must be on the trusted-host list, checked before any connection is made. The
// client identity, when there is one, answers the server's certificate request. Redirects are never
// followed: a 3xx answer is reported like any other status. Events arrive on the thread that owns the
// connection; none arrives after cancel(). A network module that cannot be found or loaded fails
// start() with the reason, as a connection that cannot start does.
class UrlConnection : public QObject, private NetModule::HttpListener
{
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    UrlConnection(std::shared_ptr<const TlsCredentials> credentials, QStringList trustedHosts,
                  QObject* parent = nullptr);
    ~UrlConnection() override;

    // Starts the POST (headers are sent in the given order). False, with the reason in *error and no
    // event to follow, when it cannot start: an address that is not http or https with a host, an
    // https host outside the trusted-host list, or no network module.
    bool start(const QUrl& url, const Headers& headers, const QByteArray& body, QString* error = nullptr);
    // Stops the call; no event follows. Does nothing when the call is not open.
    void cancel();
    bool isOpen() const { return m_call && m_call->isOpen(); }

    static bool isTrustedHost(const QString& host, const QStringList& trustedHosts);

signals:
    // Once per answer, before its data: the HTTP status and the body length the answer declares
    // (-1: none declared; the body then ends with the connection).
    void didReceiveResponse(int status, qint64 declaredLength);
    void didReceiveData(const QByteArray& data);
    // The answer is complete.
    void didFinishLoading();
    // No answer: refused or broken connection, refused server chain or host name, TLS failure.
    void didFailWithError(const QString& reason);

private:
    void httpResponse(int status, qint64 declaredLength) override { emit didReceiveResponse(status, declaredLength); }
    void httpData(const QByteArray& data) override { emit didReceiveData(data); }
    void httpFinished() override { emit didFinishLoading(); }
    void httpFailed(const QString& reason) override { emit didFailWithError(reason); }

    std::shared_ptr<const TlsCredentials> m_credentials;
    QStringList m_trustedHosts;
    std::unique_ptr<NetModule::HttpCall> m_call;
};
