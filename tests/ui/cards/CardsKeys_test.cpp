#include <gtest/gtest.h>

#include "tests/support/DictionaryCoverage.h"
#include "ui/cards/CardsKeys.h"

// The card and account screens look these keys up in every edition; a missing text would show as a
// blank on the phone.
TEST(CardsKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(CardsKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
}
