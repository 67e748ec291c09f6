#include "protocol/CommandCode.h"
#include "tests/support/DictionaryCoverage.h"

#include <gtest/gtest.h>

// Every command name and bill type text is in both languages of every edition's shipped dictionaries.
TEST(CommandNameKeys, PresentInEveryEditionAndLanguage)
{
    QStringList keys;
    for (const char* key : CommandNameKey::resourceKeys)
        keys << QLatin1String(key);
    for (int i = 1; i <= 8; ++i)
        keys << QStringLiteral("type%1").arg(i);
    EXPECT_EQ(missingDictionaryKeys(keys, DictionaryNames::Kind::Resources), QStringList());
}
