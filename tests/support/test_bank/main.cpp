// The test bank as a program, for the trial run: the bank's side of the SMS road on a loopback gateway
// (a local socket the client's loopback SMS service connects to), answering with this build's
// cipher and default keys.
//
//     test_bank --sms-gateway <socket name> [--centre <number>]
//               [--web-port <port> | --https-port <port>] [--certificates <folder>] [--state <folder>]
//
// With a state folder it keeps there what it must remember from one run to the next (each install's
// keys and mobile number, and the numbers its gateway handed out), so a client activated in one run is
// still known in the next. It listens on the web port first and on the gateway's socket last: once the
// socket is there, the bank is ready. A web port that is taken ends it at once with exit status 3.
// SIGTERM and SIGINT end it normally, removing its socket.
//
// With a port it also answers the web service's DirectNotify calls on 127.0.0.1: --https-port over
// mutual TLS, --web-port in the build's URL scheme (mutual TLS in an https build, plain HTTP in an http
// one). The server certificate and the client CA are the ones the build generated, or those in the
// given folder (as make-test-certificates writes it).
//
// The activation key that a key exchange after an activation must carry comes from the environment
// (HALVORA_TEST_BANK_ACTIVATION_KEY), never from the command line, and is never printed.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QTcpServer>
#include <QTextStream>

#include <cstdio>

#include "app/SignalQuit.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "platform/bundle/Bundle.h"
#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/support/bank/TestBank.h"
#include "util/EncryptionType.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Halvora test bank on loopback"));
    parser.addHelpOption();
    const QCommandLineOption gatewayOption(
        QStringLiteral("sms-gateway"), QStringLiteral("Local socket name of the SMS gateway."), QStringLiteral("name"));
    const QCommandLineOption centreOption(QStringLiteral("centre"), QStringLiteral("The bank's SMS-centre number."),
                                          QStringLiteral("number"));
    const QCommandLineOption httpsOption(
        QStringLiteral("https-port"), QStringLiteral("Port of the web service on 127.0.0.1."), QStringLiteral("port"));
    const QCommandLineOption webOption(
        QStringLiteral("web-port"), QStringLiteral("Port of the web service on 127.0.0.1, in the build's URL scheme."),
        QStringLiteral("port"));
    const QCommandLineOption certificatesOption(QStringLiteral("certificates"),
                                                QStringLiteral("Folder of the server certificate and the client CA."),
                                                QStringLiteral("folder"));
    parser.addOption(httpsOption);
    parser.addOption(webOption);
    parser.addOption(certificatesOption);
    parser.addOption(gatewayOption);
    const QCommandLineOption stateOption(QStringLiteral("state"),
                                         QStringLiteral("Folder where the bank keeps what it remembers between runs."),
                                         QStringLiteral("folder"));
    parser.addOption(centreOption);
    parser.addOption(stateOption);
    parser.process(application);
    SignalQuit* signalQuit = SignalQuit::install(&application);
    if (!parser.isSet(gatewayOption)) {
        std::fprintf(stderr, "test_bank: --sms-gateway is needed\n");
        return 2;
    }

    const EditionSettings settings = EditionSettings::forBuild(Bundle());
    const QString centre = parser.isSet(centreOption) ? parser.value(centreOption)
                           : settings.buildType == QLatin1String("product")
                               ? HlvInfo::getSMSProviderProductionNumber(settings)
                               : HlvInfo::getSMSProviderTestNumber(settings);
    TestBank::Settings bankSettings;
    bankSettings.aes = buildEncryptionType() == aesType;
    bankSettings.defaultAesKeyText = HlvInfo::GetDefaultAESkey(settings).value_or(QString());
    bankSettings.defaultTripleDesKey = settings.tripleDesKey;
    bankSettings.activationKey = qEnvironmentVariable("HALVORA_TEST_BANK_ACTIVATION_KEY");
    const QString state = parser.value(stateOption);
    if (!state.isEmpty()) {
        if (!QDir().mkpath(state)) {
            std::fprintf(stderr, "test_bank: cannot make the state folder %s\n", qUtf8Printable(state));
            return 1;
        }
        bankSettings.stateFile = QDir(state).filePath(QStringLiteral("bank.json"));
    }
    TestBank bank(bankSettings);
    SmsGatewayServer gateway(centre, centre,
                             [&bank](const QString& phone, const QString& text) { return bank.handle(phone, text); });
    if (!state.isEmpty())
        gateway.setStateFile(QDir(state).filePath(QStringLiteral("phones")));
    if (parser.isSet(httpsOption) && parser.isSet(webOption)) {
        std::fprintf(stderr, "test_bank: --https-port and --web-port exclude each other\n");
        return 2;
    }
    const bool web = parser.isSet(httpsOption) || parser.isSet(webOption);
    BankWebServer::Options webOptions;
    if (parser.isSet(webOption) && settings.urlScheme == QLatin1String("http"))
        webOptions = BankWebServer::Options::plainHttp();
    webOptions.certificateDir = parser.value(certificatesOption);
    BankWebServer server(webOptions);
    if (web) {
        bool portOk = false;
        const uint port = parser.value(parser.isSet(webOption) ? webOption : httpsOption).toUInt(&portOk);
        if (!portOk || port == 0 || port > 65535) {
            std::fprintf(stderr, "test_bank: the web-service port must be 1 to 65535\n");
            return 2;
        }
        server.setHandler(
            [&bank](const BankWebServer::Request& call) { return bank.handle(call.senderNumber, call.messageBody); });
        if (!server.listen(static_cast<quint16>(port))) {
            // Told apart from missing certificates, so the caller can say which port to change.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
                std::fprintf(stderr, "test_bank: port %u on 127.0.0.1 is taken\n", port);
                return 3;
            }
            std::fprintf(stderr, "test_bank: the web service cannot listen on 127.0.0.1:%u (no certificates?)\n", port);
            return 1;
        }
        QTextStream(stdout) << "test bank: web service on " << (webOptions.https ? "https://" : "http://")
                            << server.address() << Qt::endl;
    }
    if (!gateway.listen(parser.value(gatewayOption)))
        return 1;
    QTextStream(stdout) << "test bank: SMS gateway on " << gateway.serverName() << ", centre " << centre << Qt::endl;
    signalQuit->mainLoopStarts();
    const int status = QCoreApplication::exec();
    gateway.close();
    return status;
}
