#pragma once

#include <QString>

#include "ui/common/FormOutcome.h"

class CommandRequestInfo;
struct EditionSettings;

// The rules of the two password change forms without a window: the new password typed twice, at
// least the minimum length; the request (120) goes straight to the confirm screen, the current
// password travelling in the request's password field.
class PasswordChangeForm
{
public:
    // The account password form that the menus reach, and the card password form that none reaches.
    enum class Kind { AccountPassword, Password };
    enum Field { CurrentField = 0, NewField = 1, RepeatField = 2 };
    static constexpr int MaxLength = 20;

    struct Input {
        QString current;
        QString newPassword;
        QString repeated;
    };

    // The account form: the edition's minimum (8 in welkarin, 4 elsewhere); the other form: 4.
    static int minimumLength(Kind kind, const EditionSettings& settings);
    // New too short, repeat too short, the two unequal; then 120 (the account form sets it, the other
    // keeps the command it received), parameters := the new password and "#", password := current.
    static FormOutcome submit(Kind kind, const EditionSettings& settings, const Input& input,
                              CommandRequestInfo& request);
};
