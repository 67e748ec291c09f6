#pragma once

#include <QList>

#include "model/ApplicationContext.h"
#include "model/KeyInfo.h"

// The first screen of a launch: login once any key record exists (also one holding only the default
// key), otherwise the first-run language choice (also when the key fetch failed).
class LaunchChoice
{
public:
    enum class FirstScreen { LanguageSelection, Login };

    static FirstScreen firstScreenFor(const QList<KeyInfoPtr>& keyRecords)
    {
        return keyRecords.isEmpty() ? FirstScreen::LanguageSelection : FirstScreen::Login;
    }
    // Asks a key store opened for launching (which inserts nothing); this first fetch opens the store.
    static FirstScreen firstScreen(const ApplicationContext& app);
};
