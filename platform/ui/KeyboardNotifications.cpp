/*
 * Turns the input method's visibility and rectangle signals into keyboard shown and hidden
 * signals. Both lead to inputMethodChanged(), which reads the current state afresh, and m_visible
 * records the last one posted.
 */
#include "platform/ui/KeyboardNotifications.h"

#include <QGuiApplication>
#include <QInputMethod>

KeyboardNotifications* KeyboardNotifications::instance()
{
    static KeyboardNotifications* notifications = new KeyboardNotifications;
    return notifications;
}

KeyboardNotifications::KeyboardNotifications() : QObject(QCoreApplication::instance())
{
    if (QInputMethod* method = QGuiApplication::inputMethod()) {
        connect(method, &QInputMethod::visibleChanged, this, &KeyboardNotifications::inputMethodChanged);
        connect(method, &QInputMethod::keyboardRectangleChanged, this, &KeyboardNotifications::inputMethodChanged);
    }
}

void KeyboardNotifications::inputMethodChanged()
{
    QInputMethod* method = QGuiApplication::inputMethod();
    if (!method)
        return;
    const QRect rect = method->keyboardRectangle().toAlignedRect();
    // While the keyboard is visible, a changed rectangle posts keyboardDidShow again, so receivers
    // must accept repeats. A hide is posted only after a show.
    if (method->isVisible())
        postDidShow(rect);
    else if (m_visible)
        postDidHide(rect);
}

void KeyboardNotifications::postDidShow(const QRect& keyboardInWindow)
{
    m_visible = true;
    emit keyboardDidShow(keyboardInWindow);
}

void KeyboardNotifications::postDidHide(const QRect& keyboardInWindow)
{
    m_visible = false;
    emit keyboardDidHide(keyboardInWindow);
}
