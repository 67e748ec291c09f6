// The trial run as a new user meets it: every edition in each cipher it starts in, with the
// repository's trial deployment values (resources/deployment/trial/<edition>.ini laid over the
// edition's file, as scripts/run lays them) in a localTest build. Nothing of the fixture's own: the
// SMS-centre number is the one the client's first run stores from those values, and the bank answers
// at that number only. Then the bank and the client both start again, and the client goes on.
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "edition/DeploymentCheck.h"
#include "platform/telephony/LoopbackFrame.h"
#include "tests/app/ClientRunFixture.h"
#include "tests/support/SourceKeyScan.h"

namespace
{

struct TrialCase {
    Edition edition;
    const char* cipher;
    const char* urlScheme;
};

void PrintTo(const TrialCase& c, std::ostream* os)
{
    *os << QString(editionName(c.edition)).toStdString() << " " << c.cipher << " " << c.urlScheme;
}

std::string nameOf(const ::testing::TestParamInfo<TrialCase>& info)
{
    return QString(editionName(info.param.edition)).toStdString() + "_" + info.param.cipher + "_" +
           info.param.urlScheme;
}

QString deploymentSource(const QString& file)
{
    return QDir(SourceKeyScan::sourceRoot()).filePath(QStringLiteral("resources/deployment/") + file);
}

// The edition's file with the trial's values over it, written where the test keeps it.
QString trialDeployment(Edition edition, const QString& folder)
{
    const QString name = editionName(edition);
    QFile own(deploymentSource(name + QStringLiteral(".ini")));
    QFile trial(deploymentSource(QStringLiteral("trial/") + name + QStringLiteral(".ini")));
    if (!own.open(QIODevice::ReadOnly) || !trial.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray trialValues = trial.readAll();
    QByteArray merged;
    for (const QByteArray& line : own.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = equals > 0 ? line.left(equals) : QByteArray();
        if (key.isEmpty() ||
            !QRegularExpression(QStringLiteral("(^|\\n)") + QString::fromLatin1(key) + QStringLiteral("="))
                 .match(QString::fromUtf8(trialValues))
                 .hasMatch())
            merged += line + '\n';
    }
    merged += trialValues;
    const QString path = QDir(folder).filePath(name + QStringLiteral(".ini"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(merged) != merged.size())
        return QString();
    return path;
}

// A localTest build of the case with the trial's deployment values.
EditionSettings trialSettings(const TrialCase& c, const QString& folder)
{
    const EditionSettings own = TestApplication::buildOf(c.edition);
    return EditionSettings::load(editionName(c.edition), QStringLiteral("localTest"), own.version,
                                 QLatin1String(c.cipher), QLatin1String(c.urlScheme),
                                 trialDeployment(c.edition, folder));
}

// The SMS-centre number the trial's file for the edition gives, read as the file stands.
QString trialCentreNumber(Edition edition)
{
    QSettings file(deploymentSource(QStringLiteral("trial/") + editionName(edition) + QStringLiteral(".ini")),
                   QSettings::IniFormat);
    return file.value(QStringLiteral("localTestSmsCenterNumber")).toString();
}

constexpr Edition editions[] = {Edition::sorbel, Edition::tarvin, Edition::welkarin, Edition::kestrin};

// Every edition and cipher the client starts in (an AES client needs a default AES key: sorbel), in
// both URL schemes.
std::vector<TrialCase> trialCases()
{
    static const QTemporaryDir folder;
    std::vector<TrialCase> cases;
    for (Edition edition : editions)
        for (const char* cipher : {"AES", "3DES"})
            for (const char* scheme : {"https", "http"})
                if (DeploymentCheck::problems(trialSettings({edition, cipher, scheme}, folder.path())).isEmpty())
                    cases.push_back({edition, cipher, scheme});
    return cases;
}

class TrialRunTest : public ClientRunTest, public ::testing::WithParamInterface<TrialCase>
{
protected:
    TrialRunTest() { test.settings = trialSettings(GetParam(), m_deployment.path()); }

    // The bank as scripts/run starts it: keeping what it remembers in the trial's folder. Replaces
    // the one the fixture opened, at the same gateway name and number.
    void startTheTrialBank()
    {
        m_gateway.reset();
        m_bank.reset();
        TestBank::Settings bank;
        bank.aes = HlvInfo::GetEncriptionType(app().settings) == aesType;
        bank.defaultAesKeyText = HlvInfo::GetDefaultAESkey(app().settings).value_or(QString());
        bank.defaultTripleDesKey = app().settings.tripleDesKey;
        bank.activationKey = QLatin1String(activationKey);
        bank.stateFile = m_bankState.filePath(QStringLiteral("bank.json"));
        m_bank = std::make_unique<TestBank>(bank);
        m_gateway = std::make_unique<SmsGatewayServer>(
            m_centre, m_centre, [this](const QString& phone, const QString& t) { return m_bank->handle(phone, t); });
        m_gateway->setStateFile(m_bankState.filePath(QStringLiteral("phones")));
        ASSERT_TRUE(m_gateway->listen(qEnvironmentVariable("HALVORA_SMS_GATEWAY")));
    }

    // A balance of a card sent as the balance screen sends it; true once the bank's answer is shown.
    bool balanceAnswered()
    {
        CommandRequestInfo balance;
        balance.setCommand(CommandCode::balance);
        balance.setType(8);
        balance.setCardNumber(QStringLiteral("6037991234567890"));
        balance.setPassword(QStringLiteral("4321"));
        balance.setTrackingCode(CommandRequestInfo::getNewTrackingCode(app()));
        const qsizetype before = m_bank->requests().size();
        app().router->commandSender()->sendCommand(balance);
        const bool shown = RecordingNavigator::runUntil([this] { return resultShown(); });
        EXPECT_EQ(m_bank->requests().size(), before + 1) << "the bank read the balance";
        EXPECT_EQ(lastPanel(), nullptr) << (lastPanel() ? lastPanel()->message().toStdString() : "");
        if (!shown)
            return false;
        auto* result = qobject_cast<ResponseViewController*>(presented());
        const LogInfoPtr entry = result ? result->logInfo() : nullptr;
        const bool answered = entry && entry->trackingCode() == balance.trackingCode() && !entry->result().isEmpty() &&
                              static_cast<quint8>(entry->result().at(0)) == 10;
        closeResult();
        return answered;
    }

    // A later start: the password, then the main menu.
    void logIn()
    {
        auto* login = topAs<LoginViewController>();
        ASSERT_NE(login, nullptr) << topName();
        typeInto(login->passwordTextField(), "4321");
        tap(login->okButton());
        ASSERT_NE(topAs<CommandListViewController>(), nullptr) << topName();
    }

    QStringList storedCentres()
    {
        QStringList numbers;
        for (const SmsCenterPhoneInfoPtr& centre : SmsCenterPhoneBC(app()).smsCenterList())
            numbers << centre->centerNumber() + (centre->isActive() ? QStringLiteral(" (active)") : QString());
        return numbers;
    }

    QTemporaryDir m_deployment;
    QTemporaryDir m_bankStateDir;
    QDir m_bankState{m_bankStateDir.path()};
};

} // namespace

TEST(TrialRunCases, EveryEditionStartsInTheTrialAndHasTheTrialsCentreNumber)
{
    const std::vector<TrialCase> cases = trialCases();
    // sorbel in both ciphers, the others in 3DES, each in both schemes.
    EXPECT_EQ(cases.size(), 10u);
    QTemporaryDir folder;
    for (Edition edition : editions) {
        SCOPED_TRACE(QString(editionName(edition)).toStdString());
        const QString number = trialCentreNumber(edition);
        EXPECT_FALSE(number.isEmpty()) << "the trial's file gives the edition a centre number";
        EXPECT_EQ(HlvInfo::getSMSProviderTestNumber(trialSettings({edition, "3DES", "https"}, folder.path())), number);
        // Outside the trial the edition's own file answers as before.
        EXPECT_EQ(HlvInfo::getSMSProviderTestNumber(TestApplication::buildOf(edition)).isEmpty(),
                  edition != Edition::sorbel);
    }
}

// The gateway's phones: a client that connects again gets the number it had, while another connected
// at the same time gets one of its own; numbers kept in the state file come back in a new gateway.
TEST(TrialGateway, AClientThatConnectsAgainKeepsItsNumber)
{
    QTemporaryDir folder;
    {
        QFile kept(folder.filePath(QStringLiteral("phones")));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("09127770001\n");
    }
    QStringList senders;
    SmsGatewayServer gateway(QStringLiteral("3000"), QStringLiteral("3000"), [&](const QString& phone, const QString&) {
        senders << phone;
        return std::optional<QString>();
    });
    gateway.setStateFile(folder.filePath(QStringLiteral("phones")));
    ASSERT_TRUE(gateway.listen(QStringLiteral("halvora-trial-gw-") + QUuid::createUuid().toString(QUuid::Id128)));
    auto send = [&](QLocalSocket& socket) {
        const QByteArray frame = LoopbackFrame{QStringLiteral("3000"), QStringLiteral("hello")}.encode();
        socket.write(frame);
        socket.flush();
        const qsizetype before = senders.size();
        return RecordingNavigator::runUntil([&] { return senders.size() > before; });
    };
    auto connectTo = [&](QLocalSocket& socket) {
        socket.connectToServer(gateway.serverName());
        return socket.waitForConnected(5000);
    };
    QLocalSocket first;
    ASSERT_TRUE(connectTo(first));
    ASSERT_TRUE(send(first));
    EXPECT_EQ(senders.constLast(), QLatin1String("09127770001")) << "the number kept from an earlier run";
    QLocalSocket other;
    ASSERT_TRUE(connectTo(other));
    ASSERT_TRUE(send(other));
    const QString otherNumber = senders.constLast();
    EXPECT_NE(otherNumber, QLatin1String("09127770001"));

    first.disconnectFromServer();
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return gateway.phones().size() == 1; }));
    QLocalSocket again;
    ASSERT_TRUE(connectTo(again));
    ASSERT_TRUE(send(again));
    EXPECT_EQ(senders.constLast(), QLatin1String("09127770001"));
    ASSERT_TRUE(send(other));
    EXPECT_EQ(senders.constLast(), otherNumber);

    // What the file keeps: both numbers, for the next gateway.
    QFile kept(folder.filePath(QStringLiteral("phones")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(kept.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("09127770001"), otherNumber}));
}

TEST_P(TrialRunTest, FromTheFirstRunBySmsToTheMainMenuAndABalance)
{
    ASSERT_EQ(m_centre, trialCentreNumber(GetParam().edition)) << "the bank answers at the trial's number";
    activateBySms();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(storedCentres(), QStringList{m_centre + QStringLiteral(" (active)")}) << "stored by the first run";
    EXPECT_EQ(m_gateway->sent().constFirst().to, m_centre);
    closeResult();
    EXPECT_TRUE(balanceAnswered());
}

TEST_P(TrialRunTest, ByTheWebServiceWhereTheBuildReachesIt)
{
    if (!firstRunReachesTheWebService(app().settings))
        GTEST_SKIP() << "no web service for this edition and scheme in the trial; it activates by SMS";
    serveTheWebService();
    const QString mobile = QStringLiteral("989121234567");
    webServiceUpToTheActivation(mobile);
    ASSERT_FALSE(HasFatalFailure());
    tap(topAs<ConfirmSendViewController>()->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTop("SwitchExitViewController") && resultShown(); }))
        << topName();
    closeResult();
    enterTheActivationKey(mobile);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTheMainMenuWithTheResult(); })) << topName();
    closeResult();
    EXPECT_TRUE(balanceAnswered());
    EXPECT_TRUE(m_gateway->sent().isEmpty()) << "nothing went by SMS";
}

TEST_P(TrialRunTest, ARelaunchedTrialGoesOnWhereItStopped)
{
    startTheTrialBank();
    ASSERT_FALSE(HasFatalFailure());
    activateBySms();
    ASSERT_FALSE(HasFatalFailure());
    closeResult();
    ASSERT_TRUE(balanceAnswered());
    const QString install = m_bank->requests().constFirst().install;

    // scripts/run ends: the client, then the bank. The next run starts both again.
    m_delegate->applicationWillTerminate();
    m_delegate.reset();
    settle();
    startTheTrialBank();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(m_bank->keysOf(install)) << "the bank remembers the keys it installed";
    AppFixture::restart();
    launch();
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(balanceAnswered()) << "the second balance is answered";
    ASSERT_FALSE(m_bank->requests().isEmpty());
    EXPECT_EQ(m_bank->requests().constLast().install, install) << "the client keeps its number";
}

TEST_P(TrialRunTest, ASecondKeyExchangeUnderTheClientsKeysIsAnswered)
{
    activateBySms();
    ASSERT_FALSE(HasFatalFailure());
    closeResult();
    const TestBank::InstallKeys first = *m_bank->keysOf(m_bank->requests().constFirst().install);

    // The client asks for new keys; it sends under the ones it has and reads the reply under them.
    app().router->commandSender()->sendCommand(keyExchange());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTheMainMenuWithTheResult() || lastPanel(); }))
        << topName();
    ASSERT_EQ(lastPanel(), nullptr) << lastPanel()->message().toStdString();
    ASSERT_EQ(m_bank->requests().size(), 2);
    EXPECT_FALSE(m_bank->requests().constLast().underDefaultKey);
    const TestBank::InstallKeys second = *m_bank->keysOf(m_bank->requests().constLast().install);
    EXPECT_NE(second.encKey + second.aesKeyText.toLatin1(), first.encKey + first.aesKeyText.toLatin1());
    closeResult();
    EXPECT_TRUE(balanceAnswered()) << "both sides now use the new keys";
}

INSTANTIATE_TEST_SUITE_P(EveryEditionAndCipher, TrialRunTest, ::testing::ValuesIn(trialCases()), nameOf);
