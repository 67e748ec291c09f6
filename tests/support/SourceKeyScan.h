#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads the client's sources for every resource key the code can ask a dictionary for, so that the
// coverage test checks what the code asks, not a list someone keeps by hand.
//
// A key is found where the code spells it:
//  - as a text or a key constant given to a lookup: uiText, getUIResourceName, getUIArrayResourceName,
//    showInputError, showResult and the router's showLanguageBased* (the UI dictionary);
//    getResourceName, showFailureAlert and, in the translators (protocol/), text, R, r, put and
//    withRial (the command-and-reply dictionary);
//  - as a text or key constant that a function named ...Key returns (either dictionary; not in
//    model/, platform/ and util/, which ask no dictionary);
//  - as a constant of a key header (a file named ...Keys.h; image names aside) (either dictionary).
// A key constant is `constexpr char NAME[] = "key"` or `constexpr QLatin1String NAME{"key"}`; it is
// found by its qualified name (Keys::NAME, or an alias), or unqualified in its own file or in a file
// that uses its namespace. Keys the code puts together at run time (a text with %1, a record field)
// are not seen.
namespace SourceKeyScan
{

enum class Dictionary { UI, Resources, Either };

struct AskedKey {
    QString key;
    Dictionary dictionary;
    QString where; // "file:line" of the first place that asks for it
};

// Every key asked in the C++ sources below root's code folders (each top-level folder with a
// CMakeLists.txt, tests aside). A key asked of a known dictionary is not listed again as Either.
QList<AskedKey> keysAskedIn(const QString& root);

// The source tree this test program was built from.
QString sourceRoot();

} // namespace SourceKeyScan
