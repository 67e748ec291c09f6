/*
 * Follows a text from its key and a language to the dictionary it is read from. Most
 * ResourceManager tests use a MapResourceSource with four small dictionaries in memory. The
 * BundleResourceSource test writes property lists to a temporary folder and asks for texts before
 * and after they exist. The last test fixes the file names DictionaryNames builds for each
 * edition, which are the names that folder test has to write.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "edition/BundleResourceSource.h"
#include "edition/DictionaryNames.h"
#include "edition/MapResourceSource.h"
#include "edition/ResourceManager.h"
#include "platform/bundle/Bundle.h"
#include "platform/bundle/PropertyList.h"

namespace
{

// The dictionaries come in the order English UI, Farsi UI, English commands and replies, Farsi
// commands and replies. ONLY_EN has no Farsi entry, and the two lists differ in length, so a read
// from the wrong dictionary shows.
MapResourceSource fixture()
{
    return MapResourceSource({{"TITLE_OK", "OK"}, {"ONLY_EN", "English only"}, {"list", QStringList{"a", "b"}}},
                             {{"TITLE_OK", QString::fromUtf8("تأیید")}, {"list", QStringList{"الف"}}},
                             {{"buttonback", "Back"}}, {{"buttonback", QString::fromUtf8("بازگشت")}});
}

TEST(ResourceManager, LanguageChoosesTheDictionary)
{
    // Only the exact text "en_US" chooses English. Another case, another language or an empty text
    // all lead to Farsi.
    MapResourceSource source = fixture();
    struct Case {
        const char* language;
        bool english;
    } cases[] = {{"en_US", true}, {"fa_IR", false}, {"EN_us", false}, {"en_us", false}, {"", false}, {"de_DE", false}};
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        EXPECT_EQ(ResourceManager::getUIResourceName(source, "TITLE_OK", language),
                  c.english ? QStringLiteral("OK") : QString::fromUtf8("تأیید"))
            << c.language;
        EXPECT_EQ(ResourceManager::getResourceName(source, "buttonback", language),
                  c.english ? QStringLiteral("Back") : QString::fromUtf8("بازگشت"))
            << c.language;
    }
    // A null language must find a text too, just as the empty one does.
    EXPECT_TRUE(ResourceManager::getUIResourceName(source, "TITLE_OK", QString()).size() > 0);
}

TEST(ResourceManager, MissingKeysGiveNothingWithoutFallback)
{
    MapResourceSource source = fixture();
    EXPECT_EQ(ResourceManager::getUIResourceName(source, "ONLY_EN", "en_US"), QStringLiteral("English only"));
    // The English text exists but must not stand in for the missing Farsi one. A null string, not
    // just an empty one, marks the missing key.
    EXPECT_TRUE(ResourceManager::getUIResourceName(source, "ONLY_EN", "fa_IR").isNull());
    EXPECT_TRUE(ResourceManager::getUIResourceName(source, "NO_SUCH_KEY", "en_US").isNull());
    // UI keys are not command-and-reply keys, and the reverse.
    EXPECT_TRUE(ResourceManager::getResourceName(source, "TITLE_OK", "en_US").isNull());
    EXPECT_TRUE(ResourceManager::getUIResourceName(source, "buttonback", "en_US").isNull());
}

TEST(ResourceManager, ArraysAndSingleTexts)
{
    MapResourceSource source = fixture();
    EXPECT_EQ(ResourceManager::getUIArrayResourceName(source, "list", "en_US"), (QStringList{"a", "b"}));
    EXPECT_EQ(ResourceManager::getUIArrayResourceName(source, "list", "fa_IR"), QStringList{QString::fromUtf8("الف")});
    // A key that holds a single text is returned as a list with that one entry, so callers can
    // loop over either kind.
    EXPECT_EQ(ResourceManager::getUIArrayResourceName(source, "TITLE_OK", "en_US"), QStringList{"OK"});
    EXPECT_TRUE(ResourceManager::getUIArrayResourceName(source, "missing", "en_US").isEmpty());
}

TEST(BundleResourceSource, LoadsByEditionNameAndRetriesAfterAFailure)
{
    QTemporaryDir dir;
    // The source is made while its folder is empty and is used unchanged to the end of the test.
    BundleResourceSource source("welkarin", Bundle(dir.path()));
    // Nothing there yet: no dictionary, no crash.
    EXPECT_EQ(source.englishUIResources(), nullptr);
    EXPECT_TRUE(ResourceManager::getUIResourceName(source, "TITLE_OK", "en_US").isNull());

    // These files appear after the first requests have failed. The same source must now find them,
    // so a failed load may not be remembered as the final answer.
    ASSERT_TRUE(PropertyList::writeDictionary(dir.filePath("WKEnglishStrings.plist"), {{"TITLE_OK", "OK"}}));
    ASSERT_TRUE(PropertyList::writeDictionary(dir.filePath("WK_Resources_fa_IR.plist"), {{"buttonback", "x"}}));
    EXPECT_EQ(ResourceManager::getUIResourceName(source, "TITLE_OK", "en_US"), QStringLiteral("OK"));
    EXPECT_EQ(ResourceManager::getResourceName(source, "buttonback", "fa_IR"), QStringLiteral("x"));
    // This dictionary was never written. It stays null although two others have loaded, so each
    // one is loaded on its own.
    EXPECT_EQ(source.farsiUIResources(), nullptr);
}

TEST(DictionaryNames, EditionsAndKinds)
{
    using DictionaryNames::Kind;
    // An unknown edition gets sorbel's names. The patterns are not uniform: sorbel has no
    // underscore before "Resources", and kestrin is written in capitals, so a name cannot be
    // derived from the edition key by one rule.
    struct Case {
        const char* edition;
        const char* uiEn;
        const char* uiFa;
        const char* resEn;
        const char* resFa;
    } cases[] = {
        {"tarvin", "TarvinEnglishStrings", "TarvinFarsiStrings", "Tarvin_Resources_en_US", "Tarvin_Resources_fa_IR"},
        {"sorbel", "SorbelEnglishStrings", "SorbelFarsiStrings", "SorbelResources_en_US", "SorbelResources_fa_IR"},
        {"welkarin", "WKEnglishStrings", "WKFarsiStrings", "WK_Resources_en_US", "WK_Resources_fa_IR"},
        {"kestrin", "KESTRINEnglishStrings", "KESTRINFarsiStrings", "KESTRIN_Resources_en_US",
         "KESTRIN_Resources_fa_IR"},
        {"unknown", "SorbelEnglishStrings", "SorbelFarsiStrings", "SorbelResources_en_US", "SorbelResources_fa_IR"},
    };
    for (const auto& c : cases) {
        const QString e = QString::fromLatin1(c.edition);
        // The last argument is true for the English name and false for the Farsi one.
        EXPECT_EQ(DictionaryNames::name(e, Kind::UI, true), c.uiEn);
        EXPECT_EQ(DictionaryNames::name(e, Kind::UI, false), c.uiFa);
        EXPECT_EQ(DictionaryNames::name(e, Kind::Resources, true), c.resEn);
        EXPECT_EQ(DictionaryNames::name(e, Kind::Resources, false), c.resFa);
    }
}

} // namespace
