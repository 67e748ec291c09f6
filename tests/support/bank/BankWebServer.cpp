/*
 * Plays the bank's web service on the loopback address, over plain HTTP or TLS, and lets a test
 * choose how each call is answered. Bytes gather in a Connection until a whole request is there;
 * it is then parsed, recorded and announced by a signal. The next scripted answer decides whether
 * the reply goes out now, later or when released, and a plain 200 answer asks the handler for its
 * text. All of this runs on the event loop through socket signals and timers, which share the
 * Connection objects by raw pointer. A connection serves one request and is then closed.
 */
#include "tests/support/bank/BankWebServer.h"

#include "tests/support/bank/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{
// Limits on what one client can make the server buffer; a connection that goes over either is
// aborted without a reply.
constexpr qsizetype maxHeaderBytes = 64 * 1024;
constexpr qsizetype maxBodyBytes = 1024 * 1024;
const QString soapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Counts TCP connections as they arrive, before any TLS, so a test can tell "never connected" from
// "connected and refused".
template <typename Base> class CountingServer : public Base
{
public:
    using Base::Base;
    // Also counts connections whose TLS handshake fails later, which never reach onPending().
    int accepted = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        ++accepted;
        Base::incomingConnection(descriptor);
    }
};
using CountingSslServer = CountingServer<QSslServer>;
using CountingTcpServer = CountingServer<QTcpServer>;

// An empty dir means the test certificates' own folder. A file that cannot be opened gives empty
// bytes, which become a null certificate or key and make listen() return false.
QByteArray readFile(const QString& dir, const QString& name)
{
    QFile file(dir.isEmpty() ? TestCertificates::path(name) : QDir(dir).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 407:
        return "Proxy Authentication Required";
    case 408:
        return "Request Timeout";
    case 418:
        return "I'm a teapot";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}

// The three values of a DirectNotify body, read by a real XML parser (which also decodes entities).
void readSoap(BankWebServer::Request& request)
{
    // The flags only ever go from false to true, so each level is looked for once the one around
    // it has been seen. The three values may come in any order inside the call. A parse error ends
    // the loop, because atEnd() is then true, and the values read so far are kept.
    QXmlStreamReader xml(request.body);
    bool inEnvelope = false, inBody = false, inCall = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (!inEnvelope && name == u"Envelope" && xml.namespaceUri() == soapNs) {
            inEnvelope = true;
        } else if (inEnvelope && !inBody && name == u"Body" && xml.namespaceUri() == soapNs) {
            inBody = true;
        } else if (inBody && !inCall && name == u"DirectNotify") {
            inCall = true;
            request.serviceNamespace = xml.namespaceUri().toString();
        } else if (inCall && name == u"messageBody") {
            request.messageBody = xml.readElementText();
        } else if (inCall && name == u"senderNumber") {
            request.senderNumber = xml.readElementText();
        } else if (inCall && name == u"receiverNumber") {
            request.receiverNumber = xml.readElementText();
        }
    }
    // A body that is valid XML but has no DirectNotify call counts as not well formed too, as does
    // an empty body.
    request.soapWellFormed = inCall && !xml.hasError();
}
} // namespace

// One client connection, from accept to close. Entries are not erased when the socket goes, so the
// pointers held by lambdas and timers stay valid and fillerBytesSent() still answers after the
// close; the QPointer turns null once the socket is deleted.
struct BankWebServer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    int requestIndex = -1; // set once a whole request is read
    bool answered = false;
    bool held = false;
    Answer heldAnswer;
    qint64 fillerLeft = 0; // filler bytes still to write
    qint64 fillerSent = 0;
};

QByteArray BankWebServer::Request::header(const QByteArray& name) const
{
    // The first header of that name wins; a missing one gives a null array.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

BankWebServer::BankWebServer(Options options, QObject* parent) : QObject(parent), m_options(options) {}

BankWebServer::~BankWebServer()
{
    // The sockets belong to the server object and are destroyed after the Connection entries.
    // Without this, a socket closing during teardown could call a lambda whose entry is already
    // freed.
    for (auto& connection : m_connections) {
        if (connection->socket)
            connection->socket->disconnect(this);
    }
}

bool BankWebServer::listen(quint16 port)
{
    if (m_options.https) {
        const char* stem = m_options.identity == Identity::rogue       ? "rogue-server"
                           : m_options.identity == Identity::otherHost ? "wronghost"
                                                                       : "server";
        const QSslCertificate certificate(
            readFile(m_options.certificateDir, QString::fromLatin1(stem) + QStringLiteral(".pem")), QSsl::Pem);
        const QSslKey key(readFile(m_options.certificateDir, QString::fromLatin1(stem) + QStringLiteral(".key")),
                          QSsl::Ec, QSsl::Pem);
        const QSslCertificate clientCa(readFile(m_options.certificateDir, QStringLiteral("client-ca.pem")), QSsl::Pem);
        // Checked before a server is created, so after this failure port() stays 0.
        if (certificate.isNull() || key.isNull() || clientCa.isNull())
            return false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(key);
        // Replaces the system's authorities, so with VerifyPeer only a client certificate that
        // chains to this one is accepted.
        tls.setCaCertificates({clientCa});
        tls.setPeerVerifyMode(m_options.requireClientCertificate ? QSslSocket::VerifyPeer : QSslSocket::VerifyNone);
        auto* server = new CountingSslServer(this);
        server->setSslConfiguration(tls);
        connect(server, &QSslServer::errorOccurred, this, [this](QSslSocket*, QAbstractSocket::SocketError) {
            ++m_handshakeFailures;
            emit handshakeFailed();
        });
        m_server = server;
    } else {
        m_server = new CountingTcpServer(this);
    }
    // For TLS the signal comes after the handshake, so onPending() gets only sockets that are
    // ready for HTTP.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &BankWebServer::onPending);
    // Port 0 lets the system pick a free port, which port() then reports.
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 BankWebServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString BankWebServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

int BankWebServer::connectionsAccepted() const
{
    // The counting templates have no meta-object of their own, so qobject_cast could not tell them
    // from their bases.
    if (auto* s = dynamic_cast<CountingSslServer*>(m_server))
        return s->accepted;
    if (auto* s = dynamic_cast<CountingTcpServer*>(m_server))
        return s->accepted;
    return 0;
}

void BankWebServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void BankWebServer::enqueue(const Answer& answer)
{
    m_script.push_back(answer);
}

// A negative index releases every held call; otherwise only the call with that request index. A
// call that was abandoned meanwhile is marked answered and is skipped.
void BankWebServer::releaseHeld(int index)
{
    for (auto& connection : m_connections) {
        if (connection->held && !connection->answered && (index < 0 || connection->requestIndex == index)) {
            // Cleared before sending, because send() may ask the handler and hold the call again.
            connection->held = false;
            send(connection.get(), connection->heldAnswer);
        }
    }
}

QByteArray BankWebServer::soapAnswer(const QString& result)
{
    // The result is escaped to keep the XML valid: a text such as a<b travels as a&lt;b and the
    // client's parser turns it back.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                             "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>"
                             "<DirectNotifyResponse xmlns=\"http://test.invalid/halvora/\"><DirectNotifyResult>") +
           result.toHtmlEscaped().toUtf8() +
           QByteArrayLiteral("</DirectNotifyResult></DirectNotifyResponse></soap:Body></soap:Envelope>");
}

void BankWebServer::onPending()
{
    while (m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        Connection* raw = connection.get();
        m_connections.push_back(std::move(connection));
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { onReadable(raw); });
        connect(socket, &QTcpSocket::disconnected, this, [this, raw] {
            // The client hung up on a request that had no answer yet. Marking it answered keeps a
            // pending timer or a later releaseHeld() from sending. A connection that closes before
            // its request is complete is not reported.
            if (raw->requestIndex >= 0 && !raw->answered) {
                raw->answered = true;
                emit callAbandoned(raw->requestIndex);
            }
            if (raw->socket)
                raw->socket->deleteLater();
        });
        // Data may have arrived before readyRead was connected, and no further signal would come
        // for it.
        if (socket->bytesAvailable() > 0)
            onReadable(raw);
    }
}

void BankWebServer::drop(Connection* connection)
{
    if (connection->socket)
        connection->socket->abort();
}

void BankWebServer::onReadable(Connection* connection)
{
    // After the first whole request, whatever else arrives on the connection is left unread.
    if (!connection->socket || connection->requestIndex >= 0)
        return;
    connection->buffer += connection->socket->readAll();
    const qsizetype headerEnd = connection->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (connection->buffer.size() > maxHeaderBytes)
            drop(connection);
        return;
    }
    const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
    // Without a Content-Length header the body counts as empty.
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            length = line.mid(colon + 1).trimmed().toLongLong(&ok);
            if (!ok || length < 0 || length > maxBodyBytes) {
                drop(connection);
                return;
            }
        }
    }
    // The 4 is the blank line's "\r\n\r\n". With headerEnd at 200 and a length of 50, the request
    // is complete at 254 bytes; until then the next readyRead looks again.
    if (connection->buffer.size() < headerEnd + 4 + length)
        return;
    handleRequest(connection);
}

// Runs once per connection, with the whole request in the buffer and its length already checked by
// onReadable().
void BankWebServer::handleRequest(Connection* connection)
{
    const qsizetype headerEnd = connection->buffer.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
    Request request;
    // value() gives an empty part where a malformed request line has too few, so such a request is
    // still recorded.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    request.body = connection->buffer.mid(headerEnd + 4, length);
    readSoap(request);
    // The index is the request's place in m_requests, and the signals, releaseHeld() and
    // fillerBytesSent() all use it.
    connection->requestIndex = static_cast<int>(m_requests.size());
    m_requests.append(request);
    emit requestReceived(connection->requestIndex);

    // Taken after the signal, so a slot called directly by it can still enqueue the answer to this
    // very request.
    Answer answer;
    if (!m_script.empty()) {
        answer = m_script.front();
        m_script.pop_front();
    }
    // Holding wins over a delay: a held answer goes out as soon as it is released, whatever its
    // delayMs.
    if (answer.hold) {
        connection->held = true;
        connection->heldAnswer = answer;
        connection->heldAnswer.hold = false;
        return;
    }
    if (answer.delayMs > 0) {
        QTimer::singleShot(answer.delayMs, this, [this, connection, answer] { send(connection, answer); });
        return;
    }
    send(connection, answer);
}

void BankWebServer::send(Connection* connection, const Answer& answer)
{
    // The client may have gone during a delay or a hold.
    if (connection->answered || !connection->socket)
        return;
    std::optional<QString> reply;
    // The handler is asked only when the answer sets nothing special. A scripted body, filler,
    // redirect, closed connection or status other than 200 goes out without it.
    if (!answer.body && answer.fillerBytes == 0 && answer.status == 200 && answer.redirectTo.isEmpty() &&
        !answer.closeConnection && m_handler) {
        reply = m_handler(m_requests[connection->requestIndex]);
        if (!reply) { // the bank stays silent
            connection->held = true;
            // If the test releases the call later, it gets an empty result. The ready-made body
            // also keeps send() from asking the handler a second time.
            connection->heldAnswer = Answer::withBody(soapAnswer(QString()));
            return;
        }
    }
    // Set before the socket is touched: abort() emits disconnected at once, and the call would
    // otherwise be reported as abandoned.
    connection->answered = true;
    const int index = connection->requestIndex;
    if (answer.fillerBytes > 0) {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\n";
        // Without the length, the client learns where the body ends only from the connection
        // closing.
        if (answer.declareLength)
            head += "Content-Length: " + QByteArray::number(answer.fillerBytes) + "\r\n";
        connection->socket->write(head + "Connection: close\r\n\r\n");
        connection->fillerLeft = answer.fillerBytes;
        connect(connection->socket, &QTcpSocket::bytesWritten, this, [this, connection] { pumpFiller(connection); });
        // Over TLS, room can also appear when encrypted bytes leave, so both signals drive the
        // pump.
        if (auto* tls = qobject_cast<QSslSocket*>(connection->socket.data()))
            connect(tls, &QSslSocket::encryptedBytesWritten, this, [this, connection] { pumpFiller(connection); });
        pumpFiller(connection);
        // Emitted when the filler starts, not when it has all been sent.
        emit answered(index);
        return;
    }
    if (answer.closeConnection) {
        connection->socket->abort();
        emit answered(index);
        return;
    }
    int status = answer.status;
    QByteArray body;
    QByteArray extra;
    if (!answer.redirectTo.isEmpty()) {
        // A redirect overrides the answer's own status.
        status = 302;
        extra = "Location: " + answer.redirectTo.toUtf8() + "\r\n";
        body = answer.body.value_or(QByteArray());
    } else if (answer.body) {
        body = *answer.body;
    } else if (status == 200) {
        body = soapAnswer(reply.value_or(QString()));
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n" +
                     "Content-Type: text/xml; charset=utf-8\r\n" + extra +
                     "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + "Connection: close\r\n\r\n" + body;
    connection->socket->write(out);
    // Closes only after the buffered bytes are written, unlike the abort() above.
    connection->socket->disconnectFromHost();
    emit answered(index);
}

void BankWebServer::pumpFiller(Connection* connection)
{
    // Once disconnectFromHost() has been called the state is no longer connected, so late write
    // signals end here.
    if (!connection->socket || connection->socket->state() != QAbstractSocket::ConnectedState)
        return;
    constexpr qint64 chunk = 16 * 1024;
    static const QByteArray filler(chunk, 'x');
    // Never more than a few chunks ahead of what the client has taken (counted before and after
    // encryption).
    auto pending = [socket = connection->socket] {
        auto* tls = qobject_cast<QSslSocket*>(socket);
        return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
    };
    // Writing stops at 64 KiB pending, so a client that stops reading also stops the pump. A
    // filler of 40000 bytes goes out as 16384, 16384 and 7232.
    while (connection->fillerLeft > 0 && pending() < 4 * chunk) {
        const qint64 n = std::min(chunk, connection->fillerLeft);
        connection->socket->write(filler.constData(), n);
        connection->fillerLeft -= n;
        connection->fillerSent += n;
    }
    if (connection->fillerLeft == 0)
        connection->socket->disconnectFromHost(); // once the rest is written
}

// Counts the bytes handed to the socket, which can be a few chunks more than the client has read.
// An unknown index gives 0.
qint64 BankWebServer::fillerBytesSent(int index) const
{
    for (const auto& connection : m_connections) {
        if (connection->requestIndex == index)
            return connection->fillerSent;
    }
    return 0;
}
