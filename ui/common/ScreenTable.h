#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "model/ApplicationContext.h"

class HalvoraViewController;

// The screen classes a router can create by class name, each once, with its factory. The table is
// filled above the screen folders (ui/ScreenTable.cpp), so that the screens' shared code here
// includes none of them. The language screen is not here: only start-up creates it.
class ScreenTable
{
public:
    using Factory = std::function<HalvoraViewController*(const ApplicationContext&)>;
    struct Entry {
        QString className;
        Factory factory;
    };

    static const std::vector<Entry>& entries();
    // A new screen of the class with the context (its layout loads when its view is first asked
    // for), or null.
    static HalvoraViewController* create(const QString& className, const ApplicationContext& app);
    static bool contains(const QString& className);
};
