#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "model/ApplicationContext.h"

class HalvoraViewController;

// The screen classes a router can create by class name, in order; the first entry of equal name wins.
// An entry whose screen is not part of the client yet has no factory and yields no screen, as a class
// that is not in the table at all. The language screen is not here: only start-up creates it.
class ScreenTable
{
public:
    using Factory = std::function<HalvoraViewController*(const ApplicationContext&)>;
    struct Entry {
        QString className;
        Factory factory; // empty while the screen is not built
    };

    static const std::vector<Entry>& entries();
    // A new screen of the class with the context (its layout loads when its view is first asked
    // for), or null.
    static HalvoraViewController* create(const QString& className, const ApplicationContext& app);
    static bool contains(const QString& className);
};
