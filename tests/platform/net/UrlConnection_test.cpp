/*
 * Drives UrlConnection against a web server on the loopback address and checks the signals it
 * emits, their order, and what the server received. The usual path is to queue an answer, build a
 * connection from credentials and a list of trusted hosts, and let run() attach a Recorder, start
 * the request and turn the event loop until an end is reported. Two kinds of failure are kept
 * apart: start() returning false, with no signal and no TCP connection, and a started call that
 * ends in didFailWithError. Tests that need another order of steps call start() themselves.
 */
#include "platform/net/UrlConnection.h"

#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/TestCertificates.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using Identity = TestCertificates::ClientIdentity;
using Answer = BankWebServer::Answer;

// What the connection reported, in order.
struct Recorder {
    // Body data is kept out of this list, so the expected sequence does not depend on how many
    // pieces the body arrives in.
    QStringList events;
    QByteArray body;
    // The handlers capture this recorder by address, so it must not be copied or moved once
    // attached. Attaching twice would record each signal twice.
    void attach(UrlConnection& connection)
    {
        QObject::connect(&connection, &UrlConnection::didReceiveResponse,
                         [this](int s) { events << QStringLiteral("status %1").arg(s); });
        QObject::connect(&connection, &UrlConnection::didReceiveData, [this](const QByteArray& d) { body += d; });
        QObject::connect(&connection, &UrlConnection::didFinishLoading,
                         [this] { events << QStringLiteral("finished"); });
        QObject::connect(&connection, &UrlConnection::didFailWithError,
                         [this](const QString&) { events << QStringLiteral("failed"); });
    }
    // A status alone is not an end: the body may still be on its way, so waiting goes on until one
    // of the two closing signals.
    bool done() const
    {
        return events.contains(QStringLiteral("finished")) || events.contains(QStringLiteral("failed"));
    }
};

// The first test checks that these three reach the server in the order given here.
const UrlConnection::Headers headers{
    {"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "urn:x/DirectNotify"}, {"X-Order", "last"}};

// The port is known once the server listens, so call listen() first. The first arg() call fills
// scheme and host together, the second puts the port into the remaining %3.
QUrl urlOf(const BankWebServer& server, const char* host = "127.0.0.1", const char* scheme = "https")
{
    return QUrl(QStringLiteral("%1://%2:%3/NotificationVt.asmx")
                    .arg(QLatin1String(scheme), QLatin1String(host))
                    .arg(server.port()));
}

// False means either that start() refused the address, which returns at once without waiting, or
// that no end came within ten seconds. Attaching comes before start() so that an early signal is
// not missed.
bool run(UrlConnection& connection, Recorder& recorder, const QUrl& url, const QByteArray& body = "<x/>")
{
    recorder.attach(connection);
    if (!connection.start(url, headers, body))
        return false;
    return QTest::qWaitFor([&] { return recorder.done(); }, 10000);
}

TEST(UrlConnection, PostsOverMutualTlsAndReportsStatusBodyAndEnd)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    server.enqueue(Answer::withBody("answer body"));
    UrlConnection connection(TestCertificates::clientCredentials(), {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    ASSERT_TRUE(run(connection, recorder, urlOf(server), "the posted body"));

    EXPECT_EQ(recorder.events, QStringList({"status 200", "finished"}));
    EXPECT_EQ(recorder.body, "answer body");
    ASSERT_EQ(server.requests().size(), 1);
    const auto request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/NotificationVt.asmx");
    EXPECT_EQ(request.body, "the posted body");
    EXPECT_EQ(request.header("SOAPAction"), "urn:x/DirectNotify");
    // The HTTP client adds headers of its own, such as Host, so the list is filtered down to the
    // three names before their order is compared.
    QList<QByteArray> order;
    for (const auto& [name, value] : request.headers) {
        if (name == "Content-Type" || name == "SOAPAction" || name == "X-Order")
            order << name;
    }
    EXPECT_EQ(order, QList<QByteArray>({"Content-Type", "SOAPAction", "X-Order"}));
    EXPECT_FALSE(connection.isOpen());
}

// A 503 takes the same path as a 200: status, body, finished. Callers have to look at the status
// themselves.
TEST(UrlConnection, AnErrorStatusIsAnAnswerNotAFailure)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    server.enqueue(Answer::withStatus(503, "busy"));
    UrlConnection connection(TestCertificates::clientCredentials(), {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    ASSERT_TRUE(run(connection, recorder, urlOf(server)));
    EXPECT_EQ(recorder.events, QStringList({"status 503", "finished"}));
    EXPECT_EQ(recorder.body, "busy");
}

// The target is the same server, so following the redirect would show up as a second request
// there.
TEST(UrlConnection, ARedirectIsReportedAndNeverFollowed)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    server.enqueue(Answer::redirect(QStringLiteral("https://127.0.0.1:%1/elsewhere").arg(server.port())));
    UrlConnection connection(TestCertificates::clientCredentials(), {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    ASSERT_TRUE(run(connection, recorder, urlOf(server)));
    EXPECT_EQ(recorder.events.value(0), "status 302");
    EXPECT_EQ(server.requests().size(), 1);
}

struct RefusalCase {
    const char* name;
    BankWebServer::Identity serverIdentity;
    Identity clientIdentity;
    const char* host;
    bool reachesServer; // a TCP connection is made at all
};

class UrlConnectionRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

// With reachesServer set, the call starts, a TCP connection is accepted, and the TLS handshake
// fails, so the server never gets a request to record. Otherwise start() itself says no and not
// one signal is emitted.
TEST_P(UrlConnectionRefusal, FailsWithoutAnAnswer)
{
    const RefusalCase c = GetParam();
    BankWebServer server(BankWebServer::Options::presenting(c.serverIdentity));
    ASSERT_TRUE(server.listen());
    UrlConnection connection(TestCertificates::clientCredentials(c.clientIdentity), {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    const bool started = run(connection, recorder, urlOf(server, c.host));
    if (c.reachesServer) {
        ASSERT_TRUE(started);
        EXPECT_EQ(recorder.events, QStringList({"failed"}));
        EXPECT_GE(server.connectionsAccepted(), 1);
    } else {
        EXPECT_FALSE(started);
        EXPECT_TRUE(recorder.events.isEmpty());
        EXPECT_EQ(server.connectionsAccepted(), 0) << "checked before connecting";
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(connection.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlConnectionRefusal,
    ::testing::Values(
        RefusalCase{"rogueChain", BankWebServer::Identity::rogue, Identity::modern, "127.0.0.1", true},
        RefusalCase{"otherHostName", BankWebServer::Identity::otherHost, Identity::modern, "127.0.0.1", true},
        RefusalCase{"noClientCertificate", BankWebServer::Identity::trusted, Identity::none, "127.0.0.1", true},
        RefusalCase{"untrustedHost", BankWebServer::Identity::trusted, Identity::modern, "localhost", false}),
    [](const auto& info) { return std::string(info.param.name); });

// No answer is queued here; the server then replies with status 200 by default.
TEST(UrlConnection, TheLegacyClientCertificateIsAccepted)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    UrlConnection connection(TestCertificates::clientCredentials(Identity::legacy), {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    ASSERT_TRUE(run(connection, recorder, urlOf(server)));
    EXPECT_EQ(recorder.events, QStringList({"status 200", "finished"}));
}

TEST(UrlConnection, NoAnchorsTrustNoServer)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    // The anchors are cleared in a copy, which leaves the object returned by clientCredentials()
    // as it is. An empty list does not stop start(): it shows as a failed call.
    auto credentials = std::make_shared<TlsCredentials>(*TestCertificates::clientCredentials());
    credentials->anchors.clear();
    UrlConnection connection(credentials, {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    ASSERT_TRUE(run(connection, recorder, urlOf(server)));
    EXPECT_EQ(recorder.events, QStringList({"failed"}));
}

TEST(UrlConnection, AddressesThatCannotStartAreRefused)
{
    // The empty entry in the trusted list is deliberate. Three of the addresses have an empty
    // host, which a plain comparison would match to it; the ftp one has a trusted host but the
    // wrong scheme.
    UrlConnection connection(TestCertificates::clientCredentials(), {QStringLiteral("127.0.0.1"), QString()});
    for (const char* url : {"", "https:///NotificationVt.asmx", "ftp://127.0.0.1/x", "not a url"}) {
        QString error;
        EXPECT_FALSE(connection.start(QUrl(QString::fromLatin1(url)), headers, "x", &error)) << url;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(UrlConnection::isTrustedHost(QString(), {QString()})) << "an empty trusted host matches nothing";
    EXPECT_TRUE(UrlConnection::isTrustedHost(QStringLiteral("Bank.Example"), {QStringLiteral("bank.example")}));
}

TEST(UrlConnection, PlainHttpNeedsNoCertificates)
{
    BankWebServer server(BankWebServer::Options::plainHttp());
    ASSERT_TRUE(server.listen());
    server.enqueue(Answer::withBody("plain"));
    // Neither credentials nor trusted hosts are given: for http a null pointer and an empty list
    // are enough to start.
    UrlConnection connection(nullptr, {});
    Recorder recorder;
    ASSERT_TRUE(run(connection, recorder, urlOf(server, "127.0.0.1", "http")));
    EXPECT_EQ(recorder.events, QStringList({"status 200", "finished"}));
    EXPECT_EQ(recorder.body, "plain");
}

TEST(UrlConnection, ACancelledCallReportsNothingMoreAndClosesTheConnection)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    server.enqueue(Answer::held());
    UrlConnection connection(TestCertificates::clientCredentials(), {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    recorder.attach(connection);
    QSignalSpy received(&server, &BankWebServer::requestReceived);
    QSignalSpy abandoned(&server, &BankWebServer::callAbandoned);
    // run() would wait for an end that a cancelled call does not report, so the steps are done by
    // hand.
    ASSERT_TRUE(connection.start(urlOf(server), headers, "x"));
    // Cancelling waits until the server has the request, so that a call in progress is cut off and
    // not one still connecting.
    ASSERT_TRUE(received.wait(10000));
    connection.cancel();
    EXPECT_FALSE(connection.isOpen());
    ASSERT_TRUE(abandoned.wait(10000));
    // The held answer is let go after the cancel and the events are processed, which gives a late
    // signal its chance to be recorded.
    server.releaseHeld();
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST(UrlConnection, ARefusedConnectionFails)
{
    QTcpServer closed;
    // Listening briefly and closing again yields a port number on which nobody answers. The
    // refusal comes after start() has returned true, so it arrives as a failed event.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    UrlConnection connection(TestCertificates::clientCredentials(), {QStringLiteral("127.0.0.1")});
    Recorder recorder;
    ASSERT_TRUE(run(connection, recorder, QUrl(QStringLiteral("https://127.0.0.1:%1/NotificationVt.asmx").arg(port))));
    EXPECT_EQ(recorder.events, QStringList({"failed"}));
}

} // namespace
