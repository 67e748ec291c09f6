/*
 * Turns the transport's requests for screens, given by class name, into moves on the window's
 * stack. A screen to push or present is first built here with its request and log info, then
 * offered to the context's router; the replacing and returning moves go through a Navigate made
 * for that one call. Alerts take no part in the stack and hand their command code to the caller's
 * callback.
 */
#include "app/AppScreenNavigator.h"

#include <QDebug>

#include "platform/ui/AlertView.h"
#include "ui/common/AppRouter.h"
#include "ui/common/Navigate.h"
#include "ui/flow/ResponseViewController.h"

namespace
{

// The caller owns the returned screen until the router accepts it. Null means that no screen could
// be made for the name.
HalvoraViewController* makeScreen(const ApplicationContext& app, const QString& className,
                                  const CommandRequestInfo& request, const LogInfoPtr& logInfo)
{
    Navigate router(app);
    router.setCommandRequestInfo(request);
    HalvoraViewController* screen = router.prepareViewController(className, true, nullptr);
    if (!screen) {
        qWarning().noquote() << "screen" << className << "is not part of this build";
        return nullptr;
    }
    // Log info has a place on the response screen alone; for another class it is dropped.
    if (auto* result = qobject_cast<ResponseViewController*>(screen))
        result->setLogInfo(logInfo);
    return screen;
}

} // namespace

void AppScreenNavigator::pushScreenFromTop(const QString& className, const CommandRequestInfo& request,
                                           const LogInfoPtr& logInfo)
{
    if (!m_app.router || !m_app.router->stack())
        return;
    HalvoraViewController* screen = makeScreen(m_app, className, request, logInfo);
    // A false answer leaves the screen with this method, which then has to free it.
    if (screen && !m_app.router->pushFromTop(screen))
        delete screen;
}

void AppScreenNavigator::presentScreen(const QString& className, const CommandRequestInfo& request,
                                       const LogInfoPtr& logInfo)
{
    if (!m_app.router || !m_app.router->stack())
        return;
    HalvoraViewController* screen = makeScreen(m_app, className, request, logInfo);
    if (screen && !m_app.router->present(screen))
        delete screen;
}

void AppScreenNavigator::replaceStack(const QString& className)
{
    Navigate(m_app).moveToViewController(className, false);
}

void AppScreenNavigator::navigateBack(const QString& className, bool animated)
{
    Navigate(m_app).navigateBackToViewController(className, animated);
}

void AppScreenNavigator::showAlert(const QString& title, const QString& message, const QString& buttonText,
                                   std::uint8_t commandCode, std::function<void(std::uint8_t commandCode)> onDismiss)
{
    auto* alert = new AlertView(title, message, {buttonText});
    // The command code travels with the alert to whatever its dismissal does.
    alert->setClickHandler([commandCode, onDismiss = std::move(onDismiss)](int) {
        // A caller may pass no callback, and calling an empty std::function would throw.
        if (onDismiss)
            onDismiss(commandCode);
    });
    alert->show();
}
