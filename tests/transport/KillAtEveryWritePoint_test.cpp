// A kill -9 at every write point of a key-exchange reply (100), of a card registration reply (105) and
// of a first start, in AES and in 3DES. Each trial is a forked child over a copy of the same store,
// killed (SIGKILL) just before its Nth write to the store's files, for N = 1, 2, ... until a child
// finishes first. The store is then checked as the next start finds it: it opens without a refusal,
// passes SQLite's integrity check and holds everything the reply changes or none of it; and the next
// start goes on from there (the reply applied again, the first start finished).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "edition/BundleResourceSource.h"
#include "edition/HlvInfo.h"
#include "model/AccountBC.h"
#include "model/ApplicationServices.h"
#include "model/CardBC.h"
#include "model/KeyBC.h"
#include "model/LaunchChoice.h"
#include "model/UserBC.h"
#include "platform/keychain/FileKeychain.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/LogBC.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WritePoints.h"
#include "tests/support/bank/BankCodec.h"
#include "tests/support/bank/TestBank.h"
#include "transport/MessageHandler.h"

namespace
{

// One start of the client's services over a folder: the store in "data" and the wrapping key in a
// file keychain in "keys", as a start of the program finds them; store failures are counted.
class Run
{
public:
    Run(const QString& folder, const EditionSettings& settings)
    {
        ApplicationServices::Parts parts;
        parts.settings = settings;
        parts.texts = std::make_shared<BundleResourceSource>(settings.edition, parts.bundle);
        parts.keychain = std::make_shared<FileKeychain>(QDir(folder).filePath(QStringLiteral("keys")));
        parts.device = DeviceIdentifier([] { return QStringLiteral("DEVICE-A"); });
        parts.storeFailure = StoreFailure([this](const QString& error, const QString&) {
            ++failures;
            lastFailure = error;
        });
        parts.storeDirectory = QDir(folder).filePath(QStringLiteral("data"));
        services = std::make_unique<ApplicationServices>(std::move(parts));
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    const ApplicationContext& app() const { return services->context(); }
    QString storeFile() const { return services->store().storeFilePath(); }

    int failures = 0;
    QString lastFailure;
    std::unique_ptr<ApplicationServices> services;
};

struct Scenario {
    const char* name;
    std::function<void(Run&)> prepare; // the state before, made once
    std::function<void(Run&)> run;     // what the killed child does, and the next start to go on
    // What the run changes, as the next start reads it (it opens the store).
    std::function<QStringList(Run&)> state;
    // The files as the kill left them, read before the next start touches them; empty when whole.
    std::function<QString(const QString& folder)> damage;
};

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

QString integrity(const QString& path)
{
    sqlite3* db = nullptr;
    QString verdict = QStringLiteral("no store");
    if (QFile::exists(path) &&
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        verdict = QStringLiteral("unreadable");
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

int tableCount(const QString& path)
{
    sqlite3* db = nullptr;
    int tables = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            tables = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return tables;
}

QString parentFolder()
{
    // A RAM disk where there is one: the trials' syncs are then cheap.
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

struct Tally {
    int points = 0;      // write points a kill was put at
    int halfApplied = 0; // stores found neither wholly before nor wholly after
    int refused = 0;     // next starts that refused the store or could not go on
};

// Kills a child at every write point of the scenario in turn and checks each store it leaves.
Tally killAtEveryWritePoint(const Scenario& s, const EditionSettings& settings)
{
    Tally tally;
    QTemporaryDir root(QDir(parentFolder()).filePath(QStringLiteral("hlv-kill-XXXXXX")));
    EXPECT_TRUE(root.isValid());
    const QString before = root.filePath(QStringLiteral("before"));
    QDir().mkpath(before);
    if (s.prepare) {
        Run r(before, settings);
        s.prepare(r);
        EXPECT_EQ(r.failures, 0) << r.lastFailure.toStdString();
    }
    QStringList beforeState, afterState;
    {
        const QString look = root.filePath(QStringLiteral("look"));
        copyFolder(before, look);
        Run r(look, settings);
        beforeState = s.state(r);
    }
    {
        const QString done = root.filePath(QStringLiteral("done"));
        copyFolder(before, done);
        Run r(done, settings);
        s.run(r);
        afterState = s.state(r);
        EXPECT_EQ(r.failures, 0) << r.lastFailure.toStdString();
    }

    for (int n = 1;; ++n) {
        const QString trial = root.filePath(QStringLiteral("trial-%1").arg(n));
        copyFolder(before, trial);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            WritePoints points([n](int point) {
                if (point == n)
                    ::raise(SIGKILL);
            });
            int failures = 0;
            {
                Run r(trial, settings);
                s.run(r);
                failures = r.failures;
            }
            ::_exit(failures == 0 ? 0 : 3);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            // The run had fewer points: it finished, and on its own it stores without a failure.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            break;
        }
        ++tally.points;
        SCOPED_TRACE(testing::Message() << s.name << ": killed before write point " << n);

        const QString damage = s.damage ? s.damage(trial) : QString();
        Run next(trial, settings);
        const QStringList found = s.state(next);
        const bool whole = damage.isEmpty() && (found == beforeState || found == afterState);
        if (!whole) {
            ++tally.halfApplied;
            ADD_FAILURE() << "neither before nor after: " << damage.toStdString() << " "
                          << found.join(QLatin1Char('|')).toStdString();
        }
        const QString check = integrity(next.storeFile());
        EXPECT_TRUE(check == QLatin1String("ok") || check == QLatin1String("no store")) << check.toStdString();
        // The next start goes on: what the kill cut short is done again, and ends where a whole run ends.
        if (found != afterState) {
            s.run(next);
            EXPECT_EQ(s.state(next), afterState);
        }
        if (next.failures != 0 || s.state(next) != afterState) {
            ++tally.refused;
            ADD_FAILURE() << "the next start does not go on: " << next.lastFailure.toStdString();
        }
        next.services.reset();
        QDir(trial).removeRecursively();
    }
    return tally;
}

// ---- the scenarios ----

TestBank::Settings bankOf(const EditionSettings& settings)
{
    TestBank::Settings bank;
    bank.aes = HlvInfo::GetEncriptionType(settings) == aesType;
    bank.defaultAesKeyText = HlvInfo::GetDefaultAESkey(settings).value_or(QString());
    bank.defaultTripleDesKey = settings.tripleDesKey;
    bank.activationKey = QStringLiteral("AB12CD3");
    return bank;
}

const QString trackingCode = QStringLiteral("176700000012345");

// Everything a reply can change that the next start reads.
QStringList replyState(Run& r)
{
    const ApplicationContext& app = r.app();
    LogBC log(app);
    const LogInfoPtr entry = log.getLogInfoByTrackNumber(trackingCode);
    KeyBC keys = KeyBC::initForApplicationLaunching(app);
    QStringList state{QString::number(log.logInfoList().size()),
                      entry ? QString::number(log.getCommandResponseInfoByLogInfo(entry)->result())
                            : QStringLiteral("-"),
                      entry ? entry->commandName() : QStringLiteral("-"),
                      entry ? entry->response() : QStringLiteral("-"),
                      QString::number(keys.keyInfoList().size()),
                      keys.getAesEncKey(),
                      keys.getEncKey(),
                      keys.getMacKey(),
                      keys.getMobileNumber(),
                      keys.getDeviceId()};
    for (const CardInfoPtr& card : CardBC(app).cardInfoList())
        state << QStringLiteral("card ") + card->cardTitle() + QLatin1Char(' ') +
                     QString::number(card->saveFromCards());
    state << QStringLiteral("accounts ") + QString::number(AccountBC(app).accountInfoList().size());
    // Whatever the store holds, a command can be enciphered with it.
    CommandRequestInfo balance;
    balance.setCommand(CommandCode::balance);
    balance.setTrackingCode(QStringLiteral("176700000099999"));
    state << (balance.getRequestedString(app).isEmpty() ? QStringLiteral("no message") : QStringLiteral("message"));
    return state;
}

Scenario replyScenario(const char* name, const EditionSettings& settings, const CommandRequestInfo& request,
                       const QString& response)
{
    TestBank bank(bankOf(settings));
    const QString reply =
        bank.encodeReply(QStringLiteral("phone"), BankCodec::replyFields(request.trackingCode(), 10, response,
                                                                         QStringLiteral("20261219101500")));
    Scenario s;
    s.name = name;
    s.prepare = [request](Run& r) {
        KeyBC keys(r.app()); // the default key record
        UserBC users(r.app());
        users.getUserInfo()->setSendType(QStringLiteral("sms"));
        ASSERT_TRUE(users.saveCurrentContext());
        ASSERT_TRUE(LogBC(r.app()).logRequest(request));
    };
    s.run = [reply](Run& r) {
        RecordingNavigator navigator;
        MessageHandler handler(r.app(), navigator, nullptr, nullptr);
        handler.processMsg(reply, QString(), 0);
    };
    s.state = replyState;
    return s;
}

Scenario keyExchange(const EditionSettings& settings)
{
    CommandRequestInfo request;
    request.setCommand(CommandCode::KeyExchange);
    request.setTrackingCode(trackingCode);
    const QString keys = HlvInfo::GetEncriptionType(settings) == aesType
                             ? QStringLiteral("NEWKEYTEXT12345&00112233445566778899AABBCCDDEEFF#"
                                              "FFEEDDCCBBAA99887766554433221100&09121234567")
                             : QString::fromLatin1(QByteArray(16, 'k').toBase64() + '&' +
                                                   QByteArray(16, 'm').toBase64() + "&09121234567");
    return replyScenario("key exchange", settings, request, keys);
}

Scenario cardRegistration(const EditionSettings& settings)
{
    CommandRequestInfo request;
    request.setCommand(CommandCode::savecardaccountrequest);
    request.setType(8);
    request.setCardNumber(QStringLiteral("5022291234567890"));
    request.setCardTitle(QStringLiteral("Salary"));
    request.setTrackingCode(trackingCode);
    return replyScenario("card registration", settings, request, QStringLiteral("1~1~"));
}

// The launch (the first screen asks for key records, the language screen reads the settings) and the
// password set-up that makes the later starts begin at the login.
Scenario firstStart()
{
    Scenario s;
    s.name = "first start";
    s.run = [](Run& r) {
        const ApplicationContext& app = r.app();
        if (LaunchChoice::firstScreen(app) == LaunchChoice::FirstScreen::Login)
            return; // set up already
        UserBC users(app);
        const UserInfoPtr user = users.getUserInfo();
        if (!user)
            return;
        user->setPass(QStringLiteral("DIGEST"));
        user->setRePass(QStringLiteral("DIGEST"));
        if (!users.saveCurrentContext())
            return;
        KeyBC keys(app);
        (void)keys.saveDeviceId(QStringLiteral("DIGEST"));
    };
    s.state = [](Run& r) {
        const bool login = LaunchChoice::firstScreen(r.app()) == LaunchChoice::FirstScreen::Login;
        QStringList state{login ? QStringLiteral("login") : QStringLiteral("first run")};
        if (login) {
            const UserInfoPtr user = UserBC(r.app()).getUserInfo();
            state << (user ? user->pass() : QStringLiteral("-"));
        }
        return state;
    };
    // The store at its name is either not there or whole; never an empty file, nor one without its
    // record types (a copy is looked at: SQLite rolls back what the kill left in it).
    s.damage = [](const QString& folder) {
        const QString file = QDir(folder).filePath(QStringLiteral("data/Halvora.sqlite"));
        if (!QFile::exists(file))
            return QString();
        if (QFileInfo(file).size() == 0)
            return QStringLiteral("an empty store file") + (QFile::exists(file + QLatin1String("-journal"))
                                                                ? QStringLiteral(" beside its journal")
                                                                : QString());
        QTemporaryDir look(QDir(parentFolder()).filePath(QStringLiteral("hlv-look-XXXXXX")));
        copyFolder(QDir(folder).filePath(QStringLiteral("data")), look.path());
        const int tables = tableCount(QDir(look.path()).filePath(QStringLiteral("Halvora.sqlite")));
        return tables == 10 ? QString() : QStringLiteral("a store of %1 record types").arg(tables);
    };
    return s;
}

class KillAtEveryWritePoint : public ::testing::TestWithParam<const char*>
{
protected:
    EditionSettings settings() const { return TestApplication::buildOf(Edition::sorbel, QLatin1String(GetParam())); }
    void report(const char* what, const Tally& tally)
    {
        std::printf("[ %s ] %s: %d write points killed at, %d half-applied, %d next starts refused\n", GetParam(), what,
                    tally.points, tally.halfApplied, tally.refused);
        EXPECT_GT(tally.points, 0);
        EXPECT_EQ(tally.halfApplied, 0);
        EXPECT_EQ(tally.refused, 0);
    }
};

TEST_P(KillAtEveryWritePoint, AKeyExchangeReplyIsInTheStoreWhollyOrNotAtAll)
{
    report("key exchange reply", killAtEveryWritePoint(keyExchange(settings()), settings()));
}

TEST_P(KillAtEveryWritePoint, ACardRegistrationReplyIsInTheStoreWhollyOrNotAtAll)
{
    report("card registration reply", killAtEveryWritePoint(cardRegistration(settings()), settings()));
}

TEST_P(KillAtEveryWritePoint, AFirstStartCutShortLeavesAFirstRunAgain)
{
    report("first start", killAtEveryWritePoint(firstStart(), settings()));
}

INSTANTIATE_TEST_SUITE_P(Ciphers, KillAtEveryWritePoint, ::testing::Values("AES", "3DES"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == 'A' ? "AES" : "TripleDES");
                         });

} // namespace
