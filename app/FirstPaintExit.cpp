#include "app/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

bool FirstPaintExit::requested()
{
    return qEnvironmentVariableIsSet("HALVORA_EXIT_AFTER_FIRST_PAINT");
}

void FirstPaintExit::watch(Window* window, const QString& resourceRoot)
{
    auto* watcher = new FirstPaintExit(window, resourceRoot);
    QCoreApplication::instance()->installEventFilter(watcher);
}

FirstPaintExit::FirstPaintExit(Window* window, const QString& resourceRoot)
    : QObject(window), m_window(window), m_resourceRoot(resourceRoot)
{
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_seen && event->type() == QEvent::Paint && m_window) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == m_window.data()) {
            m_seen = true;
            // One turn later: every widget of the frame has painted by then.
            QTimer::singleShot(0, this, [this]() {
                ViewController* top = m_window ? m_window->topViewController() : nullptr;
                if (auto* navigation = qobject_cast<NavigationController*>(top))
                    top = navigation->topViewController();
                const QByteArray line = "first screen painted: " +
                                        (top ? top->className() : QStringLiteral("none")).toUtf8() + " from " +
                                        m_resourceRoot.toUtf8() + '\n';
                std::fputs(line.constData(), stderr);
                QCoreApplication::quit();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
