#pragma once

#include <QString>
#include <QStringList>

#include "edition/DictionaryNames.h"

// Checks that keys have a non-empty text in both languages of the shipped dictionaries of the
// given editions (read from the bundle the build assembled). Each problem comes back as one line
// "<dictionary>: <key>", so a test can print the whole list at once:
//     EXPECT_EQ(missingDictionaryKeys(keys, DictionaryNames::Kind::UI), QStringList());
namespace DictionaryCoverage
{
QStringList allEditions();
}

QStringList missingDictionaryKeys(const QStringList& keys, DictionaryNames::Kind kind,
                                  const QStringList& editions = DictionaryCoverage::allEditions());
// The same for editions given by type.
QStringList missingDictionaryKeys(const QStringList& keys, DictionaryNames::Kind kind, const QList<Edition>& editions);
