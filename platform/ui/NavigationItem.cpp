/*
 * Stores what a screen wants in the navigation bar and emits changed() only after the fields are
 * set, so a slot that reads the getters sees the new state.
 */
#include "platform/ui/NavigationItem.h"

NavigationItem::NavigationItem(QObject* parent) : QObject(parent) {}

void NavigationItem::setHidesBackButton(bool hidden)
{
    if (m_hidesBackButton == hidden)
        return;
    m_hidesBackButton = hidden;
    emit changed();
}

void NavigationItem::setRightBarButton(const QString& title, std::function<void()> action)
{
    // Emits on each call, even for an equal title, since two std::function actions cannot be
    // compared.
    m_hasRight = true;
    m_rightTitle = title;
    m_rightAction = std::move(action);
    emit changed();
}

void NavigationItem::clearRightBarButton()
{
    if (!m_hasRight)
        return;
    m_hasRight = false;
    m_rightTitle.clear();
    m_rightAction = nullptr;
    emit changed();
}

void NavigationItem::triggerRightBarButton()
{
    if (!m_hasRight || !m_rightAction)
        return;
    // The action may replace the button (or delete this screen): run a copy.
    auto action = m_rightAction;
    action();
}
