#include <gtest/gtest.h>

#include "edition/Edition.h"
#include "tests/support/DictionaryCoverage.h"
#include "ui/logs/LogKeys.h"

// The log, help and about screens look these keys up; a missing text would show as a blank.
TEST(LogKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(LogKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
    EXPECT_EQ(missingDictionaryKeys(LogKeys::helpKeys(), DictionaryNames::Kind::Resources), QStringList());
}

TEST(LogKeys, EachEditionNamesItsBankAndTheEvoucherLogWhereItOffersIt)
{
    for (const Edition edition : {Edition::sorbel, Edition::tarvin, Edition::welkarin, Edition::kestrin})
        EXPECT_EQ(missingDictionaryKeys({editionName(edition)}, DictionaryNames::Kind::UI, QList<Edition>{edition}),
                  QStringList());
    EXPECT_EQ(missingDictionaryKeys({QLatin1String(LogKeys::LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER)},
                                    DictionaryNames::Kind::UI, QList<Edition>{Edition::tarvin, Edition::welkarin}),
              QStringList());
}
