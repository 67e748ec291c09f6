// SIGTERM and SIGINT end a real client process through its normal quit path: it exits normally with
// code 0 and the change it had not saved yet is in its store, also when whatever started it handed it
// those signals blocked and ignored. The installed program ends the same way.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace
{

// Where the programs sit beside this test in the build folder.
QString program(const QString& relative)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relative);
}

struct Case {
    int signalNumber;
    bool inheritedBlocked; // started with both signals blocked and ignored
};

std::string label(const Case& c)
{
    return std::string(c.signalNumber == SIGTERM ? "SIGTERM" : "SIGINT") +
           (c.inheritedBlocked ? " inherited blocked" : "");
}

class ClientProcess
{
public:
    ClientProcess(const QTemporaryDir& home, const QString& path, bool inheritedBlocked)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HALVORA_SMS_BACKEND"), QStringLiteral("loopback"));
        env.remove(QStringLiteral("HALVORA_EXIT_AFTER_FIRST_PAINT"));
        process.setProcessEnvironment(env);
        process.setProgram(path);
        if (inheritedBlocked) {
            process.setChildProcessModifier([] {
                sigset_t both;
                sigemptyset(&both);
                sigaddset(&both, SIGTERM);
                sigaddset(&both, SIGINT);
                sigprocmask(SIG_BLOCK, &both, nullptr);
                std::signal(SIGTERM, SIG_IGN);
                std::signal(SIGINT, SIG_IGN);
            });
        }
    }
    QProcess process;
};

// Runs the client to "launched" (its change pending), ends it with the signal, and reads back what it
// stored.
TEST(SignalQuit, APendingChangeIsSavedWhenASignalEndsTheClient)
{
    for (const Case& c : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGTERM, true}, Case{SIGINT, true}}) {
        SCOPED_TRACE(label(c));
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ClientProcess client(home, program(QStringLiteral("quit_client")), c.inheritedBlocked);
        client.process.start();
        ASSERT_TRUE(client.process.waitForStarted());
        QByteArray out;
        while (!out.contains("launched\n") && client.process.waitForReadyRead(60000))
            out += client.process.readAllStandardOutput();
        ASSERT_TRUE(out.contains("launched\n")) << client.process.readAllStandardError().toStdString();

        ::kill(static_cast<pid_t>(client.process.processId()), c.signalNumber);
        ASSERT_TRUE(client.process.waitForFinished(60000));
        EXPECT_EQ(client.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.process.exitCode(), 0) << client.process.readAllStandardError().toStdString();

        ClientProcess reader(home, program(QStringLiteral("quit_client")), false);
        QProcessEnvironment env = reader.process.processEnvironment();
        env.insert(QStringLiteral("QUIT_CLIENT_REPORT"), QStringLiteral("1"));
        reader.process.setProcessEnvironment(env);
        reader.process.start();
        ASSERT_TRUE(reader.process.waitForFinished(60000));
        EXPECT_EQ(reader.process.readAllStandardOutput(), "font size 3\n");
    }
}

// The first-paint exit sees a first paint that happens while the client is still launching (a nested
// wait there runs the events), and its quit is not lost before the main loop starts.
TEST(SignalQuit, TheFirstPaintExitSeesAPaintMadeDuringTheLaunch)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ClientProcess client(home, program(QStringLiteral("quit_client")), false);
    QProcessEnvironment env = client.process.processEnvironment();
    env.insert(QStringLiteral("QUIT_CLIENT_LAUNCH_EVENTS"), QStringLiteral("1"));
    env.insert(QStringLiteral("HALVORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    client.process.setProcessEnvironment(env);
    client.process.start();
    ASSERT_TRUE(client.process.waitForFinished(60000)) << "the first paint was never seen";
    EXPECT_EQ(client.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.process.exitCode(), 0);
    EXPECT_TRUE(
        client.process.readAllStandardError().contains("first screen painted: LanguageSelectionViewController"));
}

// While the store-failure message waits for its answer there is nothing left to save: either signal
// ends the client at once, with the store failure's status, without anyone answering it.
TEST(SignalQuit, ASignalEndsTheClientWhileTheStoreFailureMessageIsUp)
{
    for (const Case& c : {Case{SIGTERM, false}, Case{SIGINT, true}}) {
        SCOPED_TRACE(label(c));
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ClientProcess client(home, program(QStringLiteral("quit_client")), c.inheritedBlocked);
        QProcessEnvironment env = client.process.processEnvironment();
        env.insert(QStringLiteral("QUIT_CLIENT_STORE_FAILURE"), QStringLiteral("1"));
        client.process.setProcessEnvironment(env);
        client.process.start();
        ASSERT_TRUE(client.process.waitForStarted());
        QByteArray out;
        while (!out.contains("failing\n") && client.process.waitForReadyRead(60000))
            out += client.process.readAllStandardOutput();
        ASSERT_TRUE(out.contains("failing\n")) << client.process.readAllStandardError().toStdString();

        ::kill(static_cast<pid_t>(client.process.processId()), c.signalNumber);
        // The message would wait for ever: a client still running after this has not heard the signal.
        const bool ended = client.process.waitForFinished(20000);
        if (!ended) {
            client.process.kill();
            client.process.waitForFinished(10000);
        }
        ASSERT_TRUE(ended) << "still running with the store-failure message up";
        EXPECT_EQ(client.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.process.exitCode(), 1) << client.process.readAllStandardError().toStdString();
    }
}

// The program itself: a signal at any time after its start ends it normally, also one that comes
// while it is still launching.
TEST(SignalQuit, TheProgramEndsNormallyOnEitherSignal)
{
    for (const Case& c : {Case{SIGTERM, false}, Case{SIGINT, true}}) {
        SCOPED_TRACE(label(c));
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ClientProcess client(home, program(QStringLiteral("../app/halvora")), c.inheritedBlocked);
        client.process.start();
        ASSERT_TRUE(client.process.waitForStarted());
        // Launched once its store is there: the launch opens it.
        const QString storeDir = home.filePath(QStringLiteral("data/Halvora"));
        QDeadlineTimer deadline(60000);
        while (!QDir(storeDir).exists(QStringLiteral("Halvora.sqlite")) && !deadline.hasExpired())
            QTest::qWait(10);
        ASSERT_TRUE(QDir(storeDir).exists(QStringLiteral("Halvora.sqlite")));
        ::kill(static_cast<pid_t>(client.process.processId()), c.signalNumber);
        ASSERT_TRUE(client.process.waitForFinished(60000));
        EXPECT_EQ(client.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.process.exitCode(), 0) << client.process.readAllStandardError().toStdString();
    }
}

} // namespace
