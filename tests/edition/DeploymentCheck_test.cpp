/*
 * Loads edition settings from deployment files and checks which of them DeploymentCheck::problems
 * lets through. The first test reads the files in the bundle for pairs of edition and cipher; the
 * second alters one line of sorbel's file at a time in a temporary folder. Each broken setting
 * must give exactly one problem, which begins with the setting's name. In the second test that
 * list then goes to DeploymentCheck::refusal, whose text must repeat the problem without showing
 * key text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "edition/DeploymentCheck.h"
#include "edition/EditionSettings.h"
#include "platform/bundle/Bundle.h"

namespace
{

// Edition and cipher vary independently here, so a pair such as tarvin with AES can be loaded from
// tarvin's own file.
EditionSettings shipped(const char* edition, const char* cipher)
{
    return EditionSettings::load(QLatin1String(edition), "product", "7.2.1.32250", QLatin1String(cipher), "https",
                                 EditionSettings::deploymentFilePath(QLatin1String(edition), Bundle()));
}

TEST(DeploymentCheck, ShippedSettingsPassWhereTheEditionHasAKeyForItsFirstMessage)
{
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
            // Stops the test on any other count, because the next line reads problems[0].
            ASSERT_EQ(problems.size(), 1) << c.edition;
            EXPECT_TRUE(problems[0].startsWith("defaultAesKey:")) << problems[0].toStdString();
        }
    }
}

TEST(DeploymentCheck, EachBrokenSettingRefusesTheStartNamingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile good(EditionSettings::deploymentFilePath("sorbel", Bundle()));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray sorbel = good.readAll();
    // Swaps the whole line that starts with the key and an equals sign, and leaves the rest as
    // they are. An empty replacement leaves a blank line, which is how a setting goes missing.
    auto replaced = [&sorbel](const char* key, const char* line) {
        QByteArrayList out;
        for (const QByteArray& l : sorbel.split('\n'))
            out << (l.startsWith(QByteArray(key) + '=') ? QByteArray(line) : l);
        return out.join('\n');
    };
    // The bad keys sit just outside the rule: the long AES key has 16 characters where 15 fit, and
    // the short 3DES key has 31 hex digits where 32 are needed.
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
        // The "no file" case writes nothing, so its path does not exist, while "empty file" leaves
        // a file of zero bytes.
        if (c.file) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
            f.write(*c.file);
        }
        // The cipher is AES throughout, so the 3DES cases also show that tripleDesKey is checked
        // when it is not the message cipher.
        const EditionSettings s = EditionSettings::load("sorbel", "product", "7.2.1.32250", "AES", "https", path);
        const QStringList problems = DeploymentCheck::problems(s);
        ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join('|').toStdString();
        EXPECT_TRUE(problems[0].startsWith(QLatin1String(c.problem))) << c.name << ": " << problems[0].toStdString();
        // The refusal names the setting, never its value.
        const QString refusal = DeploymentCheck::refusal(problems);
        EXPECT_TRUE(refusal.contains(problems[0])) << c.name;
        // These are the opening characters of the malformed keys above, so even a partly quoted
        // value would be found.
        EXPECT_FALSE(refusal.contains("5EA1F00D")) << c.name;
        EXPECT_FALSE(refusal.contains("TESTAESKEY")) << c.name;
    }
}

} // namespace
