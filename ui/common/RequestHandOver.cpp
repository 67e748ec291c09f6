/*
 * Maps the chosen next step to a screen class and opens it through the router.
 */
#include "ui/common/RequestHandOver.h"

#include <QString>

#include "ui/common/NavigateDelegate.h"

namespace RequestHandOver
{

// Without a router nothing happens and the caller is not told.
void handOver(NavigateDelegate* router, Next next)
{
    if (!router)
        return;
    router->navigateToViewController(next == Next::PinStep ? QStringLiteral("PasswordViewController")
                                                           : QStringLiteral("ConfirmSendViewController"),
                                     false, true);
}

} // namespace RequestHandOver
