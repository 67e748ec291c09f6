#pragma once

#include "model/ApplicationContext.h"
#include "transport/ScreenNavigator.h"

// The transport floor's way to the screens: screens come from the screen table with a router of their
// own, as a forward move would make them, and every move goes through the context's AppRouter, the one
// keeper of the window's stack. Without a router (or a stack) the moves do nothing.
class AppScreenNavigator : public ScreenNavigator
{
public:
    // The context must outlive the navigator.
    explicit AppScreenNavigator(const ApplicationContext& app) : m_app(app) {}

    void pushScreenFromTop(const QString& className, const CommandRequestInfo& request,
                           const LogInfoPtr& logInfo) override;
    void presentScreen(const QString& className, const CommandRequestInfo& request, const LogInfoPtr& logInfo) override;
    void replaceStack(const QString& className) override;
    void navigateBack(const QString& className, bool animated) override;
    void showAlert(const QString& title, const QString& message, const QString& buttonText, std::uint8_t commandCode,
                   std::function<void(std::uint8_t commandCode)> onDismiss) override;

private:
    const ApplicationContext& m_app;
};
