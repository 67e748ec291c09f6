#pragma once

#include <QString>

class CommandRequestInfo;

// The screen a confirmed request returns to, by its command code: forward to the wait screen for the
// activation commands, else back to the screen of the class (the root when the stack has none).
struct ReturnScreenByCommand {
    QString className;
    bool forward = false; // 9 and 100: a forward move, back button hidden, no request copy
    bool animated = true; // back moves: without animation for 102, 106 and 111

    static ReturnScreenByCommand forRequest(const CommandRequestInfo& request);
};
