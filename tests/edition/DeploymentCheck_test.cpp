/*
 * Checks that the settings of a deployment file are accepted, or refused with the right reason.
 * The tests take file content as shipped or with lines changed, load it through
 * EditionSettings::load and look at the texts DeploymentCheck::problems returns. An empty list
 * means accepted; a refusal is recognised by how its text begins, which is the setting's name or
 * the words for an unusable file. Build type, version and scheme stay the same throughout, so
 * edition, cipher and file content decide the outcome. Changed content must be on disk before it
 * is loaded, because the loader takes only a path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "edition/DeploymentCheck.h"
#include "edition/EditionSettings.h"
#include "platform/bundle/Bundle.h"
#include "tests/support/SourceKeyScan.h"

namespace
{

EditionSettings shipped(const char* edition, const char* cipher)
{
    return EditionSettings::load(QLatin1String(edition), "product", "7.2.1.32250", QLatin1String(cipher), "https",
                                 EditionSettings::deploymentFilePath(QLatin1String(edition), Bundle()));
}

TEST(DeploymentCheck, ShippedSettingsPassWhereTheEditionHasAKeyForItsFirstMessage)
{
    // A 3DES build passes in all four editions; an AES build passes only for sorbel, the one
    // edition whose settings answer a default AES key. The cipher therefore has to be part of each
    // case: tarvin with 3DES gives no problem, tarvin with AES gives exactly one.
    const struct {
        const char* edition;
        const char* cipher;
        bool usable;
    } cases[] = {
        {"sorbel", "AES", true},   {"sorbel", "3DES", true}, {"tarvin", "3DES", true},   {"welkarin", "3DES", true},
        {"kestrin", "3DES", true}, {"tarvin", "AES", false}, {"welkarin", "AES", false}, {"kestrin", "AES", false},
    };
    for (const auto& c : cases) {
        const QStringList problems = DeploymentCheck::problems(shipped(c.edition, c.cipher));
        if (c.usable) {
            EXPECT_TRUE(problems.isEmpty()) << c.edition << " " << c.cipher << ": " << problems.join('|').toStdString();
        } else {
            ASSERT_EQ(problems.size(), 1) << c.edition;
            EXPECT_TRUE(problems[0].startsWith("defaultAesKey:")) << problems[0].toStdString();
        }
    }
}

// Each case spoils one thing in sorbel's otherwise good file and must yield exactly one problem,
// so a check that reports a fault twice, or blames a second setting for it, fails here too. An
// unusable file counts as one problem as well, not one for every setting it lacks.
TEST(DeploymentCheck, EachBrokenSettingRefusesTheStartNamingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile good(EditionSettings::deploymentFilePath("sorbel", Bundle()));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray sorbel = good.readAll();
    // Swaps the whole line of a key and leaves the rest in order. The '=' is part of the match, so
    // a key that merely begins another key's name does not hit that line. An empty replacement
    // leaves a blank line, which takes the setting away. A key the file does not contain changes
    // nothing, and the case then fails because the good file has no problem.
    auto replaced = [&sorbel](const char* key, const char* line) {
        QByteArrayList out;
        for (const QByteArray& l : sorbel.split('\n'))
            out << (l.startsWith(QByteArray(key) + '=') ? QByteArray(line) : l);
        return out.join('\n');
    };
    // The key cases sit right at the limits. The too long AES key has 16 characters, while the one
    // that is not plain has the right 15 and fails only for its hyphen. The short 3DES key has 31
    // hex digits; the one that is not hex has the full 32, and so has the one with equal halves,
    // so length cannot be what refuses them.
    const struct {
        const char* name;
        std::optional<QByteArray> file; // nothing: no file at all
        const char* problem;            // how the only problem begins
    } cases[] = {
        {"no file", std::nullopt, "deployment file"},
        {"empty file", QByteArray(), "deployment file"},
        {"comments only", QByteArray("; nothing here\n"), "deployment file"},
        {"default AES key missing", replaced("defaultAesKey", ""), "defaultAesKey: missing"},
        {"default AES key empty", replaced("defaultAesKey", "defaultAesKey=\"\""), "defaultAesKey: missing"},
        {"default AES key too long", replaced("defaultAesKey", "defaultAesKey=\"TESTAESKEY000012\""), "defaultAesKey:"},
        {"default AES key not plain", replaced("defaultAesKey", "defaultAesKey=\"TESTAESKEY0000-\""), "defaultAesKey:"},
        {"3DES key too short", replaced("tripleDesKey", "tripleDesKey=\"5EA1F00D7E57C0DEC0FFEE0DDBA11ED\""),
         "tripleDesKey:"},
        {"3DES key not hex", replaced("tripleDesKey", "tripleDesKey=\"5EA1F00D7E57C0DEC0FFEE0DDBA11EZZ\""),
         "tripleDesKey:"},
        {"3DES key missing", replaced("tripleDesKey", ""), "tripleDesKey:"},
        {"3DES halves equal", replaced("tripleDesKey", "tripleDesKey=\"0123456789ABCDEF0123456789ABCDEF\""),
         "tripleDesKey: its two halves are equal"},
        {"default password missing", replaced("defaultApplicationPassword", ""), "defaultApplicationPassword:"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".ini");
        // Without content no file is created, which keeps "no file" apart from "empty file", where
        // a file of zero bytes exists. The QFile closes at the end of this block, so its bytes are
        // on disk before load opens the path.
        if (c.file) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
            f.write(*c.file);
        }
        const EditionSettings s = EditionSettings::load("sorbel", "product", "7.2.1.32250", "AES", "https", path);
        const QStringList problems = DeploymentCheck::problems(s);
        ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join('|').toStdString();
        EXPECT_TRUE(problems[0].startsWith(QLatin1String(c.problem))) << c.name << ": " << problems[0].toStdString();
        // The refusal names the setting, never its value.
        const QString refusal = DeploymentCheck::refusal(problems);
        EXPECT_TRUE(refusal.contains(problems[0])) << c.name;
        EXPECT_FALSE(refusal.contains("5EA1F00D")) << c.name;
        EXPECT_FALSE(refusal.contains("TESTAESKEY")) << c.name;
    }
}

// The edition's file with some lines replaced (a key's line, by key) or added.
QByteArray withValues(const QByteArray& file, const QList<QPair<QByteArray, QByteArray>>& values)
{
    QByteArrayList out;
    // Keys not yet met in the file. What is left after the pass over its lines is added at the
    // end, in the order given.
    QByteArrayList pending;
    for (const auto& v : values)
        pending << v.first;
    for (const QByteArray& line : file.split('\n')) {
        bool replaced = false;
        for (const auto& v : values) {
            if (line.startsWith(v.first + '=')) {
                // The value is written exactly as passed, so callers bring their own quotes. A key
                // that stands on several lines is replaced on each of them.
                out << v.first + "=" + v.second;
                pending.removeAll(v.first);
                replaced = true;
            }
        }
        if (!replaced)
            out << line;
    }
    // Example: the file "a=1" with the values a=2 and b=3 becomes "a=2" followed by "b=3".
    for (const auto& v : values) {
        if (pending.contains(v.first))
            out << v.first + "=" + v.second;
    }
    return out.join('\n');
}

QByteArray shippedFile(const char* edition)
{
    QFile f(EditionSettings::deploymentFilePath(QLatin1String(edition), Bundle()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList problemsOf(const QTemporaryDir& dir, const char* edition, const char* cipher, const QByteArray& file)
{
    // A file of its own each time: the settings reader keeps what it read of a path.
    static int files = 0;
    const QString path = dir.filePath(QStringLiteral("%1-%2.ini").arg(QLatin1String(edition)).arg(++files));
    QFile f(path);
    // A failed or short write comes back as if it were a problem. It fits none of the expected
    // texts, so the test fails with the real cause in its message.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
        return {"the test could not write its file"};
    f.close();
    return DeploymentCheck::problems(
        EditionSettings::load(QLatin1String(edition), "product", "7.2.1.32250", QLatin1String(cipher), "https", path));
}

TEST(DeploymentCheck, EveryValueIsCheckedForItsForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray sorbel = shippedFile("sorbel");
    ASSERT_FALSE(sorbel.isEmpty());
    // Many values are nearly right, so that one rule is hit at a time: a host with a part of 300,
    // one with only three parts, one with a part written 010. The SMS number in Persian digits
    // shows that only ASCII digits count, and the one of 16 digits that there is an upper length.
    const struct {
        const char* key;
        const char* value; // as written after "=" (nullptr: the line removed)
        const char* problem;
    } cases[] = {
        {"smsCenterTestNumber", nullptr, "smsCenterTestNumber: missing"},
        {"smsCenterTestNumber", "\"\"", "smsCenterTestNumber: missing"},
        {"smsCenterTestNumber", "\"+98;rm -rf\"", "smsCenterTestNumber: must be"},
        {"smsCenterTestNumber", "\"+98300000001\"", "smsCenterTestNumber: must be"},
        {"smsCenterTestNumber", "\"300 000 001\"", "smsCenterTestNumber: must be"},
        {"smsCenterTestNumber", "\"۳۰۰۰۰۰۰۰۱\"", "smsCenterTestNumber: must be"},
        {"smsCenterTestNumber", "\"3000000010000000\"", "smsCenterTestNumber: must be"},
        {"smsCenterProductionNumber", nullptr, "smsCenterProductionNumber: missing"},
        {"smsCenterProductionNumber", "\"30000000x\"", "smsCenterProductionNumber: must be"},
        {"localTestSmsCenterNumber", "\"+98;rm -rf\"", "localTestSmsCenterNumber: must be"},
        {"localTestSmsCenterNumber", "\"30000009x\"", "localTestSmsCenterNumber: must be"},
        {"webServiceTestHost", nullptr, "webServiceTestHost: missing"},
        {"webServiceTestHost", "\"192.0.2.300\"", "webServiceTestHost: must be"},
        {"webServiceTestHost", "\"192.0.2\"", "webServiceTestHost: must be"},
        {"webServiceTestHost", "\"192.0.2.010\"", "webServiceTestHost: must be"},
        {"webServiceTestHost", "\"https://192.0.2.10\"", "webServiceTestHost: must be"},
        {"webServiceTestHost", "\"192.0.2.10/evil\"", "webServiceTestHost: must be"},
        {"webServiceProductionHost", "\"\"", "webServiceProductionHost: missing"},
        {"webServiceProductionHost", "\"mobile.sorbel.test.invalid:8443\"", "webServiceProductionHost: must be"},
        {"webServiceProductionHost", "\"bank host\"", "webServiceProductionHost: must be"},
        {"webServiceProductionHost", "\"-mobile.sorbel.test\"", "webServiceProductionHost: must be"},
        {"webServiceProductionHost", "\"mobile..sorbel.test\"", "webServiceProductionHost: must be"},
        {"webServiceProductionHost", "\"evil.test\\\">\"", "webServiceProductionHost: must be"},
        {"ownCardIssuerPrefix", nullptr, "ownCardIssuerPrefix: missing"},
        {"ownCardIssuerPrefix", "\"99001\"", "ownCardIssuerPrefix: must be 6 digits"},
        {"ownCardIssuerPrefix", "\"99001a\"", "ownCardIssuerPrefix: must be 6 digits"},
        {"kestrinOwnIssuerPrefix", "\"9900221\"", "kestrinOwnIssuerPrefix: must be 6 digits"},
        {"kestrinOwnIssuerPrefix", "\"\"", "kestrinOwnIssuerPrefix: missing"},
        {"ibanBankCode", nullptr, "ibanBankCode: missing"},
        {"ibanBankCode", "\"99\"", "ibanBankCode: must be 3 digits"},
        {"ibanBankCode", "\"0-9\"", "ibanBankCode: must be 3 digits"},
        {"excludedTransferCardPrefix", "\"9988776\"", "excludedTransferCardPrefix: must be 8 digits"},
        {"excludedTransferCardPrefix", "\"9988776x\"", "excludedTransferCardPrefix: must be 8 digits"},
        {"clientCertificatePassphrase", nullptr, "clientCertificatePassphrase: missing"},
        {"clientCertificatePassphrase", "\"61425\"", "clientCertificatePassphrase: must be 6 digits"},
        {"clientCertificatePassphrase", "\"61425;\"", "clientCertificatePassphrase: must be 6 digits"},
        {"defaultApplicationPassword", "\"73a1\"", "defaultApplicationPassword: must be digits"},
        {"webServiceNamespace", nullptr, "webServiceNamespace: missing"},
        {"webServiceNamespace", "\"http://test.invalid/halvora\"", "webServiceNamespace: must be"},
        {"webServiceNamespace", "\"test.invalid/halvora/\"", "webServiceNamespace: must be"},
        {"webServiceNamespace", "\"http://test.invalid/\\\"><x/\"", "webServiceNamespace: must be"},
    };
    for (const auto& c : cases) {
        QByteArray file;
        if (c.value) {
            file = withValues(sorbel, {{c.key, c.value}});
        } else {
            QByteArrayList lines = sorbel.split('\n');
            lines.removeIf([&c](const QByteArray& l) { return l.startsWith(QByteArray(c.key) + '='); });
            file = lines.join('\n');
        }
        const QString what = QStringLiteral("%1=%2").arg(c.key, c.value ? QString::fromUtf8(c.value) : "(none)");
        const QStringList problems = problemsOf(dir, "sorbel", "AES", file);
        // The kestrin prefix cases also run with sorbel's file, so a setting named after another
        // edition is held to its form here as well.
        ASSERT_EQ(problems.size(), 1) << what.toStdString() << ": " << problems.join('|').toStdString();
        EXPECT_TRUE(problems[0].startsWith(QLatin1String(c.problem)))
            << what.toStdString() << ": " << problems[0].toStdString();
        // The refusal names the setting; a value that may be secret never shows.
        EXPECT_FALSE(DeploymentCheck::refusal(problems).contains("61425")) << what.toStdString();
    }
}

TEST(DeploymentCheck, AValueTheEditionsFilesLeaveEmptyStaysAllowedButIsCheckedWhenSet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // These three run with 3DES, since an AES build would add the missing default AES key to the
    // list and hide what is tested.
    for (const char* edition : {"tarvin", "welkarin", "kestrin"}) {
        const QByteArray file = shippedFile(edition);
        ASSERT_FALSE(file.isEmpty()) << edition;
        EXPECT_EQ(problemsOf(dir, edition, "3DES", file), QStringList()) << edition;
        // What the sorbel edition must have, theirs may leave empty, but not fill with garbage.
        const QStringList garbage = problemsOf(
            dir, edition, "3DES",
            withValues(file, {{"smsCenterTestNumber", "\"+98;rm -rf\""}, {"webServiceTestHost", "\"a b\""}}));
        // Two bad values must give two problems: the check goes on after the first fault, so one
        // refusal can name them both.
        EXPECT_EQ(garbage.size(), 2) << edition << ": " << garbage.join('|').toStdString();
        // Well-formed values pass, whatever the edition makes of them.
        EXPECT_EQ(problemsOf(dir, edition, "3DES",
                             withValues(file, {{"smsCenterTestNumber", "\"300000001\""},
                                               {"webServiceTestHost", "\"localhost\""},
                                               {"webServiceProductionHost", "\"192.0.2.10\""}})),
                  QStringList())
            << edition;
    }
    // An empty excluded-card prefix means no card is excluded.
    EXPECT_EQ(
        problemsOf(dir, "sorbel", "AES", withValues(shippedFile("sorbel"), {{"excludedTransferCardPrefix", "\"\""}})),
        QStringList());
}

// What scripts/run starts the trial with: the trial's values laid over the edition's file.
TEST(DeploymentCheck, TheRepositorysTrialValuesPass)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir trial(SourceKeyScan::sourceRoot() + "/resources/deployment/trial");
    const QStringList overlays = trial.entryList({"*.ini"}, QDir::Files);
    // Without this an empty or moved folder would let the loop run zero times and the test pass.
    ASSERT_FALSE(overlays.isEmpty());
    for (const QString& name : overlays) {
        const QByteArray edition = name.chopped(4).toLatin1();
        QFile overlay(trial.filePath(name));
        ASSERT_TRUE(overlay.open(QIODevice::ReadOnly)) << name.toStdString();
        QList<QPair<QByteArray, QByteArray>> values;
        for (const QByteArray& line : overlay.readAll().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            // Takes lines with a name before the '=' that are not comments. The split is at the
            // first '=', so a later one stays in the value, and the value keeps its quotes, as
            // withValues expects.
            if (eq > 0 && !line.startsWith(';'))
                values.append({line.left(eq), line.mid(eq + 1)});
        }
        const QByteArray file = withValues(shippedFile(edition.constData()), values);
        for (const char* cipher : {"AES", "3DES"}) {
            if (edition != "sorbel" && QByteArray(cipher) == "AES")
                continue; // only sorbel has a key for an AES build's first message
            EXPECT_EQ(problemsOf(dir, edition.constData(), cipher, file), QStringList()) << name.toStdString();
        }
    }
}

} // namespace
