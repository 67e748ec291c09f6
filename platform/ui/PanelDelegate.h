#pragma once

#include <memory>

// The base of the alert's and the action sheet's delegates. A delegate is not owned by the panel that
// tells it, and it may be gone by the time the user answers: a screen closed meanwhile, or a router
// (not a QObject) its screen released. Each delegate therefore carries a token that dies with it, and
// a panel holds its delegate through a DelegateGuard that answers null once the token is gone.
class PanelDelegate
{
public:
    PanelDelegate() : m_alive(std::make_shared<char>()) {}
    // A copy is a delegate of its own, with its own lifetime.
    PanelDelegate(const PanelDelegate&) : PanelDelegate() {}
    PanelDelegate& operator=(const PanelDelegate&) { return *this; }
    virtual ~PanelDelegate() = default;

    std::weak_ptr<const void> liveness() const { return m_alive; }

private:
    std::shared_ptr<char> m_alive;
};

// A panel's unowned delegate: the delegate while it exists, else null.
template <class Delegate> class DelegateGuard
{
public:
    void set(Delegate* delegate)
    {
        m_delegate = delegate;
        m_alive = delegate ? delegate->liveness() : std::weak_ptr<const void>();
    }
    Delegate* get() const { return m_delegate && !m_alive.expired() ? m_delegate : nullptr; }

private:
    Delegate* m_delegate = nullptr;
    std::weak_ptr<const void> m_alive;
};
