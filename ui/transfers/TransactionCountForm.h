#pragma once

#include <QString>

#include "ui/common/FormOutcome.h"

class CommandRequestInfo;

// The transaction count choice without a window: how many of the last transactions (3, 5 or 10) the
// bank sends with the last-transactions command (104), ahead of the parameters the menu wrote.
class TransactionCountForm
{
public:
    // The count before any choice.
    static QString initialCount() { return QStringLiteral("3"); }
    // The count of a chosen entry: 0, 1 and 2 give "3", "5" and "10"; any other index keeps `current`.
    static QString countForIndex(int index, const QString& current);
    // parameters := count, "#" and the parameters the screen received (so a second OK replaces the
    // first count), command := 104; the PIN step follows. Without a count (the edition has no count
    // list) nothing is written: the alert asks to complete the form.
    static FormOutcome submit(const QString& count, const QString& receivedParameters, CommandRequestInfo& request);
};
