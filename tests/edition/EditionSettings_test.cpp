/*
 * Checks what each edition answers for hosts, SMS numbers, keys, images and its own cards once its
 * settings are loaded. The usual path is that made-up file content is written to a temporary
 * folder, EditionSettings::load joins it with the build's own values in a settings object, and the
 * questions of HlvInfo and Configuration are asked of that object. Two tables hold the expected
 * answers, one by edition and one by edition and build type. Some tests fill a settings object by
 * hand and need no file; the last two use the delivered files and the values compiled into this
 * build.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "HalvoraBuildConfig.h"
#include "edition/Configuration.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "platform/bundle/Bundle.h"

namespace
{

// Made-up deployment values: each edition's file is written like this in a temporary folder.
const QByteArray fakeTripleDesKey("TESTKEY1TESTKEY2");

// Gives back the path, or a null string when the file cannot be opened; load answers such a path
// with empty values, so the failure shows in the caller's expectations. Writing the same name
// again replaces the earlier content. The file is closed when the function returns, so the caller
// can load it at once.
QString writeDeployment(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name + QStringLiteral(".ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(body);
    return path;
}

QByteArray fakeDeployment(bool withAesKey)
{
    // Loading does not judge the form of these texts: TESTSMS1 would not pass DeploymentCheck as
    // an SMS number but must come through load unchanged. The 3DES key is the exception, as it is
    // written as 32 hex digits and has to come back as its 16 bytes.
    QByteArray body = "; made-up values for this test\n"
                      "smsCenterTestNumber=\"TESTSMS1\"\n"
                      "smsCenterProductionNumber=\"TESTSMS2\"\n"
                      "webServiceTestHost=\"test-host.invalid\"\n"
                      "webServiceProductionHost=\"prod-host.invalid\"\n"
                      "ownCardIssuerPrefix=\"123456\"\n"
                      "kestrinOwnIssuerPrefix=\"654321\"\n"
                      "ibanBankCode=\"042\"\n"
                      "webServiceNamespace=\"http://ns.invalid/\"\n"
                      "clientCertificatePassphrase=\"TESTPASS\"\n"
                      "defaultApplicationPassword=\"TESTPW\"\n"
                      "tripleDesKey=\"" +
                      fakeTripleDesKey.toHex() + "\"\n";
    if (withAesKey)
        body += "defaultAesKey=\"TESTAESKEY12345\"\n";
    return body;
}

// What each edition answers whatever its build type and scheme.
struct EditionRow {
    const char* edition;
    // The test's file gives every edition the same SMS numbers, so an empty number here means that
    // the edition itself withholds it, not that the file lacks it.
    const char* smsTest;
    const char* smsProduction;
    bool hasAesKey;
    int maxAccountPass;
    // False means the edition has no https address at all: the URL must then be a null string, not
    // merely an empty one.
    bool httpsAddress;
    const char* background;
    const char* logo;
    QColor responseColor;
    bool reRead;
    const char* vendors;
    const char* aboutImage;
    // The answer for a card beginning 654321, which is not the own prefix 123456 of the test's
    // file. Only kestrin calls such a card local.
    bool localTransferForForeignCard;
};

const EditionRow editionRows[] = {
    {"sorbel", "TESTSMS1", "TESTSMS2", true, 4, true, "back-sorbel.png", "mabout_sorbel.png", Qt::black, false, "",
     "mabout_sorbel.png", false},
    {"tarvin", "", "", false, 4, false, "tarvinbgfinal.png", "57.png", Qt::black, false, "", "mabout_tarvin.png",
     false},
    {"welkarin", "", "", false, 8, true, "welkarinbg.png", "wkbank57white.png", Qt::white, true, "transnumbers_list",
     "mabout_wkbank.png", false},
    {"kestrin", "", "", false, 4, false, "back-sorbel.png", "mabout_kestrin", Qt::black, false,
     "transnumbers_list_kestrin", "mabout_kestrin", true},
};

// The answers that depend on the build type: the current host and the trusted hosts.
struct BuildTypeRow {
    const char* edition;
    const char* buildType;
    // Empty where the edition or the build type has no current host; sorbel's localTest build has
    // none although it trusts both hosts of its file.
    const char* currentHost;
    // An empty list and a list with one empty text are different answers and compare unequal:
    // tarvin trusts no host, welkarin has one entry.
    QStringList trustedHosts;
};

const BuildTypeRow buildTypeRows[] = {
    {"sorbel", "product", "prod-host.invalid", {"test-host.invalid", "prod-host.invalid"}},
    {"sorbel", "test", "test-host.invalid", {"test-host.invalid", "prod-host.invalid"}},
    {"sorbel", "localTest", "", {"test-host.invalid", "prod-host.invalid"}},
    {"tarvin", "product", "", {}},
    {"tarvin", "test", "", {}},
    {"tarvin", "localTest", "", {}},
    // welkarin trusts one host, the empty text in every build type, even with hosts in its file.
    {"welkarin", "product", "", {""}},
    {"welkarin", "test", "", {""}},
    {"welkarin", "localTest", "", {""}},
    {"kestrin", "product", "", {}},
    {"kestrin", "test", "", {}},
    {"kestrin", "localTest", "", {}},
};

// Runs 12 rows by 2 schemes by 2 ciphers, 48 combinations, and asks the same questions in every
// one of them. An answer that wrongly came to depend on the scheme or the cipher would therefore
// fail in some of them.
TEST(EditionSettings, EveryOperationForEveryEditionBuildTypeAndScheme)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const BuildTypeRow& b : buildTypeRows) {
        const EditionRow* row = nullptr;
        for (const EditionRow& e : editionRows)
            if (QLatin1String(e.edition) == QLatin1String(b.edition))
                row = &e;
        ASSERT_NE(row, nullptr);
        // Every edition's file carries an AES key here: only sorbel may answer it.
        const QString path = writeDeployment(dir, QString::fromLatin1(b.edition), fakeDeployment(true));
        for (const char* scheme : {"https", "http"}) {
            for (const char* cipher : {"AES", "3DES"}) {
                SCOPED_TRACE(std::string(b.edition) + " " + b.buildType + " " + scheme + " " + cipher);
                const EditionSettings s = EditionSettings::load(QString::fromLatin1(b.edition), b.buildType,
                                                                "7.2.1.32250", cipher, scheme, path);
                EXPECT_EQ(HlvInfo::getBankName(s), QLatin1String(b.edition));
                EXPECT_EQ(HlvInfo::getVersionType(s), QLatin1String(b.buildType));
                EXPECT_EQ(HlvInfo::getVersion(s), QLatin1String("7.2.1.32250"));
                EXPECT_EQ(HlvInfo::getVersionMajor(s), 7);
                EXPECT_EQ(HlvInfo::getSMSProviderTestNumber(s), QLatin1String(row->smsTest));
                EXPECT_EQ(HlvInfo::getSMSProviderProductionNumber(s), QLatin1String(row->smsProduction));
                EXPECT_EQ(HlvInfo::Get3Deskey(s), fakeTripleDesKey);
                EXPECT_EQ(HlvInfo::GetDefaultKey(s), fakeTripleDesKey);
                EXPECT_EQ(HlvInfo::GetEncriptionType(s),
                          QLatin1String(cipher) == QLatin1String("AES") ? aesType : tripleDesType);
                // The cipher has no say here: sorbel answers its key in a 3DES build as well, and
                // the others answer nothing in an AES build although their file holds a key.
                EXPECT_EQ(HlvInfo::GetDefaultAESkey(s),
                          row->hasAesKey ? std::optional<QString>(QStringLiteral("TESTAESKEY12345")) : std::nullopt);
                EXPECT_EQ(HlvInfo::GetTrustedhosts(s), b.trustedHosts);
                EXPECT_EQ(HlvInfo::GetMaxnumDigitAccountPass(s), row->maxAccountPass);
                // With http every edition has the same address, with a folder Sms.Vt in its path.
                // With https that folder is absent, and tarvin and kestrin give no address.
                const QString url = HlvInfo::getFullPathURL(QStringLiteral("h.invalid"), s);
                if (QLatin1String(scheme) == QLatin1String("http"))
                    EXPECT_EQ(url, QLatin1String("http://h.invalid/Sms.Vt/NotificationVt.asmx"));
                else if (row->httpsAddress)
                    EXPECT_EQ(url, QLatin1String("https://h.invalid/NotificationVt.asmx"));
                else
                    EXPECT_TRUE(url.isNull());
                EXPECT_EQ(HlvInfo::getCurrentWebServiceURL(s), QLatin1String(b.currentHost));
                EXPECT_EQ(HlvInfo::backGroundImageName(s), QLatin1String(row->background));
                EXPECT_EQ(HlvInfo::tableBackGroundImageName(s), QLatin1String(row->background));
                EXPECT_EQ(HlvInfo::getBankLogoAddress(s), QLatin1String(row->logo));
                EXPECT_TRUE(HlvInfo::CheckIsTransferLocal(QStringLiteral("1234560000000001"), s));
                EXPECT_EQ(HlvInfo::CheckIsTransferLocal(QStringLiteral("6543210000000001"), s),
                          row->localTransferForForeignCard);

                EXPECT_EQ(Configuration::getResponseTextColor(s), row->responseColor);
                EXPECT_EQ(Configuration::EnableReReadResponse(s), row->reRead);
                EXPECT_EQ(Configuration::getlistVendorsForBank(s), QLatin1String(row->vendors));
                EXPECT_EQ(Configuration::getAboutImageforBank(s), QLatin1String(row->aboutImage));
                EXPECT_EQ(Configuration::getFontSize(s), 18);
            }
        }
    }
}

// A localTest build's own SMS-centre number (the loopback test bank's) is the test number of every
// edition; other build types, and a localTest build without it, answer as the edition does.
TEST(EditionSettings, ALocalTestCentreNumberServesEveryEditionInALocalTestBuildOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 4 editions, 3 build types, with and without the number: 24 cases, of which only the 4 with a
    // localTest build and the number answer TESTSMS9. The production number must stay the
    // edition's own in all of them.
    for (const EditionRow& e : editionRows) {
        for (const char* buildType : {"localTest", "test", "product"}) {
            for (bool withNumber : {true, false}) {
                SCOPED_TRACE(std::string(e.edition) + " " + buildType + (withNumber ? " with" : " without"));
                QByteArray body = fakeDeployment(false);
                if (withNumber)
                    body += "localTestSmsCenterNumber=\"TESTSMS9\"\n";
                const QString path = writeDeployment(dir, QString::fromLatin1(e.edition), body);
                const EditionSettings s = EditionSettings::load(QString::fromLatin1(e.edition), buildType,
                                                                "7.2.1.32250", "3DES", "https", path);
                const bool local = withNumber && QLatin1String(buildType) == QLatin1String("localTest");
                EXPECT_EQ(HlvInfo::getSMSProviderTestNumber(s),
                          local ? QLatin1String("TESTSMS9") : QLatin1String(e.smsTest));
                EXPECT_EQ(HlvInfo::getSMSProviderProductionNumber(s), QLatin1String(e.smsProduction));
            }
        }
    }
}

TEST(EditionSettings, VersionTextAndMajorNumber)
{
    // The shown text ends before the first semicolon. The major number is read from the leading
    // digits and stops at the first other character, so 12x.1.0.0 gives 12, while v7.1 and an
    // empty text give 0.
    struct Case {
        const char* version;
        const char* shown;
        int major;
    } cases[] = {
        {"7.2.1.32250", "7.2.1.32250", 7},
        {"7.2.1.32250;build 12", "7.2.1.32250", 7},
        {"4.0.0.1", "4.0.0.1", 4},
        {"12x.1.0.0", "12x.1.0.0", 12},
        {"", "", 0},
        {";x", "", 0},
        {"v7.1", "v7.1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EditionSettings s;
        s.version = QString::fromLatin1(c.version);
        EXPECT_EQ(HlvInfo::getVersion(s), QLatin1String(c.shown));
        EXPECT_EQ(HlvInfo::getVersionMajor(s), c.major);
    }
}

// The edition key and its type: each of the four names its edition; a key that names none (a
// misspelling, another case, the empty key) is none of them, and every per-edition answer keeps the
// fallback it had before the edition was a type: sorbel's images and lengths, no SMS centre, no hosts.
TEST(EditionSettings, EditionKeyAndTypeAgreeAndAnUnknownKeyIsNone)
{
    const struct {
        // The match is exact: a capital letter or a trailing space is enough to make the key name
        // no edition.
        const char* key;
        std::optional<Edition> edition;
        const char* loginLogo;
    } cases[] = {
        {"sorbel", Edition::sorbel, "mabout_sorbel.png"},
        {"tarvin", Edition::tarvin, "57.png"},
        {"welkarin", Edition::welkarin, "wkbank57white.png"},
        {"kestrin", Edition::kestrin, "kestrin57.png"},
        {"Tarvin", std::nullopt, "mabout_sorbel.png"},
        {"kestrin ", std::nullopt, "mabout_sorbel.png"},
        {"", std::nullopt, "mabout_sorbel.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EditionSettings s;
        s.edition = QString::fromLatin1(c.key);
        // These fields hold values so that the empty answers further down can only come from the
        // unknown edition. Left empty, they could give such answers by themselves.
        s.smsCenterTestNumber = QStringLiteral("TESTSMS1");
        s.defaultAesKey = QStringLiteral("TESTAESKEY12345");
        s.webServiceProductionHost = QStringLiteral("prod-host.invalid");
        s.buildType = QStringLiteral("product");
        EXPECT_EQ(s.editionKind(), c.edition);
        // At most one entry of the table may say yes. For an unknown key the optional is empty and
        // unequal to every edition, so the answer must be false for all of them.
        for (const EditionTraits& t : editionTable)
            EXPECT_EQ(s.is(t.edition), c.edition == t.edition) << t.name;
        EXPECT_EQ(Configuration::getLoginLogoForBank(s), QLatin1String(c.loginLogo));
        if (c.edition) {
            EXPECT_EQ(editionName(*c.edition), s.edition);
            continue;
        }
        EXPECT_EQ(HlvInfo::backGroundImageName(s), QLatin1String("back-sorbel.png"));
        EXPECT_EQ(HlvInfo::getBankLogoAddress(s), QLatin1String("mabout_sorbel.png"));
        EXPECT_EQ(HlvInfo::GetMaxnumDigitAccountPass(s), 4);
        EXPECT_EQ(Configuration::getAboutImageforBank(s), QLatin1String("mabout_sorbel.png"));
        EXPECT_EQ(Configuration::getlistVendorsForBank(s), QLatin1String(""));
        EXPECT_EQ(Configuration::getResponseTextColor(s), QColor(Qt::black));
        EXPECT_FALSE(Configuration::EnableReReadResponse(s));
        EXPECT_EQ(HlvInfo::getSMSProviderTestNumber(s), QLatin1String(""));
        EXPECT_EQ(HlvInfo::GetDefaultAESkey(s), std::nullopt);
        EXPECT_EQ(HlvInfo::GetTrustedhosts(s), QStringList());
        EXPECT_EQ(HlvInfo::getCurrentWebServiceURL(s), QLatin1String(""));
    }
}

TEST(EditionSettings, OwnCardTestReadsTheFirstSixCharacters)
{
    EditionSettings s;
    s.edition = QStringLiteral("sorbel");
    s.ownCardIssuerPrefix = QStringLiteral("123456");
    // Six characters are enough and five are not. The last number differs from the prefix in its
    // sixth character, a 7 in place of the 6, and is refused.
    struct Case {
        const char* number;
        bool local;
    } cases[] = {
        {"1234567890123456", true}, {"123456", true}, {"12345", false}, {"", false}, {"1234577890123456", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HlvInfo::CheckIsTransferLocal(QString::fromLatin1(c.number), s), c.local) << c.number;
    // Without a deployed prefix no card is the bank's own.
    s.ownCardIssuerPrefix.clear();
    // A plain prefix comparison would say yes here, because every text begins with an empty one;
    // the missing prefix has to be ruled out separately.
    EXPECT_FALSE(HlvInfo::CheckIsTransferLocal(QStringLiteral("1234567890123456"), s));
    s.edition = QStringLiteral("kestrin");
    EXPECT_TRUE(HlvInfo::CheckIsTransferLocal(QStringLiteral("12"), s));
}

TEST(EditionSettings, MissingOrMalformedDeploymentGivesEmptyValues)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file that cannot be read is no error to load: what was passed in is kept and what the file
    // should bring stays empty. Refusing such settings is left to DeploymentCheck.
    const EditionSettings missing =
        EditionSettings::load("sorbel", "product", "7.2.1.32250", "AES", "https", dir.filePath("none.ini"));
    EXPECT_EQ(missing.edition, QLatin1String("sorbel"));
    EXPECT_TRUE(missing.tripleDesKey.isEmpty());
    EXPECT_TRUE(missing.smsCenterTestNumber.isEmpty());
    EXPECT_FALSE(HlvInfo::GetDefaultAESkey(missing).has_value());
    // Sorbel lists both its hosts whether or not they have values, hence two empty texts and not
    // an empty list.
    EXPECT_EQ(HlvInfo::GetTrustedhosts(missing), (QStringList{"", ""}));

    // A folder in place of the file, and an empty path.
    EXPECT_TRUE(EditionSettings::load("sorbel", "product", "7", "AES", "https", dir.path()).tripleDesKey.isEmpty());
    EXPECT_TRUE(EditionSettings::load("sorbel", "product", "7", "AES", "https", QString()).tripleDesKey.isEmpty());

    // Three ways to spoil the key: 4 hex digits are too few, the second text has 32 characters but
    // is not hex, and the third has 31 digits. A bad key is dropped whole, and the bank code on
    // the next line must still load.
    for (const char* key : {"0011", "TESTKEY1TESTKEY2TESTKEY1TESTKEY2", "00112233445566778899AABBCCDDEEF"}) {
        const QString path =
            writeDeployment(dir, "bad", QByteArray("tripleDesKey=\"") + key + "\"\nibanBankCode=\"042\"\n");
        const EditionSettings s = EditionSettings::load("sorbel", "product", "7", "AES", "https", path);
        EXPECT_TRUE(s.tripleDesKey.isEmpty()) << key;
        EXPECT_EQ(s.ibanBankCode, QLatin1String("042"));
    }

    // An unquoted value with a comma is taken as written.
    const QString path = writeDeployment(dir, "comma", "webServiceNamespace=http://a.invalid/x,y/\n");
    EXPECT_EQ(EditionSettings::load("sorbel", "product", "7", "AES", "https", path).webServiceNamespace,
              QLatin1String("http://a.invalid/x,y/"));
}

TEST(EditionSettings, DeliveredDeploymentFilesHaveTheRightShapes)
{
    const QRegularExpression digits6(QStringLiteral("^[0-9]{6}$"));
    const QRegularExpression digits3(QStringLiteral("^[0-9]{3}$"));
    const QRegularExpression aesKey(QStringLiteral("^[A-Za-z0-9]{15}$"));
    QByteArray firstKey;
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        SCOPED_TRACE(edition);
        const QString path = EditionSettings::deploymentFilePath(QString::fromLatin1(edition), Bundle());
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(raw.readAll().contains("TEST VALUES ONLY"));

        const EditionSettings s = EditionSettings::load(edition, "product", "7.2.1.32250", "AES", "https", path);
        ASSERT_EQ(s.tripleDesKey.size(), 16);
        // With equal halves the encrypt, decrypt, encrypt steps of two-key 3DES cancel down to
        // single DES.
        EXPECT_NE(s.tripleDesKey.left(8), s.tripleDesKey.mid(8));
        if (firstKey.isEmpty())
            firstKey = s.tripleDesKey;
        EXPECT_EQ(s.tripleDesKey, firstKey); // the same in every edition
        EXPECT_TRUE(digits6.match(s.ownCardIssuerPrefix).hasMatch());
        EXPECT_TRUE(digits6.match(s.kestrinOwnIssuerPrefix).hasMatch());
        EXPECT_TRUE(digits3.match(s.ibanBankCode).hasMatch());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{8}$")).match(s.excludedTransferCardPrefix).hasMatch());
        EXPECT_TRUE(s.webServiceNamespace.endsWith(QLatin1Char('/')));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{6}$")).match(s.clientCertificatePassphrase).hasMatch());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(s.defaultApplicationPassword).hasMatch());
        // Sorbel's file is the only one that must bring an AES key, SMS numbers and hosts. The
        // others must leave the test SMS number and the production host empty.
        if (QLatin1String(edition) == QLatin1String("sorbel")) {
            ASSERT_TRUE(s.defaultAesKey.has_value());
            EXPECT_TRUE(aesKey.match(*s.defaultAesKey).hasMatch());
            EXPECT_FALSE(s.smsCenterTestNumber.isEmpty());
            EXPECT_FALSE(s.smsCenterProductionNumber.isEmpty());
            EXPECT_FALSE(s.webServiceTestHost.isEmpty());
            EXPECT_FALSE(s.webServiceProductionHost.isEmpty());
        } else {
            EXPECT_TRUE(s.smsCenterTestNumber.isEmpty());
            EXPECT_TRUE(s.webServiceProductionHost.isEmpty());
        }
    }
}

TEST(EditionSettings, ForBuildIsThisBuildWithItsDeploymentFile)
{
    const Bundle bundle;
    const EditionSettings s = EditionSettings::forBuild(bundle);
    // Loads the file a second time from the parts forBuild reports. That alone would agree with a
    // wrong edition too, so the parts are then compared with the values compiled into the build.
    const EditionSettings file = EditionSettings::load(s.edition, s.buildType, s.version, s.cipher, s.urlScheme,
                                                       EditionSettings::deploymentFilePath(s.edition, bundle));
    EXPECT_EQ(s.tripleDesKey, file.tripleDesKey);
    EXPECT_EQ(s.defaultApplicationPassword, file.defaultApplicationPassword);
    EXPECT_EQ(s.edition, QLatin1String(HalvoraBuildConfig::edition));
    EXPECT_EQ(s.buildType, QLatin1String(HalvoraBuildConfig::buildType));
    EXPECT_EQ(s.version, QLatin1String(HalvoraBuildConfig::version));
    EXPECT_EQ(s.cipher, QLatin1String(HalvoraBuildConfig::cipher));
    EXPECT_EQ(s.urlScheme, QLatin1String(HalvoraBuildConfig::urlScheme));
    // Shows that a file was really read: with no file both loads would give equal empty keys and
    // the comparison above would still pass.
    EXPECT_EQ(s.tripleDesKey.size(), 16);
    EXPECT_EQ(HlvInfo::getBankName(s), s.edition);
}

} // namespace
