#pragma once

#include <QString>

#include "ui/common/FormOutcome.h"

class CommandRequestInfo;

// The IBAN lookup's rules without a window: an account number and its kind become the inquiry (98),
// which goes straight to the confirm screen.
class IbanLookupForm
{
public:
    enum Field { NumberField = 0 };

    struct Input {
        QString chosenKind; // the text of the chosen account kind
        QString creditKind; // the text that names a credit account
        QString accountNumber;
    };

    // "0" for the credit kind, "2" for any other.
    static QString kindCode(const Input& input);
    // An empty number is refused; else parameters := the kind code and "#" (replacing what was there),
    // accountNumber := the number as typed, command := 98.
    static FormOutcome submit(const Input& input, CommandRequestInfo& request);
};
