/*
 * Drives the proxy against a bank web server in the same process and thread, so nothing moves
 * unless a test runs the event loop. The usual path is to script the server's answers, send, wait
 * for the handler's first report, let stragglers arrive, and then check that there is still one
 * report. Most time-outs are forced by calling cancelURLConnection directly; the fault table and
 * the clock test let a real timer run. The activity indicator's count is shared by the whole
 * process, so tests that open calls have to see them closed again.
 */
#include "transport/HalvoraServiceProxy.h"

#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/TestCertificates.h"
#include "transport/NetworkIndicatorController.h"
#include "transport/ReceivedMessageHandlerProtocol.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/resource.h>

namespace
{
using Answer = BankWebServer::Answer;
using Identity = TestCertificates::ClientIdentity;

// Given to the proxy at construction and expected back in its reports.
constexpr std::uint8_t balance = 101;
const QString sender = QStringLiteral("09120000001");
const QString receiver = QStringLiteral("300000001");
const QString ns = QStringLiteral("http://test.invalid/halvora/");

// What the proxy reported to its delegate.
struct Report {
    bool isReply = false;
    QString message, address;
    // -1 lies outside the range of a std::uint8_t command, so an unset field can't pass for a
    // reported one.
    int command = -1, code = 0;
    bool timeout = false;
};

class RecordingHandler : public ReceivedMessageHandlerProtocol
{
public:
    // Replies and failures go into one list, so a reply followed by a failure shows up as two
    // reports.
    QList<Report> reports;
    void processMsg(const QString& message, const QString& address, std::uint8_t command) override
    {
        reports.append({true, message, address, command, 0, false});
    }
    void errorSendingMessage(std::uint8_t command, int httpErrorCode, bool isTimeout) override
    {
        reports.append({false, {}, {}, command, httpErrorCode, isTimeout});
    }
};

// The edition and the URL scheme are what the tests vary; the rest stays fixed. The production
// host lies under the reserved "invalid" domain, so a proxy that picked it by mistake could not
// reach a real server.
EditionSettings settings(const char* edition, const char* scheme = "https")
{
    EditionSettings s;
    s.edition = QString::fromLatin1(edition);
    s.buildType = QStringLiteral("test");
    s.version = QStringLiteral("7.2.1.32250");
    s.cipher = QStringLiteral("AES");
    s.urlScheme = QString::fromLatin1(scheme);
    s.webServiceTestHost = QStringLiteral("127.0.0.1");
    s.webServiceProductionHost = QStringLiteral("mobile.bank.invalid");
    s.webServiceNamespace = ns;
    s.clientCertificatePassphrase = TestCertificates::passphrase();
    return s;
}

// The default time-out of 20 s is longer than the 15 s that waitForReport allows. A call that
// hangs therefore fails the wait and is not mistaken for a reported time-out.
HalvoraServiceProxy::Options options(EditionSettings s, Identity identity = Identity::modern,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    return {timeout, std::move(s), TestCertificates::clientCredentials(identity)};
}

bool waitForReport(const RecordingHandler& handler, int count = 1)
{
    // Runs the event loop until enough reports are in. It accepts more than asked for, and leaves
    // it to the callers to check the exact number.
    return QTest::qWaitFor([&] { return handler.reports.size() >= count; }, 15000);
}

// Lets whatever is still under way (late answers, queued events) arrive.
void settle(BankWebServer& server)
{
    // Answers still held back go out now, so a proxy that listens on after its report would be
    // caught.
    server.releaseHeld();
    // Twenty turns of up to 5 ms each, about 100 ms at the most.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Lets the system pick a free port and gives it up again, which leaves a number where a connection
// is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// One row of the fault table: how the server (or the address) behaves, and the one report it ends in.
struct FaultCase {
    std::string name;
    // May be empty, for rows where the server's identity, the client's certificate or the address
    // alone decides the outcome.
    std::function<void(BankWebServer&)> script;
    BankWebServer::Options server{};
    Identity client = Identity::modern;
    // The server is started in each case; this chooses which address the proxy is given.
    enum Address { bank, untrustedHost, refused } address = bank;
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    bool isReply = false;
    QString message;
    int code = 0;
    bool isTimeout = false;
};

// The table is built before a test runs, when no server exists yet. That is why a row carries a
// function that sets up the server it is later given.
std::vector<FaultCase> faultCases()
{
    std::vector<FaultCase> cases;
    auto reply = [](std::string name, QString text, std::function<void(BankWebServer&)> script) {
        FaultCase c;
        c.name = std::move(name);
        c.script = std::move(script);
        c.isReply = true;
        c.message = std::move(text);
        return c;
    };
    // Leaves isReply and isTimeout false. Code 0 is for failures that have no HTTP error status to
    // pass on.
    auto failure = [](std::string name, int code, std::function<void(BankWebServer&)> script) {
        FaultCase c;
        c.name = std::move(name);
        c.script = std::move(script);
        c.code = code;
        return c;
    };
    cases.push_back(reply("result", QStringLiteral("123456789012345|10|4~1000"), [](BankWebServer& s) {
        s.setHandler([](const BankWebServer::Request&) { return QStringLiteral("123456789012345|10|4~1000"); });
    }));
    // The characters that XML reserves must survive the trip through the answer and reach the
    // handler decoded.
    cases.push_back(reply("resultWithEntities", QStringLiteral("a<b>&\"c'"), [](BankWebServer& s) {
        s.setHandler([](const BankWebServer::Request&) { return QStringLiteral("a<b>&\"c'"); });
    }));
    cases.push_back(reply("firstOfTwoResults", QStringLiteral("one"), [](BankWebServer& s) {
        s.enqueue(Answer::withBody(QByteArray("<r><DirectNotifyResult>one</DirectNotifyResult>"
                                              "<DirectNotifyResult>two</DirectNotifyResult></r>")));
    }));
    // The handler supplies the text and the queued answer supplies the delay, which is far shorter
    // than this row's 20 s time-out.
    cases.push_back(reply("slowAnswerInTime", QStringLiteral("late but in time"), [](BankWebServer& s) {
        s.setHandler([](const BankWebServer::Request&) { return QStringLiteral("late but in time"); });
        s.enqueue(Answer::delayed(40));
    }));
    // An answer without a result element counts as a failure with code 0, not as an empty reply.
    cases.push_back(failure("noResult", 0, [](BankWebServer& s) {
        s.enqueue(Answer::withBody(QByteArray("<soap:Envelope><soap:Body/></soap:Envelope>")));
    }));
    cases.push_back(failure("unclosedResult", 0, [](BankWebServer& s) {
        s.enqueue(Answer::withBody(QByteArray("<DirectNotifyResult>cut off")));
    }));
    // Includes numbers outside the standard set, such as 450 and 598, which must reach the report
    // unchanged. The status is part of the name (status404), since test names have to be unique.
    for (int status : {401, 403, 404, 407, 408, 450, 500, 502, 503, 504, 509, 511, 598, 599, 418}) {
        cases.push_back(failure("status" + std::to_string(status), status, [status](BankWebServer& s) {
            // An error answer's body is never read as a reply, even when it carries one.
            s.enqueue(Answer::withStatus(status, BankWebServer::soapAnswer(QStringLiteral("not a reply"))));
        }));
    }
    // The target is the same server, so a proxy that followed it would get through and show up as
    // a second request.
    cases.push_back(failure("redirect", 302, [](BankWebServer& s) {
        s.enqueue(Answer::redirect(QStringLiteral("https://127.0.0.1:%1/NotificationVt.asmx").arg(s.port()),
                                   BankWebServer::soapAnswer(QStringLiteral("moved"))));
    }));
    FaultCase rogue = failure("rogueServerChain", 0, {});
    rogue.server.identity = BankWebServer::Identity::rogue;
    cases.push_back(rogue);
    FaultCase otherName = failure("certificateForAnotherHost", 0, {});
    otherName.server.identity = BankWebServer::Identity::otherHost;
    cases.push_back(otherName);
    // The address is "localhost" with the server's own port, so a connection would succeed if the
    // host name were not checked first.
    FaultCase untrusted = failure("hostNotTrusted", 0, {});
    untrusted.address = FaultCase::untrustedHost;
    cases.push_back(untrusted);
    FaultCase noCertificate = failure("noClientCertificate", 0, {});
    noCertificate.client = Identity::none;
    cases.push_back(noCertificate);
    FaultCase refusedCase = failure("connectionRefused", 0, {});
    refusedCase.address = FaultCase::refused;
    cases.push_back(refusedCase);
    cases.push_back(failure("connectionClosed", 0, [](BankWebServer& s) { s.enqueue(Answer::closing()); }));
    // The answer is never sent in time: the server holds it while the proxy gives up after 30 ms.
    FaultCase timeout = failure("timeout", 0, [](BankWebServer& s) { s.enqueue(Answer::held()); });
    timeout.timeout = std::chrono::milliseconds(30);
    timeout.isTimeout = true;
    cases.push_back(timeout);
    // Copies the time-out row with its 30 ms and its flag, then replaces the name, which must not
    // occur twice, and the script.
    FaultCase silentBank = timeout;
    silentBank.name = "bankStaysSilent";
    silentBank.script = [](BankWebServer& s) {
        // An empty optional makes the bank say nothing at all, which the client can notice only
        // through its own time-out.
        s.setHandler([](const BankWebServer::Request&) { return std::optional<QString>(); });
    };
    cases.push_back(silentBank);
    return cases;
}

class ProxyFaultTable : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(ProxyFaultTable, EndsInItsOneReport)
{
    const FaultCase& c = GetParam();
    BankWebServer server(c.server);
    ASSERT_TRUE(server.listen());
    // Runs after listen, because the redirect row needs the port the server was given.
    if (c.script)
        c.script(server);
    const QString address = c.address == FaultCase::bank            ? server.address()
                            : c.address == FaultCase::untrustedHost ? QStringLiteral("localhost:%1").arg(server.port())
                                                                    : QStringLiteral("127.0.0.1:%1").arg(closedPort());
    RecordingHandler handler;
    // Uses sorbel, which reports its first time-out; welkarin would send again first and break the
    // limit of one request below.
    HalvoraServiceProxy proxy(&handler, address, sender, receiver, balance,
                              options(settings("sorbel"), c.client, c.timeout));
    // Created before the send so that an early stop is counted too.
    QSignalSpy stopped(&proxy, &HalvoraServiceProxy::stopped);
    proxy.SendSMS(QStringLiteral("13#AbCd+/=="));
    ASSERT_TRUE(waitForReport(handler));
    // Has to come before the count below: a second report could arrive only while events are being
    // handled.
    settle(server);

    ASSERT_EQ(handler.reports.size(), 1) << "reported exactly once, whatever arrives later";
    const Report& r = handler.reports.first();
    EXPECT_EQ(r.command, balance);
    EXPECT_EQ(r.isReply, c.isReply);
    if (c.isReply) {
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.address, receiver);
        EXPECT_FALSE(proxy.getException().has_value());
    } else {
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.timeout, c.isTimeout);
    }
    EXPECT_TRUE(proxy.isStopped());
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(NetworkIndicatorController::count(), 0) << "the activity indicator never sticks";
    // At most one rather than exactly one, since the rows that fail before HTTP starts bring no
    // request to the server.
    EXPECT_LE(server.requests().size(), 1) << "nothing is sent again, no redirect is followed";
    if (c.address == FaultCase::untrustedHost) {
        EXPECT_EQ(server.connectionsAccepted(), 0) << "an untrusted host is never connected to";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ProxyFaultTable, ::testing::ValuesIn(faultCases()),
                         [](const auto& info) { return info.param.name; });

TEST(HalvoraServiceProxy, PostsTheEnvelopeTheServiceExpects)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    RecordingHandler handler;
    // Values that would break an unescaped envelope arrive as they were sent.
    const QString message = QStringLiteral("13#Ab+/cD==</messageBody><x>&amp;");
    HalvoraServiceProxy proxy(&handler, server.address(), QStringLiteral("0912<1>"), receiver, balance,
                              options(settings("sorbel")));
    proxy.SendSMS(message);
    // Any report will do here, as the checks below are about what the server received.
    ASSERT_TRUE(waitForReport(handler));
    ASSERT_EQ(server.requests().size(), 1);
    const auto request = server.requests().first();
    EXPECT_EQ(request.path, "/NotificationVt.asmx");
    EXPECT_TRUE(request.soapWellFormed);
    EXPECT_EQ(request.serviceNamespace, ns);
    EXPECT_EQ(request.messageBody, message);
    EXPECT_EQ(request.senderNumber, QStringLiteral("0912<1>"));
    EXPECT_EQ(request.receiverNumber, receiver);
    EXPECT_EQ(request.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.header("SOAPAction"), (ns + "DirectNotify").toUtf8());
    EXPECT_EQ(request.header("Content-Length").toLongLong(), request.body.size());
    // The proxy keeps the message as the caller gave it, not in its escaped form.
    EXPECT_EQ(proxy.message(), message);
}

TEST(HalvoraServiceProxy, TakesItsCertificatesFromTheBundle)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    server.setHandler([](const BankWebServer::Request& r) {
        return QStringLiteral("echo ") + r.messageBody + QLatin1Char(' ') + r.senderNumber;
    });
    RecordingHandler handler;
    // With a null credentials pointer the proxy has to load its certificates itself; the options()
    // helper always passes a set.
    HalvoraServiceProxy::Options o{std::chrono::seconds(20), settings("sorbel"), nullptr};
    HalvoraServiceProxy proxy(&handler, server.address(), sender, receiver, balance, o);
    proxy.SendSMS(QStringLiteral("13#QUJD"));
    ASSERT_TRUE(waitForReport(handler));
    ASSERT_TRUE(handler.reports.first().isReply);
    // The echo proves that the mutual TLS call went through with those certificates and that body
    // and sender landed in their own fields.
    EXPECT_EQ(handler.reports.first().message, QStringLiteral("echo 13#QUJD ") + sender);
}

TEST(HalvoraServiceProxy, RunsOverPlainHttpInAnHttpBuild)
{
    BankWebServer server(BankWebServer::Options::plainHttp());
    ASSERT_TRUE(server.listen());
    server.setHandler([](const BankWebServer::Request&) { return QStringLiteral("plain reply"); });
    RecordingHandler handler;
    // No client certificate is given, and the call must work without one when the scheme is http.
    HalvoraServiceProxy proxy(&handler, server.address(), sender, receiver, balance,
                              options(settings("tarvin", "http"), Identity::none));
    proxy.SendSMS(QStringLiteral("13#QUJD"));
    ASSERT_TRUE(waitForReport(handler));
    EXPECT_TRUE(handler.reports.first().isReply);
    EXPECT_EQ(handler.reports.first().message, QStringLiteral("plain reply"));
    ASSERT_EQ(server.requests().size(), 1);
    // tarvin's path has a folder in front, where sorbel's is "/NotificationVt.asmx", so the path
    // depends on the edition.
    EXPECT_EQ(server.requests().first().path, "/Sms.Vt/NotificationVt.asmx");
}

struct NoStartCase {
    const char* name;
    const char* edition;
    const char* address;
};

class ProxyCannotStart : public ::testing::TestWithParam<NoStartCase>
{
};

TEST_P(ProxyCannotStart, ReportsConnectionFailedOneTurnLater)
{
    const NoStartCase c = GetParam();
    RecordingHandler handler;
    HalvoraServiceProxy proxy(&handler, QString::fromLatin1(c.address), sender, receiver, balance,
                              options(settings(c.edition)));
    // The failure is known inside this call, but its report waits for the event loop. A caller can
    // thus finish its own work before its handler is called back.
    proxy.SendSMS(QStringLiteral("13#QUJD"));
    EXPECT_TRUE(handler.reports.isEmpty()) << "never reported from inside the send";
    // The state, unlike the report, is already final when the send returns.
    EXPECT_TRUE(proxy.getException().has_value());
    EXPECT_TRUE(proxy.isStopped());
    ASSERT_TRUE(waitForReport(handler));
    // One more turn of the loop, so that a second queued report would be seen by the count below.
    QCoreApplication::processEvents();
    ASSERT_EQ(handler.reports.size(), 1);
    EXPECT_FALSE(handler.reports.first().isReply);
    EXPECT_EQ(handler.reports.first().code, ReceivedMessageHandlerProtocol::connectionFailed);
    EXPECT_FALSE(handler.reports.first().timeout);
    // A call that never started must not leave the indicator raised.
    EXPECT_EQ(NetworkIndicatorController::count(), 0);
}

// Each row fails before a connection is made: a missing or blank host, an edition with no https
// address or no host it trusts, or a text that makes no valid URL. The scheme is https in all of
// them, from the default of settings().
INSTANTIATE_TEST_SUITE_P(Cases, ProxyCannotStart,
                         ::testing::Values(NoStartCase{"emptyHost", "sorbel", ""},
                                           NoStartCase{"blankHost", "sorbel", "  "},
                                           NoStartCase{"noHttpsAddressInTarvin", "tarvin", "127.0.0.1"},
                                           NoStartCase{"noHttpsAddressInKestrin", "kestrin", "127.0.0.1"},
                                           NoStartCase{"welkarinTrustsNoRealHost", "welkarin", "127.0.0.1"},
                                           NoStartCase{"malformedHost", "sorbel", "bad host/"}),
                         [](const auto& info) { return std::string(info.param.name); });

// welkarin's resend, over http (its trusted host is the empty text, so https reaches no server).
class WelkarinResend : public ::testing::Test
{
protected:
    // Declared before the proxy and so destroyed after it, like the handler: a proxy that is still
    // open at the end can cancel its calls while both exist.
    BankWebServer server{BankWebServer::Options::plainHttp()};
    RecordingHandler handler;
    std::unique_ptr<HalvoraServiceProxy> proxy;

    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        server.setHandler([this](const BankWebServer::Request&) {
            // The request is already counted when the handler runs, so the resent call is answered
            // with "reply to call 2".
            return QStringLiteral("reply to call %1").arg(server.requests().size());
        });
        proxy = std::make_unique<HalvoraServiceProxy>(&handler, server.address(), sender, receiver, balance,
                                                      options(settings("welkarin", "http"), Identity::none));
    }
    // Sends, waits until the server holds the call, then lets the time-out fire.
    void sendAndTimeOutOnce()
    {
        // Has to exist before the send, since the wait below sees only signals that reach this
        // spy.
        QSignalSpy received(&server, &BankWebServer::requestReceived);
        proxy->SendSMS(QStringLiteral("13#QUJD"));
        ASSERT_TRUE(received.wait(10000));
        // Stands in for the timer, which at 20 s is too far off to interfere.
        proxy->cancelURLConnection();
        // The resent call may have arrived already, and waiting for a signal that has passed would
        // run into the 10 s limit.
        if (server.requests().size() < 2) {
            ASSERT_TRUE(received.wait(10000));
        }
    }
};

TEST_F(WelkarinResend, TheFirstTimeOutResendsSilentlyTheSecondReports)
{
    // Two held answers, one for the first call and one for its resend, so that neither can finish
    // by itself.
    server.enqueue(Answer::held());
    server.enqueue(Answer::held());
    sendAndTimeOutOnce();
    EXPECT_TRUE(handler.reports.isEmpty()) << "the first time-out is silent";
    EXPECT_EQ(proxy->sendCount(), 2);
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(1).messageBody, QStringLiteral("13#QUJD"));
    // The first call stays open beside the resent one, because its answer may still come and is
    // then as good as the second's.
    EXPECT_EQ(NetworkIndicatorController::count(), 2) << "each open call counts once";

    QSignalSpy abandoned(&server, &BankWebServer::callAbandoned);
    proxy->cancelURLConnection();
    // Checked without a wait: the second time-out reports from inside cancelURLConnection, unlike
    // a send that cannot start.
    ASSERT_EQ(handler.reports.size(), 1);
    EXPECT_TRUE(handler.reports.first().timeout);
    EXPECT_EQ(handler.reports.first().code, ReceivedMessageHandlerProtocol::connectionFailed);
    EXPECT_EQ(NetworkIndicatorController::count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return abandoned.count() == 2; }, 10000)) << "both calls are cancelled";

    settle(server); // late answers after the stop
    proxy->cancelURLConnection();
    EXPECT_EQ(handler.reports.size(), 1) << "a late answer or time-out after the stop changes nothing";
}

TEST_F(WelkarinResend, TheFirstCallToFinishIsReportedFromItsOwnAnswerAndTheOtherIsCancelled)
{
    server.enqueue(Answer::held());
    server.enqueue(Answer()); // the resent call answers at once
    // Set up before the helper runs, because the resent call is answered at once and the first may
    // be dropped while the helper still waits.
    QSignalSpy abandoned(&server, &BankWebServer::callAbandoned);
    sendAndTimeOutOnce();
    ASSERT_TRUE(waitForReport(handler));
    ASSERT_TRUE(handler.reports.first().isReply);
    EXPECT_EQ(handler.reports.first().message, QStringLiteral("reply to call 2"));
    ASSERT_TRUE(abandoned.wait(10000));
    // The signal carries the call's index, counted from 0 in the order the calls arrived.
    EXPECT_EQ(abandoned.first().first().toInt(), 0) << "the first call is cancelled";
    settle(server);
    EXPECT_EQ(handler.reports.size(), 1);
    EXPECT_EQ(NetworkIndicatorController::count(), 0);
}

TEST_F(WelkarinResend, EachCallKeepsItsOwnAnswer)
{
    // Each call gets a text of its own, so the report shows which call's answer was read. Mixing
    // up the two buffers would show here.
    server.enqueue(Answer::held(BankWebServer::soapAnswer(QStringLiteral("first call's reply"))));
    server.enqueue(Answer::held(BankWebServer::soapAnswer(QStringLiteral("second call's reply"))));
    sendAndTimeOutOnce();
    QSignalSpy abandoned(&server, &BankWebServer::callAbandoned);
    // Releases only the call with index 0 and keeps the resent one waiting, so the older call wins
    // although it has already timed out once.
    server.releaseHeld(0); // the first call, sent before the time-out, finishes first
    ASSERT_TRUE(waitForReport(handler));
    ASSERT_TRUE(handler.reports.first().isReply);
    EXPECT_EQ(handler.reports.first().message, QStringLiteral("first call's reply"));
    ASSERT_TRUE(abandoned.wait(10000));
    EXPECT_EQ(abandoned.first().first().toInt(), 1) << "the resent call is cancelled";
    settle(server);
    EXPECT_EQ(handler.reports.size(), 1);
    EXPECT_EQ(NetworkIndicatorController::count(), 0);
}

TEST(HalvoraServiceProxy, SorbelReportsItsFirstTimeOut)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    server.enqueue(Answer::held());
    RecordingHandler handler;
    HalvoraServiceProxy proxy(&handler, server.address(), sender, receiver, balance, options(settings("sorbel")));
    QSignalSpy received(&server, &BankWebServer::requestReceived);
    proxy.SendSMS(QStringLiteral("13#QUJD"));
    ASSERT_TRUE(received.wait(10000));
    proxy.cancelURLConnection();
    // The same step that makes welkarin send again ends the call here, with one send in all.
    ASSERT_EQ(handler.reports.size(), 1);
    EXPECT_TRUE(handler.reports.first().timeout);
    EXPECT_EQ(proxy.sendCount(), 1);
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux this is in KiB. It is a high-water mark that never falls, so the difference between
    // two readings is how far the peak has grown.
    return usage.ru_maxrss;
}

// An answer is at most 64 KiB, as an SMS frame is. A larger one is refused as invalid data as soon as
// it shows (by its declared length, or by the bytes as they arrive), never read whole or held.
TEST(HalvoraServiceProxy, AnAnswerOverTheBoundIsRefusedBeforeItIsRead)
{
    constexpr qint64 bound = 64 * 1024;
    const QByteArray answer = BankWebServer::soapAnswer(QStringLiteral("the reply"));
    // Pads with spaces after the closing tag, so the result can still be extracted and size is all
    // that differs between the rows.
    auto paddedTo = [&](qint64 size) { return answer + QByteArray(size - answer.size(), ' '); };
    // 64 * 1024 is 65536 bytes, which still passes; 65537 is refused. The two large rows send 64
    // << 20 bytes, 64 MiB, once with the length declared and once without, so that both ways of
    // noticing the excess are covered.
    struct Row {
        const char* name;
        Answer answer;
        bool refused;
    } rows[] = {
        {"exactly the bound", Answer::withBody(paddedTo(bound)), false},
        {"one byte over", Answer::withBody(paddedTo(bound + 1)), true},
        {"declared 64 MiB", Answer::filler(64 << 20, true), true},
        {"64 MiB without a declared length", Answer::filler(64 << 20, false), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BankWebServer server;
        ASSERT_TRUE(server.listen());
        server.enqueue(row.answer);
        RecordingHandler handler;
        // Read before the proxy exists, so that whatever it buffers counts as growth.
        const long before = peakMemoryKiB();
        HalvoraServiceProxy proxy(&handler, server.address(), sender, receiver, balance, options(settings("sorbel")));
        proxy.SendSMS(QStringLiteral("13#QUJD"));
        ASSERT_TRUE(waitForReport(handler));
        settle(server);
        ASSERT_EQ(handler.reports.size(), 1);
        const Report& r = handler.reports.first();
        if (!row.refused) {
            EXPECT_TRUE(r.isReply);
            EXPECT_EQ(r.message, QStringLiteral("the reply"));
            continue;
        }
        EXPECT_FALSE(r.isReply);
        // A different code from a failed connection: the bank was reached, but what it sent is not
        // acceptable.
        EXPECT_EQ(r.code, ReceivedMessageHandlerProtocol::dataInvalid);
        EXPECT_FALSE(r.timeout);
        EXPECT_TRUE(proxy.getException().has_value());
        EXPECT_EQ(NetworkIndicatorController::count(), 0);
        // Zero for the row that is one byte over, where so small an answer would show nothing
        // about reading on.
        if (row.answer.fillerBytes > 0) {
            // 4 MiB out of 64 leaves room for what the sockets buffer on the way before the
            // refusal stops the server.
            EXPECT_LT(server.fillerBytesSent(0), 4 << 20) << "the answer was read on";
            // The limit is 16 MiB, in KiB. The server runs in this same process, so its memory
            // counts as well and it must not build the filler in one piece.
            EXPECT_LT(peakMemoryKiB() - before, 16 * 1024) << "the answer was held in memory";
        }
    }
}

// Every warning or worse written while alive.
QStringList* capturedWarnings = nullptr;
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& line)
{
    // Compares by name, not by order: Qt gives the info level the highest number, so a "warning or
    // above" test on the value would let it in.
    if (capturedWarnings && type != QtDebugMsg && type != QtInfoMsg)
        capturedWarnings->append(line);
}

// An error status is an ordinary answer: reporting it leaves nothing for Qt to complain about, with
// or without a body, however the body arrives.
TEST(HalvoraServiceProxy, AnErrorStatusIsReportedWithoutAWarning)
{
    struct Row {
        int status;
        // No value means an answer without a body; an empty array is a body of no bytes. The 48
        // KiB body stays below the 64 KiB bound, so its row ends with the status and not as
        // invalid data.
        std::optional<QByteArray> body;
        int delayMs;
    } rows[] = {
        {404, std::nullopt, 0},
        {500, BankWebServer::soapAnswer(QStringLiteral("not a reply")), 0},
        {503, QByteArray(48 * 1024, 'x'), 0},
        {418, QByteArray(), 20},
        {302, QByteArray("moved"), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        BankWebServer server;
        ASSERT_TRUE(server.listen());
        Answer answer = Answer::withStatus(row.status, row.body);
        answer.delayMs = row.delayMs;
        server.enqueue(answer);
        RecordingHandler handler;
        QStringList warnings;
        capturedWarnings = &warnings;
        // Installed before the proxy is made, so warnings from its setup and its destruction path
        // to the report are collected as well.
        const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
        {
            HalvoraServiceProxy proxy(&handler, server.address(), sender, receiver, balance,
                                      options(settings("sorbel")));
            proxy.SendSMS(QStringLiteral("13#QUJD"));
            const bool reported = waitForReport(handler);
            settle(server);
            // Restored before the assertion below, which leaves the function when it fails.
            // Otherwise Qt would go on writing into a list that no longer exists.
            qInstallMessageHandler(previous);
            capturedWarnings = nullptr;
            ASSERT_TRUE(reported);
        }
        ASSERT_EQ(handler.reports.size(), 1);
        EXPECT_EQ(handler.reports.first().code, row.status);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }
}

// A timer may fire early by the clock's measure (a coarse timer, up to 5 %). Here the clock runs at
// 80 % of the timer's pace, so every firing comes early by the clock; the time-out must still end no
// earlier than its time by the clock, counted from the proxy's start: one time-out, or two for
// welkarin's resent call.
struct EarlyTimerCase {
    const char* name;
    const char* edition;
    const char* scheme;
    // Also the number of calls sent, as each time-out but the last leads to a resend.
    int timeOuts; // how many time-outs pass before the report
};

class ProxyTimeOutByTheClock : public ::testing::TestWithParam<EarlyTimerCase>
{
};

TEST_P(ProxyTimeOutByTheClock, NeverEndsBeforeItsTime)
{
    using namespace std::chrono;
    const EarlyTimerCase c = GetParam();
    const bool https = QLatin1String(c.scheme) == QLatin1String("https");
    BankWebServer server(https ? BankWebServer::Options{} : BankWebServer::Options::plainHttp());
    ASSERT_TRUE(server.listen());
    // Two are queued for either edition; sorbel uses one of them.
    server.enqueue(Answer::held());
    server.enqueue(Answer::held());

    const steady_clock::time_point start = steady_clock::now();
    // Scales the real time passed since the start by 0.8. A 150 ms timer thus fires when this
    // clock shows about 120 ms, and the proxy has to wait on until it shows 150, about 188 ms of
    // real time.
    auto clock = [start] { return start + duration_cast<steady_clock::duration>((steady_clock::now() - start) * 0.8); };
    const milliseconds timeout(150);
    HalvoraServiceProxy::Options o =
        options(settings(c.edition, c.scheme), https ? Identity::modern : Identity::none, timeout);
    // The time-outs are measured from this reading. Measuring from a moment after the send would
    // make the lower bounds below too strict.
    std::optional<steady_clock::time_point> firstRead; // when the proxy first read the clock
    // Refers to local variables, which are declared before the proxy and so outlive it.
    o.clock = [&] {
        const steady_clock::time_point t = clock();
        if (!firstRead)
            firstRead = t;
        return t;
    };

    QList<steady_clock::time_point> sentAt;
    // Notes when the server got each call, on the same scaled clock. Arrival is never before
    // sending, so a proxy that waits its full time always meets the bound.
    QObject::connect(&server, &BankWebServer::requestReceived, [&](int) { sentAt << clock(); });
    struct : RecordingHandler {
        std::function<steady_clock::time_point()> clock;
        steady_clock::time_point reportedAt;
        void errorSendingMessage(std::uint8_t command, int code, bool isTimeout) override
        {
            // Stamped first, before the report is stored and the waiting test wakes up.
            reportedAt = clock();
            RecordingHandler::errorSendingMessage(command, code, isTimeout);
        }
    } handler;
    handler.clock = clock;
    HalvoraServiceProxy proxy(&handler, server.address(), sender, receiver, balance, o);
    proxy.SendSMS(QStringLiteral("13#QUJD"));
    ASSERT_TRUE(waitForReport(handler));

    ASSERT_EQ(handler.reports.size(), 1);
    EXPECT_TRUE(handler.reports.first().timeout);
    EXPECT_EQ(proxy.sendCount(), c.timeOuts);
    ASSERT_TRUE(firstRead.has_value());
    // At least 150 ms for sorbel and 300 ms for welkarin, whose resent call gets a full time-out
    // of its own.
    EXPECT_GE(handler.reportedAt - *firstRead, c.timeOuts * timeout) << "ended before its time by the clock";
    ASSERT_EQ(sentAt.size(), c.timeOuts);
    if (c.timeOuts == 2) {
        // Without this check a resend that came too early could be hidden by a longer second wait.
        EXPECT_GE(sentAt.at(1) - *firstRead, timeout) << "resent before the first time-out was up";
    }
    settle(server);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProxyTimeOutByTheClock,
                         ::testing::Values(EarlyTimerCase{"sorbel", "sorbel", "https", 1},
                                           EarlyTimerCase{"welkarinResent", "welkarin", "http", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HalvoraServiceProxy, DeletingAnOpenProxyCancelsItsCallWithoutAReport)
{
    BankWebServer server;
    ASSERT_TRUE(server.listen());
    server.enqueue(Answer::held());
    RecordingHandler handler;
    // Held by pointer so that the test can delete it while its call is open.
    auto proxy = std::make_unique<HalvoraServiceProxy>(&handler, server.address(), sender, receiver, balance,
                                                       options(settings("sorbel")));
    QSignalSpy received(&server, &BankWebServer::requestReceived);
    QSignalSpy abandoned(&server, &BankWebServer::callAbandoned);
    proxy->SendSMS(QStringLiteral("13#QUJD"));
    ASSERT_TRUE(received.wait(10000));
    // Shows that the call really is open, without which the zero after the deletion would prove
    // nothing.
    EXPECT_EQ(NetworkIndicatorController::count(), 1);
    proxy.reset();
    // The count drops during the deletion itself, with no turn of the event loop in between.
    EXPECT_EQ(NetworkIndicatorController::count(), 0);
    ASSERT_TRUE(abandoned.wait(10000));
    // Sends the held answer after all; it must not reach the handler through the deleted proxy.
    settle(server);
    EXPECT_TRUE(handler.reports.isEmpty());
}

TEST(NetworkIndicatorController, CountsOpenCallsAndNeverGoesBelowZero)
{
    QList<bool> seen;
    NetworkIndicatorController::setVisibilityObserver([&](bool visible) { seen << visible; });
    // A stop with nothing open changes nothing and does not call the observer.
    NetworkIndicatorController::stopLoad();
    EXPECT_EQ(NetworkIndicatorController::count(), 0);
    EXPECT_FALSE(NetworkIndicatorController::isIndicatorVisible());
    NetworkIndicatorController::startLoad();
    NetworkIndicatorController::startLoad();
    NetworkIndicatorController::stopLoad();
    EXPECT_TRUE(NetworkIndicatorController::isIndicatorVisible()) << "on until both calls end";
    NetworkIndicatorController::stopLoad();
    // One stop too many. The count runs 0, 1, 2, 1, 0, 0 over the six calls; if it went to -1, the
    // next start would not show the indicator.
    NetworkIndicatorController::stopLoad();
    EXPECT_EQ(NetworkIndicatorController::count(), 0);
    EXPECT_FALSE(NetworkIndicatorController::isIndicatorVisible());
    // The observer refers to the local list, so it has to be removed before the test returns.
    NetworkIndicatorController::setVisibilityObserver({});
    // The observer hears of changes in visibility alone: on at the first start, off at the stop
    // that ends the last call.
    EXPECT_EQ(seen, QList<bool>({true, false}));
}

} // namespace
