#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>

#include "platform/net/TlsCredentials.h"

// What the network module (libhalvora_net.so, on Qt Network) gives the platform: HTTP calls and
// local-socket streams behind interfaces that name no Qt Network type, so that nothing linked into the
// client needs Qt Network and its libraries are loaded only with the module, on first use.
// Everything runs on the thread that made the object; a listener is told nothing after cancel() or
// abort(), and may delete the object from inside a notification only with deleteLater-style care
// (the object's owner, not the call itself).
namespace NetModule
{

using Headers = QList<QPair<QByteArray, QByteArray>>;

class HttpListener
{
public:
    // The answer's status, and the body length it declares (Content-Length), -1 when it declares none.
    virtual void httpResponse(int status, qint64 declaredLength) = 0;
    virtual void httpData(const QByteArray& data) = 0;
    virtual void httpFinished() = 0;
    virtual void httpFailed(const QString& reason) = 0;

protected:
    ~HttpListener() = default;
};

// One HTTP POST, with the rules UrlConnection documents (anchors only, TLS 1.2 or later, the client
// identity when there is one, no redirect followed, no second send behind the caller's back).
class HttpCall
{
public:
    virtual ~HttpCall() = default;
    // False, with the reason in *error and no notification to follow, when it cannot start.
    virtual bool start(const QUrl& url, const Headers& headers, const QByteArray& body, QString* error) = 0;
    virtual void cancel() = 0;
    virtual bool isOpen() const = 0;
};

class StreamListener
{
public:
    virtual void streamReadyRead() = 0;

protected:
    ~StreamListener() = default;
};

// A client end of a local socket (a Unix socket named as QLocalServer names them).
class LocalStream
{
public:
    virtual ~LocalStream() = default;
    // Connects now (a local socket connects as soon as the server listens); false with the reason.
    virtual bool connectTo(const QString& serverName, QString* error) = 0;
    virtual bool isConnected() const = 0;
    // The bytes written (all of them, or fewer on a failure); sent before it returns where the socket allows.
    virtual qint64 write(const QByteArray& bytes) = 0;
    virtual QByteArray readAll() = 0;
    virtual void abort() = 0;
};

class Module
{
public:
    // Null credentials trust no server and offer no identity.
    virtual std::unique_ptr<HttpCall> makeHttpCall(std::shared_ptr<const TlsCredentials> credentials,
                                                   HttpListener& listener) = 0;
    virtual std::unique_ptr<LocalStream> makeLocalStream(StreamListener& listener) = 0;

protected:
    ~Module() = default;
};

// The module's entry; the number is the version of these interfaces.
inline constexpr const char* entryName = "halvora_net_module_v2";

// The loaded module, or null with the reason in *error; loaded on the first call.
Module* load(QString* error = nullptr);

} // namespace NetModule
