#pragma once

class NavigateDelegate;

// How a form or menu item passes a finished request on: a forward move to the PIN step or the
// confirm screen, back button shown, the request copied into the next screen's router.
namespace RequestHandOver
{

enum class Next { PinStep, ConfirmScreen };

void handOver(NavigateDelegate* router, Next next);

} // namespace RequestHandOver
