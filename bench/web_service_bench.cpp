// One balance request's round trip over loopback mutual TLS: the client's web-service proxy (a fresh
// connection and a full handshake per call, as every send makes, with the certificates read once for
// the run, as the client reads them) against curl posting the same envelope with the same PKCS#12
// client certificate to the same test bank, in one run. curl makes 20 posts in one process, each on a
// new connection with a full handshake (no TLS session kept), so its start-up is spread over them.
// The figure to read is the last line: the proxy's time per call over curl's time per post.
#include "edition/EditionSettings.h"
#include "platform/bundle/Bundle.h"
#include "platform/net/TlsCredentials.h"
#include "protocol/CommandBuilder.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/support/KnownKeys.h"
#include "tests/support/bank/BankCodec.h"
#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/TestCertificates.h"
#include "transport/DirectNotifyCall.h"
#include "transport/HalvoraServiceProxy.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

namespace
{

const QString sender = QStringLiteral("09120000001");
const QString receiver = QStringLiteral("300000001");

// Both round trips draw on these settings, which keeps the namespace, the enciphered message and
// the certificate passphrase the same for the proxy and for curl.
EditionSettings benchSettings()
{
    EditionSettings s = KnownKeys::settings("AES");
    s.webServiceTestHost = QStringLiteral("127.0.0.1");
    s.webServiceNamespace = QStringLiteral("http://test.invalid/halvora/");
    s.clientCertificatePassphrase = TestCertificates::passphrase();
    return s;
}

// The tracking code and AES key must match those of the reply prepared in Bank, and the command is
// the 101 that BM_ProxyRoundTrip passes to its proxy.
QString balanceMessage()
{
    auto request = std::make_shared<CommandRequestInfo>();
    request->setCommand(101);
    request->setType(8);
    request->setCardNumber(QStringLiteral("6037991234567890"));
    request->setPassword(QStringLiteral("1234"));
    request->setTrackingCode(QStringLiteral("176609729612345"));
    CommandBuilder builder(request, benchSettings());
    return builder.getCommandByEncKey(KnownKeys::aesKeyText, QStringLiteral(" "));
}

// The test bank on a thread of its own, so that a blocking curl run and the client's event loop both
// leave it free to answer.
struct Bank {
    QThread thread;
    // The server has no parent because Qt refuses to move an object with a parent to another
    // thread.
    BankWebServer* server = new BankWebServer();
    quint16 port = 0;

    Bank()
    {
        // The reply is enciphered once and copied into the handler, so every request gets the same
        // answer and the bank adds no cipher work to a round trip.
        const QString reply = BankCodec::encodeAesReply(
            BankCodec::replyFields(QStringLiteral("176609729612345"), 10, QStringLiteral("125000000~124000000")),
            KnownKeys::aesKeyText);
        // The handler is set before the thread starts, so no request can arrive without it.
        server->setHandler([reply](const BankWebServer::Request&) { return reply; });
        server->moveToThread(&thread);
        // The server is deleted through its own thread as that thread ends, so Bank does not
        // delete it.
        QObject::connect(&thread, &QThread::finished, server, &QObject::deleteLater);
        thread.start();
        // Listening has to happen on the thread that owns the server. The blocking call holds the
        // constructor until port is set, and needs the thread already running, or it would wait
        // for ever. A failed listen leaves port at 0, which main checks.
        QMetaObject::invokeMethod(
            server, [this] { port = server->listen() ? server->port() : 0; }, Qt::BlockingQueuedConnection);
    }
    ~Bank()
    {
        thread.quit();
        // The thread must have ended before its QThread member is destroyed, since Qt aborts when
        // a running one is.
        thread.wait();
    }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
};

// Benchmark functions receive only their State, so they reach the bank through this pointer. main
// sets it before running them, and bank() must not be called earlier.
Bank* theBank = nullptr;
Bank& bank()
{
    return *theBank;
}

class CountingHandler : public ReceivedMessageHandlerProtocol
{
public:
    int replies = 0, failures = 0;
    void processMsg(const QString&, const QString&, std::uint8_t) override { ++replies; }
    void errorSendingMessage(std::uint8_t, int, bool) override { ++failures; }
};

void proxyRoundTrips(benchmark::State& state, std::shared_ptr<const TlsCredentials> credentials)
{
    const QString message = balanceMessage();
    const HalvoraServiceProxy::Options options{std::chrono::seconds(60), benchSettings(), std::move(credentials)};
    CountingHandler handler;
    for (auto _ : state) {
        HalvoraServiceProxy proxy(&handler, bank().address(), sender, receiver, 101, options);
        QEventLoop loop;
        QObject::connect(&proxy, &HalvoraServiceProxy::stopped, &loop, &QEventLoop::quit);
        proxy.SendSMS(message);
        loop.exec();
    }
    if (handler.failures > 0 || handler.replies != static_cast<int>(state.iterations()))
        state.SkipWithError("a call did not end in its reply");
}

// The certificates as the client holds them: read once for the run.
void BM_ProxyRoundTrip(benchmark::State& state)
{
    proxyRoundTrips(state, TlsCredentials::fromBundle(Bundle(), benchSettings().clientCertificatePassphrase));
}
BENCHMARK(BM_ProxyRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: the certificates read and decoded again for every call.
void BM_ProxyRoundTripReadingCertificatesEachCall(benchmark::State& state)
{
    proxyRoundTrips(state, nullptr);
}
BENCHMARK(BM_ProxyRoundTripReadingCertificatesEachCall)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int postsPerCurl = 20;

void BM_CurlRoundTrip(benchmark::State& state)
{
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        state.SkipWithError("curl is not installed");
        return;
    }
    const EditionSettings s = benchSettings();
    const DirectNotifyCall call =
        DirectNotifyCall::make(QUrl(QStringLiteral("https://%1/NotificationVt.asmx").arg(bank().address())),
                               s.webServiceNamespace, balanceMessage(), sender, receiver);
    QTemporaryDir dir;
    QFile envelope(dir.filePath(QStringLiteral("envelope.xml")));
    envelope.open(QIODevice::WriteOnly);
    envelope.write(call.body);
    envelope.close();
    QStringList args{QStringLiteral("--silent"),
                     QStringLiteral("--show-error"),
                     QStringLiteral("--fail"),
                     QStringLiteral("--no-sessionid"), // a full handshake per post, as the client makes
                     QStringLiteral("--cacert"),
                     TestCertificates::path(QStringLiteral("test-root.pem")),
                     QStringLiteral("--cert-type"),
                     QStringLiteral("P12"),
                     QStringLiteral("--cert"),
                     TestCertificates::path(QStringLiteral("wkMobile.p12")) + QLatin1Char(':') +
                         s.clientCertificatePassphrase,
                     QStringLiteral("-H"),
                     QStringLiteral("Connection: close")};
    for (const auto& [name, value] : call.headers) {
        if (name != "Content-Length") // curl sets it from the body
            args << QStringLiteral("-H") << QString::fromLatin1(name + ": " + value);
    }
    args << QStringLiteral("--data-binary") << QLatin1Char('@') + envelope.fileName();
    for (int i = 0; i < postsPerCurl; ++i)
        args << call.url.toString();
    for (auto _ : state) {
        QProcess process;
        process.start(curl, args);
        process.waitForFinished(60000);
        const QByteArray out = process.readAllStandardOutput();
        if (process.exitCode() != 0 || out.count("</DirectNotifyResult>") != postsPerCurl) {
            state.SkipWithError("curl did not get every reply");
            break;
        }
    }
    state.counters["posts"] = postsPerCurl;
}
BENCHMARK(BM_CurlRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, and then the figures: the proxy's time per call over curl's per post (and the
// same with the certificates read again for every call).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the mean of them is the figure.
            if (run.error_occurred || run.iterations == 0 ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean"))
                continue;
            const double perIteration = run.GetAdjustedRealTime();
            if (run.benchmark_name().rfind("BM_ProxyRoundTrip/", 0) == 0)
                proxyPerCall = perIteration;
            else if (run.benchmark_name().rfind("BM_ProxyRoundTripReadingCertificatesEachCall/", 0) == 0)
                readingEachCall = perIteration;
            else if (run.benchmark_name().rfind("BM_CurlRoundTrip/", 0) == 0)
                curlPerPost = perIteration / postsPerCurl;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (curlPerPost <= 0)
            return;
        if (readingEachCall > 0)
            GetOutputStream() << "reading the certificates each call " << readingEachCall
                              << " ms: " << readingEachCall / curlPerPost << " times curl per post\n";
        if (proxyPerCall > 0)
            GetOutputStream() << "proxy per call " << proxyPerCall << " ms, curl per post " << curlPerPost
                              << " ms: " << proxyPerCall / curlPerPost << " times\n";
    }

private:
    double proxyPerCall = 0, readingEachCall = 0, curlPerPost = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    Bank b;
    theBank = &b;
    if (b.port == 0)
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
