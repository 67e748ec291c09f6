#pragma once

#include <QString>

#include <functional>

// A store that cannot be opened or saved ends the program; there is no other recovery. The ending is
// one replaceable function so that tests can watch it happen.
class StoreFailure
{
public:
    using Handler = std::function<void(const QString& error, const QString& detail)>;

    // Writes "Unresolved error <error>, <detail>" to the log, then calls the handler.
    static void fatal(const QString& error, const QString& detail);
    // The default handler aborts the program. An empty function restores it.
    static void setHandler(Handler handler);
};
