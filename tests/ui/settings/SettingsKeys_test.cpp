#include <gtest/gtest.h>

#include "tests/support/DictionaryCoverage.h"
#include "ui/settings/SettingsKeys.h"

// The settings screens look these keys up in every edition; a missing text would show as a blank.
TEST(SettingsKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(SettingsKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
}
