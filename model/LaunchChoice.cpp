#include "model/LaunchChoice.h"

#include "model/KeyBC.h"

LaunchChoice::FirstScreen LaunchChoice::firstScreen()
{
    return firstScreenFor(KeyBC::initForApplicationLaunching().keyInfoList());
}
