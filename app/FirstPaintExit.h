#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Window;

// For the start-up benchmark and the install check: when the environment sets
// HALVORA_EXIT_AFTER_FIRST_PAINT, the client quits through its normal quit path once the window has
// painted its first screen, after one line on standard error naming that screen and the resource
// folder it read ("first screen painted: <class> from <resource folder>").
class FirstPaintExit : public QObject
{
    Q_OBJECT
public:
    static bool requested();
    // Watches the window, which shows screens from the resource folder `resourceRoot`; owned by it.
    static void watch(Window* window, const QString& resourceRoot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintExit(Window* window, const QString& resourceRoot);

    QPointer<Window> m_window;
    QString m_resourceRoot;
    bool m_seen = false;
};
