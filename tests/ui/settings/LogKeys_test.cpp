#include <gtest/gtest.h>

#include "tests/support/DictionaryCoverage.h"
#include "ui/settings/LogKeys.h"

// The log, help and about screens look these keys up; a missing text would show as a blank.
TEST(LogKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(LogKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
    EXPECT_EQ(missingDictionaryKeys(LogKeys::helpKeys(), DictionaryNames::Kind::Resources), QStringList());
}

TEST(LogKeys, EachEditionNamesItsBankAndTheEvoucherLogWhereItOffersIt)
{
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"})
        EXPECT_EQ(missingDictionaryKeys({QLatin1String(edition)}, DictionaryNames::Kind::UI, {QLatin1String(edition)}),
                  QStringList());
    EXPECT_EQ(missingDictionaryKeys({QLatin1String(LogKeys::LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER)}, DictionaryNames::Kind::UI,
                                    {QStringLiteral("tarvin"), QStringLiteral("welkarin")}),
              QStringList());
}
