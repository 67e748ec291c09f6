#include <gtest/gtest.h>

#include "edition/ResourceManager.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DictionaryCoverage.h"
#include "ui/services/CardsKeys.h"

// The card, account, IBAN, password and count screens look these keys up in every edition; a missing
// text would show as a blank on the phone.
TEST(CardsKeys, EveryKeyAndListHasATextInBothLanguagesOfEveryEdition)
{
    QStringList keys = CardsKeys::uiKeys();
    keys << QLatin1String(CardsKeys::AccountType_list) << QStringLiteral("transnumbers_list")
         << QStringLiteral("transnumbers_list_kestrin");
    EXPECT_EQ(missingDictionaryKeys(keys, DictionaryNames::Kind::UI), QStringList());
}

class CardsTexts : public AppFixture
{
};

// The IBAN kind is decided by comparing the chosen entry's text with the credit account's: that text
// must be one of the entries, in both languages.
TEST_F(CardsTexts, TheCreditKindIsAnEntryOfTheKindList)
{
    for (const char* language : {"fa_IR", "en_US"}) {
        const QStringList kinds = ResourceManager::getUIArrayResourceName(
            app().texts, QLatin1String(CardsKeys::AccountType_list), QLatin1String(language));
        const QString credit = ResourceManager::getUIResourceName(app().texts, QLatin1String(CardsKeys::CreditAccount),
                                                                  QLatin1String(language));
        EXPECT_TRUE(kinds.contains(credit)) << language;
        EXPECT_EQ(kinds.count(credit), 1) << language;
    }
}
