#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "model/LogInfo.h"
#include "protocol/CommandRequestInfo.h"

// What the transport floor needs of the screens after a reply or a send failure. The app-level router
// implements it on the one navigation stack; app/ hands that router to the message handler. Screens are
// named by class (an entry of the screen table). Everything is called on the main thread.
class ScreenNavigator
{
public:
    virtual ~ScreenNavigator() = default;

    // A new screen of the class, given a copy of the request (and the log entry, for the result screen),
    // pushed onto the stack without its own animation after hiding the navigation bar, with a 0.4 s
    // move-in transition from the top. Does nothing when the class yields no screen.
    virtual void pushScreenFromTop(const QString& className, const CommandRequestInfo& request,
                                   const LogInfoPtr& logInfo) = 0;
    // The same screen presented modally with animation over whatever the stack already presents.
    virtual void presentScreen(const QString& className, const CommandRequestInfo& request,
                               const LogInfoPtr& logInfo) = 0;
    // A new stack whose only screen is a new screen of the class with a fresh request.
    virtual void replaceStack(const QString& className) = 0;
    // Back to the lowest screen of exactly that class on the stack, or to the root when there is none.
    virtual void navigateBack(const QString& className, bool animated) = 0;
    // An alert with one button; title, message and button are display texts. The command code travels
    // with the alert, so what follows its dismissal never depends on comparing title texts.
    virtual void showAlert(const QString& title, const QString& message, const QString& buttonText,
                           std::uint8_t commandCode, std::function<void(std::uint8_t commandCode)> onDismiss) = 0;
};
