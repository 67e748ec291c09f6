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
