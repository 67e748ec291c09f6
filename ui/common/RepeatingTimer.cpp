/*
 * Supplies the timer behind RepeatingTimer: make() asks the installed factory first and otherwise
 * wraps a QTimer.
 */
#include "ui/common/RepeatingTimer.h"

#include <QTimer>

namespace
{

class MainLoopTimer : public RepeatingTimer
{
public:
    void start(int milliseconds, Tick tick) override
    {
        // A restart must drop the old connection, or the earlier tick would go on firing beside
        // the new one.
        QObject::disconnect(m_connection);
        m_connection = QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
        m_timer.start(milliseconds);
    }
    void stop() override
    {
        m_timer.stop();
        QObject::disconnect(m_connection);
    }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    QMetaObject::Connection m_connection;
};

RepeatingTimer::Factory& installedFactory()
{
    static RepeatingTimer::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<RepeatingTimer> RepeatingTimer::make()
{
    // An empty std::function tests false, which selects the main-loop timer.
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<MainLoopTimer>();
}

void RepeatingTimer::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
