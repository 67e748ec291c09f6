#pragma once

#include <QString>

#include <functional>

#include "ui/common/FormOutcome.h"

class CommandRequestInfo;
struct EditionSettings;

// The account editor's rules without a window. A stored number renames that account (in sorbel only
// when the editor opened on it, its number then read-only); a new number fills the registration
// request (command 105), and the account is stored only when the bank's reply succeeds.
class AccountEditorForm
{
public:
    enum Field { TitleField = 0, NumberField = 1 };
    static constexpr int MaxTitleLength = 50;
    static constexpr int MaxNumberLength = 20;

    struct Input {
        QString title;
        QString number;
        bool numberEditable = true;
    };
    using Lookup = std::function<bool(const QString&)>;

    // sorbel: no input checks; whether any stored account has the number decides. The others: number
    // empty, title empty and (welkarin) the bank's number pattern, then whether one of the user's
    // accounts has the number and whether any stored account bears the title. A registration writes
    // the request; nothing else touches it.
    static FormOutcome submit(const EditionSettings& settings, const Input& input, const Lookup& numberStored,
                              const Lookup& titleUsed, CommandRequestInfo& request);

    static void writeRegistration(const Input& input, CommandRequestInfo& request);
    static QString registrationScreen(const EditionSettings& settings);
};
