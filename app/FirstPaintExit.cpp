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

void FirstPaintExit::watch(const QString& resourceRoot, std::function<void()> quit)
{
    auto* watcher = new FirstPaintExit(resourceRoot, std::move(quit));
    QCoreApplication::instance()->installEventFilter(watcher);
}

FirstPaintExit::FirstPaintExit(const QString& resourceRoot, std::function<void()> quit)
    : QObject(QCoreApplication::instance()), m_resourceRoot(resourceRoot), m_quit(std::move(quit))
{
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_seen && event->type() == QEvent::Paint) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (Window* window = widget ? Window::of(widget) : nullptr) {
            m_seen = true;
            m_window = window;
            // One turn later: every widget of the frame has painted by then.
            QTimer::singleShot(0, this, [this]() {
                ViewController* top = m_window ? m_window->topViewController() : nullptr;
                if (auto* navigation = qobject_cast<NavigationController*>(top))
                    top = navigation->topViewController();
                const QByteArray line = "first screen painted: " +
                                        (top ? top->className() : QStringLiteral("none")).toUtf8() + " from " +
                                        m_resourceRoot.toUtf8() + '\n';
                std::fputs(line.constData(), stderr);
                m_quit();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
