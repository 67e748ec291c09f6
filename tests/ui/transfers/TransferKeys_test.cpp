#include <gtest/gtest.h>

#include "edition/ResourceManager.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DictionaryCoverage.h"
#include "ui/transfers/TransferKeys.h"

// The IBAN, password and count screens look these lists up in every edition; a missing one would
// show as an empty choice on the phone. (The text keys are checked with the transfer forms.)
TEST(TransferKeys, EveryListHasATextInBothLanguagesOfEveryEdition)
{
    const QStringList keys = {QLatin1String(TransferKeys::AccountType_list), QStringLiteral("transnumbers_list"),
                              QStringLiteral("transnumbers_list_kestrin")};
    EXPECT_EQ(missingDictionaryKeys(keys, DictionaryNames::Kind::UI), QStringList());
}

class TransferTexts : public AppFixture
{
};

// The IBAN kind is decided by comparing the chosen entry's text with the credit account's: that text
// must be one of the entries, in both languages.
TEST_F(TransferTexts, TheCreditKindIsAnEntryOfTheKindList)
{
    for (const char* language : {"fa_IR", "en_US"}) {
        const QStringList kinds = ResourceManager::getUIArrayResourceName(
            app().texts, QLatin1String(TransferKeys::AccountType_list), QLatin1String(language));
        const QString credit = ResourceManager::getUIResourceName(
            app().texts, QLatin1String(TransferKeys::CreditAccount), QLatin1String(language));
        EXPECT_TRUE(kinds.contains(credit)) << language;
        EXPECT_EQ(kinds.count(credit), 1) << language;
    }
}
