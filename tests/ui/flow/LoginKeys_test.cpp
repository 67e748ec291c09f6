#include <gtest/gtest.h>

#include "tests/support/DictionaryCoverage.h"
#include "ui/flow/LoginKeys.h"

// The login, activation, PIN, confirm, wait, main-menu and send-type screens look these keys up in
// every edition; a missing text would show as a blank on the phone.
TEST(LoginKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(LoginKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
}
