/*
 * Picks the first screen from stored key records, inserting none.
 */
#include "model/LaunchChoice.h"

#include "model/KeyBC.h"

LaunchChoice::FirstScreen LaunchChoice::firstScreen(const ApplicationContext& app)
{
    return firstScreenFor(KeyBC::initForApplicationLaunching(app).keyInfoList());
}
