#pragma once

#include <QObject>
#include <QString>

#include <functional>

// What a screen shows in the navigation bar while it is on top: whether the back button is hidden and
// an optional right-hand button (title and action). The bar follows changes through `changed`.
class NavigationItem : public QObject
{
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hidden);

    // A right-hand button; an empty title gives an untitled button. The action runs on a click.
    void setRightBarButton(const QString& title, std::function<void()> action);
    void clearRightBarButton();
    bool hasRightBarButton() const { return m_hasRight; }
    QString rightBarButtonTitle() const { return m_rightTitle; }
    // Runs the right-hand button's action, as a click does.
    void triggerRightBarButton();

signals:
    void changed();

private:
    bool m_hidesBackButton = false;
    bool m_hasRight = false;
    QString m_rightTitle;
    std::function<void()> m_rightAction;
};
