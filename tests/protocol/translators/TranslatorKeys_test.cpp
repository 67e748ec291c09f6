#include <gtest/gtest.h>

#include "protocol/TranslatorKeys.h"
#include "tests/support/DictionaryCoverage.h"

// Every label of the request and reply lines has a text in both languages of every edition whose
// layouts reach it; a missing one would show as a blank row on the phone.
TEST(TranslatorKeys, EveryLabelHasATextInBothLanguagesOfEveryEditionThatUsesIt)
{
    QStringList missing;
    for (const auto& use : TranslatorKeys::uses()) {
        const QStringList keys{QLatin1String(use.key)};
        missing << (use.editions.isEmpty() ? missingDictionaryKeys(keys, use.kind)
                                           : missingDictionaryKeys(keys, use.kind, use.editions));
    }
    EXPECT_EQ(missing.join(QLatin1Char('\n')).toStdString(), "");
}

// The command names of 101 and 125 label reply lines too (balances): their texts must be there
// in every edition.
TEST(TranslatorKeys, CommandNamesUsedAsLabelsHaveTheirTexts)
{
    EXPECT_EQ(missingDictionaryKeys(TranslatorKeys::commandNameLabels(), DictionaryNames::Kind::Resources)
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}
