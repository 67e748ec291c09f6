#pragma once

#include <QString>

#include <functional>

#include "ui/common/FormOutcome.h"

class CommandRequestInfo;
struct EditionSettings;

// The card editor's rules without a window. A number that is already in the user's card list renames
// that card; a new number fills the registration request (command 105) for the bank, and the card is
// stored only when the bank's reply succeeds.
class CardEditorForm
{
public:
    enum Field { TitleField = 0, NumberField = 1 };
    static constexpr int MaxTitleLength = 16;
    static constexpr int MaxNumberLength = 16;
    static constexpr int CardNumberLength = 16;

    struct Input {
        QString title;
        QString number;
    };
    // Store questions, asked only once the input checks pass: whether a card of the user's list has
    // the number, and whether any stored card bears the title.
    using Lookup = std::function<bool(const QString&)>;

    // The checks in order (number empty, title empty, number not of 16 digits), then the decision.
    // A registration writes the request; nothing else touches it.
    static FormOutcome submit(const EditionSettings& settings, const Input& input, const Lookup& numberStored,
                              const Lookup& titleUsed, CommandRequestInfo& request);

    // The registration request: 105 for the typed card, type 8, the fixed CVV2 "999" and expiry "0".
    static void writeRegistration(const Input& input, CommandRequestInfo& request);
    // The screen a registration goes to: the terms of registering in welkarin, else the PIN step.
    static QString registrationScreen(const EditionSettings& settings);
};
