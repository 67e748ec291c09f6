#include <gtest/gtest.h>

#include "tests/support/DictionaryCoverage.h"
#include "ui/common/FlowKeys.h"

// The router, the first-run screens and the shared patterns look these keys up in every edition;
// a missing text would show as a blank on the phone.
TEST(FlowKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(FlowKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
    EXPECT_EQ(missingDictionaryKeys(FlowKeys::resourceKeys(), DictionaryNames::Kind::Resources), QStringList());
}

TEST(FlowKeys, WelcomeKeyByEdition)
{
    const struct {
        const char* edition;
        const char* key;
    } cases[] = {{"tarvin", "TARVIN_WELCOME"},
                 {"sorbel", "SORBEL_WELCOME"},
                 {"kestrin", "KESTRIN_WELCOME"},
                 {"welkarin", "WK_WELCOME"},
                 {"", "SORBEL_WELCOME"}};
    for (const auto& c : cases)
        EXPECT_EQ(FlowKeys::welcomeKey(editionFromName(QString::fromLatin1(c.edition))), QLatin1String(c.key))
            << c.edition;
}
