/*
 * Checks the places where secrets are kept and the box that seals them. SecretBox encrypts under a
 * key and a context name; FileKeychain keeps one file per secret; PlatformKeychain puts a desktop
 * service in front of the file and decides which of the two is written and read. The statuses
 * carry the main rule: Missing means that there is no such secret, Unavailable that it could not
 * be read. A scripted service stands in for the desktop's, so its failures can be chosen.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <sys/stat.h>

#include "platform/keychain/FileKeychain.h"
#include "platform/keychain/MemoryKeychain.h"
#include "platform/keychain/PlatformKeychain.h"
#include "platform/keychain/SecretBox.h"

namespace
{

// Gives only the permission bits; the mask drops the file type. A path that cannot be examined
// gives 0, which matches neither 0600 nor 0700, so a missing file fails the check.
unsigned mode(const QString& path)
{
    // The word struct is needed because a function named stat hides the type. The braces set the
    // fields to zero.
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

TEST(SecretBox, SealsWithFreshNonceAndOpensOnlyUnderTheSameKeyAndContext)
{
    const QByteArray key = SecretBox::randomKey();
    ASSERT_EQ(key.size(), SecretBox::keySize);
    const SecretBox box(key);
    const auto a = box.seal("0123456789ABCDEF", "KeyInfo.encKey");
    const auto b = box.seal("0123456789ABCDEF", "KeyInfo.encKey");
    ASSERT_TRUE(a && b);
    // Same key, text and context, yet different output: this is where the fresh nonce shows.
    EXPECT_NE(*a, *b);
    // A 16-byte secret becomes 44 bytes, a fixed 28 more than its own length.
    EXPECT_EQ(a->size(), 12 + 16 + 16);
    EXPECT_FALSE(a->contains("0123456789ABCDEF"));
    EXPECT_EQ(box.open(*a, "KeyInfo.encKey"), QByteArray("0123456789ABCDEF"));

    // Writing to the copy detaches it from the shared data, so the sealed value used by the other
    // rows stays intact.
    QByteArray flipped = *a;
    flipped[14] = char(flipped[14] ^ 1);
    // Each row changes one thing about a call that succeeded above. The 20 bytes of the "too
    // short" row are fewer than the 28 that sealing adds even to an empty secret.
    const struct {
        const char* name;
        std::optional<QByteArray> opened;
    } refused[] = {
        {"other context", box.open(*a, "KeyInfo.macKey")},
        {"other key", SecretBox(SecretBox::randomKey()).open(*a, "KeyInfo.encKey")},
        {"changed byte", box.open(flipped, "KeyInfo.encKey")},
        {"too short", box.open(a->left(20), "KeyInfo.encKey")},
        {"short key", SecretBox("short").open(*a, "KeyInfo.encKey")},
    };
    for (const auto& r : refused)
        EXPECT_FALSE(r.opened) << r.name;
    EXPECT_FALSE(SecretBox("short").seal("x", "c"));
    // An empty secret is a valid one: opening it gives a present, empty array, which differs from
    // the absent value that marks a refusal.
    EXPECT_EQ(box.open(*box.seal(QByteArray(""), "c"), "c"), QByteArray(""));
}

TEST(FileKeychain, KeepsSecretsInPrivateFilesAndTellsMissingFromUnreadable)
{
    QTemporaryDir dir;
    // Neither level of this path exists yet, so the first write must create the folders; the
    // permission check below covers the inner one.
    const QString folder = dir.filePath(QStringLiteral("config/Halvora"));
    FileKeychain keychain(folder);
    EXPECT_EQ(keychain.read("wrapping").status, Keychain::Status::Missing);
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end: three raw bytes and six letters make 9.
    const QByteArray secret("\x00\x01\xFFsecret", 9);
    ASSERT_TRUE(keychain.write("wrapping", secret));
    EXPECT_EQ(mode(keychain.filePath("wrapping")), 0600u);
    EXPECT_EQ(mode(folder), 0700u);

    // A second object on the same folder shows that the secret comes from the file and not from
    // the first object's memory.
    FileKeychain again(folder);
    const auto read = again.read("wrapping");
    EXPECT_EQ(read.status, Keychain::Status::Found);
    EXPECT_EQ(read.secret, secret);

    ASSERT_TRUE(keychain.write("wrapping", "replaced"));
    EXPECT_EQ(again.read("wrapping").secret, QByteArray("replaced"));

    QFile damaged(keychain.filePath("damaged"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("*** not base64 ***");
    damaged.close();
    // Unavailable and not Missing: a caller that creates a new secret when none exists must not
    // take a damaged file for an absent one.
    EXPECT_EQ(keychain.read("damaged").status, Keychain::Status::Unavailable);

    // Names become file names, so an empty name, a path separator or a leading dot is refused on
    // writing and reading alike.
    for (const char* bad : {"", "../escape", "a/b", ".hidden"}) {
        EXPECT_FALSE(keychain.write(bad, "x")) << bad;
        EXPECT_EQ(keychain.read(bad).status, Keychain::Status::Unavailable) << bad;
    }
}

// A service that is down, or answers as told.
class ScriptedService : public Keychain
{
public:
    // The counter is optional and belongs to the test, which must keep it alive as long as the
    // service.
    explicit ScriptedService(bool answers, int* reads = nullptr) : m_answers(answers), m_reads(reads) {}
    ReadResult read(const QString& name) override
    {
        // Counted before the answer is chosen, so a read is recorded even when the service is
        // down.
        if (m_reads)
            ++*m_reads;
        if (!m_answers)
            return {Status::Unavailable, {}};
        return m_memory.read(name);
    }
    bool write(const QString& name, const QByteArray& secret) override
    {
        // When the service is down the memory is not touched, so a refused write leaves nothing to
        // be found later.
        return m_answers && m_memory.write(name, secret);
    }

private:
    bool m_answers;
    int* m_reads;
    MemoryKeychain m_memory;
};

TEST(PlatformKeychain, UsesTheServiceWhenItAnswersElseTheFile)
{
    QTemporaryDir dir;
    {
        PlatformKeychain down(std::make_unique<ScriptedService>(false), std::make_unique<FileKeychain>(dir.path()));
        ASSERT_TRUE(down.write("k", "in the file"));
        EXPECT_EQ(down.read("k").secret, QByteArray("in the file"));
    }
    EXPECT_TRUE(QFileInfo::exists(FileKeychain(dir.path()).filePath("k")));
    {
        // The service answers later but does not hold the secret: the file still gives it.
        PlatformKeychain up(std::make_unique<ScriptedService>(true), std::make_unique<FileKeychain>(dir.path()));
        EXPECT_EQ(up.read("k").secret, QByteArray("in the file"));
        ASSERT_TRUE(up.write("n", "in the service"));
        EXPECT_EQ(up.read("n").secret, QByteArray("in the service"));
        EXPECT_FALSE(QFileInfo::exists(FileKeychain(dir.path()).filePath("n")));
        EXPECT_EQ(up.read("none").status, Keychain::Status::Missing);
    }
    PlatformKeychain fileOnly(nullptr, std::make_unique<FileKeychain>(dir.path()));
    EXPECT_EQ(fileOnly.read("k").secret, QByteArray("in the file"));
    // "n" went to the service: with the service down it is unreadable, not missing.
    PlatformKeychain downAgain(std::make_unique<ScriptedService>(false), std::make_unique<FileKeychain>(dir.path()));
    // The service gives both names the same answer, so the difference between Unavailable and
    // Missing rests on what the earlier write left on the file side.
    EXPECT_EQ(downAgain.read("n").status, Keychain::Status::Unavailable);
    EXPECT_EQ(downAgain.read("none").status, Keychain::Status::Missing);
}

TEST(PlatformKeychain, ASecretInTheFileIsReadWithoutAskingTheService)
{
    QTemporaryDir dir;
    ASSERT_TRUE(FileKeychain(dir.path()).write("k", "in the file"));
    // Declared before the keychain, so it outlives the service that holds a pointer to it.
    int reads = 0;
    PlatformKeychain keychain(std::make_unique<ScriptedService>(true, &reads),
                              std::make_unique<FileKeychain>(dir.path()));
    EXPECT_EQ(keychain.read("k").secret, QByteArray("in the file"));
    EXPECT_EQ(reads, 0);
    // A name the file does not hold is asked of the service.
    EXPECT_EQ(keychain.read("none").status, Keychain::Status::Missing);
    EXPECT_EQ(reads, 1);
    // Written to the service over an older copy in the file: the file's copy goes, the service's is read.
    ASSERT_TRUE(keychain.write("k", "in the service"));
    // An old copy left in the file would win over the new secret, because the file is read first.
    EXPECT_FALSE(QFileInfo::exists(FileKeychain(dir.path()).filePath("k")));
    EXPECT_EQ(keychain.read("k").secret, QByteArray("in the service"));
}

} // namespace

namespace
{

TEST(SecretServiceKeychain, AnswersWithinItsTimeoutWhateverTheDesktopOffers)
{
    // On a machine without a secret service this is Unavailable; with one, a missing name is Missing.
    SecretServiceKeychain service(QStringLiteral("Halvora-test"), 300);
    QElapsedTimer timer;
    timer.start();
    const auto read = service.read(QStringLiteral("no-such-secret"));
    // elapsed() counts milliseconds, so the read must return within three seconds whether or not a
    // service is present.
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_NE(read.status, Keychain::Status::Found);
    // A bad name is refused before the service matters: even with one running, the answer is
    // Unavailable and not Missing.
    EXPECT_EQ(service.read(QStringLiteral("../bad")).status, Keychain::Status::Unavailable);
}

} // namespace
