#pragma once

#include <QObject>
#include <QRect>

// Keyboard shown / hidden, with the keyboard's rectangle in window coordinates. Sourced from the input
// method (a touch device's on-screen keyboard); tests post their own. Screens connect when they
// appear and disconnect when they disappear.
class KeyboardNotifications : public QObject
{
    Q_OBJECT
public:
    static KeyboardNotifications* instance();

    void postDidShow(const QRect& keyboardInWindow);
    void postDidHide(const QRect& keyboardInWindow);

signals:
    void keyboardDidShow(const QRect& keyboardInWindow);
    void keyboardDidHide(const QRect& keyboardInWindow);

private:
    KeyboardNotifications();
    void inputMethodChanged();
    bool m_visible = false;
};
