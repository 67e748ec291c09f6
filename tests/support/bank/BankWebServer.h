#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

// The test bank's web service: an HTTPS (or plain HTTP) server on 127.0.0.1 answering SOAP DirectNotify
// calls. Over HTTPS it presents a localhost certificate and requires a client certificate issued by the
// test client CA. Each call is answered by the next scripted Answer, or by the default one: status 200
// with the handler's reply message as the DirectNotifyResult (an empty one when there is no handler). It runs on the
// event loop of the thread that owns it. The certificates are the ones the build generates (TestCertificates).
class BankWebServer : public QObject
{
    Q_OBJECT
public:
    // Which certificate the server presents.
    enum class Identity {
        trusted,   // localhost and 127.0.0.1, issued by the root behind the client's anchor ZorvCARoot
        rogue,     // localhost and 127.0.0.1, issued by a root the client does not know
        otherHost, // issued by the trusted root, but for another host name
    };
    struct Options {
        bool https = true;
        Identity identity = Identity::trusted;
        bool requireClientCertificate = true;
        // Where the server's certificates and the client CA are; empty: the ones the build generated.
        QString certificateDir;

        static Options plainHttp() { return {false, Identity::trusted, false, {}}; }
        static Options presenting(Identity identity) { return {true, identity, true, {}}; }
    };

    // How one call is answered.
    struct Answer {
        int status = 200;
        std::optional<QByteArray> body; // the raw answer body instead of the SOAP answer
        int delayMs = 0;                // answer this much later (on the server's event loop)
        bool hold = false;              // answer only when releaseHeld() is called
        bool closeConnection = false;   // close the connection without answering
        QString redirectTo;             // a 302 answer with this Location
        // A status-200 body of this many filler bytes instead, written only as fast as the client
        // reads it, so that a large answer takes no memory of the server's.
        qint64 fillerBytes = 0;
        bool declareLength = true; // with Content-Length; without, the body ends when the connection does

        static Answer withStatus(int status, std::optional<QByteArray> body = std::nullopt)
        {
            Answer a;
            a.status = status;
            a.body = std::move(body);
            return a;
        }
        static Answer withBody(QByteArray body) { return withStatus(200, std::move(body)); }
        static Answer held(std::optional<QByteArray> body = std::nullopt)
        {
            Answer a = withStatus(200, std::move(body));
            a.hold = true;
            return a;
        }
        static Answer delayed(int ms)
        {
            Answer a;
            a.delayMs = ms;
            return a;
        }
        static Answer closing()
        {
            Answer a;
            a.closeConnection = true;
            return a;
        }
        static Answer filler(qint64 bytes, bool declareLength)
        {
            Answer a;
            a.fillerBytes = bytes;
            a.declareLength = declareLength;
            return a;
        }
        static Answer redirect(QString location, std::optional<QByteArray> body = std::nullopt)
        {
            Answer a = withStatus(302, std::move(body));
            a.redirectTo = std::move(location);
            return a;
        }
    };

    // One received call, as the server read it.
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers; // in the order they came
        QByteArray body;
        bool soapWellFormed = false; // the body is well-formed XML holding a DirectNotify element
        QString serviceNamespace;    // DirectNotify's namespace
        QString messageBody, senderNumber, receiverNumber;
        QByteArray header(const QByteArray& name) const;
    };

    // The bank's logic: the reply message for a call (its messageBody, from its senderNumber), or
    // nothing when the bank stays silent (the call is then held, as by Answer::held()).
    using Handler = std::function<std::optional<QString>(const Request& request)>;

    explicit BankWebServer(Options options, QObject* parent = nullptr);
    explicit BankWebServer(QObject* parent = nullptr) : BankWebServer(Options{}, parent) {}
    ~BankWebServer() override;

    // Listens on 127.0.0.1 (port 0: any free port). False when the certificates cannot be read.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "127.0.0.1:<port>": the host text the client's settings record takes.
    QString address() const;

    void setHandler(Handler handler);
    // Answers for the next calls, in order; after them, the default answer.
    void enqueue(const Answer& answer);
    // Sends the held answer of one call (by its index in requests()), or of every call.
    void releaseHeld(int index = -1);

    QList<Request> requests() const { return m_requests; }
    int connectionsAccepted() const; // TCP connections, before any TLS
    int handshakeFailures() const { return m_handshakeFailures; }
    // The filler bytes handed to the connection of one call (by its index in requests()).
    qint64 fillerBytesSent(int index) const;

    // The SOAP answer carrying a reply message (escaped as XML text).
    static QByteArray soapAnswer(const QString& result);

signals:
    void requestReceived(int index);
    void answered(int index);
    // The client closed a call before it was answered.
    void callAbandoned(int index);
    void handshakeFailed();

private:
    struct Connection;

    void onPending();
    void onReadable(Connection* connection);
    void handleRequest(Connection* connection);
    void send(Connection* connection, const Answer& answer);
    void pumpFiller(Connection* connection);
    void drop(Connection* connection);

    Options m_options;
    QTcpServer* m_server = nullptr;
    Handler m_handler;
    std::deque<Answer> m_script;
    QList<Request> m_requests;
    std::vector<std::unique_ptr<Connection>> m_connections;
    int m_handshakeFailures = 0;
};
