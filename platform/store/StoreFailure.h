#pragma once

#include <QString>

#include <functional>

// What happens when a store cannot be opened or saved. The program's answer ends it; there is no
// other recovery. Tests give their own handler to watch it happen. Each store is handed one at its
// creation (the application context's).
class StoreFailure
{
public:
    using Handler = std::function<void(const QString& error, const QString& detail)>;

    // Ends the program with a non-zero status (never abort()).
    StoreFailure() = default;
    // An empty function ends the program too.
    explicit StoreFailure(Handler handler) : m_handler(std::move(handler)) {}

    // Writes "Unresolved error <error>, <detail>" to the log, then calls the handler.
    void fatal(const QString& error, const QString& detail) const;

private:
    Handler m_handler;
};
