#pragma once

#include <QPointer>

#include <functional>

#include "platform/ui/ViewController.h"

// One change of the screen the user sees, as the navigation controller and the window make it: one
// screen leaves, another arrives (either may be null). The order of its steps is a contract that both
// keep here:
//   tellWill(): the leaving screen's viewWillDisappear, then the arriving screen's viewWillAppear;
//   (the transition plays)
//   finish():   the leaving screen's view is hidden, its viewDidDisappear, the arriving screen's
//               viewDidAppear, then the release (what left goes, later).
// finish() may run after either screen has been deleted; it tells only those still there.
class AppearanceChange
{
public:
    AppearanceChange(ViewController* leaving, ViewController* arriving, bool animated,
                     std::function<void()> release = {})
        : m_leaving(leaving), m_arriving(arriving), m_animated(animated), m_release(std::move(release))
    {
    }

    void tellWill() const
    {
        if (m_leaving)
            m_leaving->viewWillDisappear(m_animated);
        if (m_arriving)
            m_arriving->viewWillAppear(m_animated);
    }

    // `hideLeaving` false keeps the leaving view shown (it is on top again by the time this runs).
    void finish(bool hideLeaving = true) const
    {
        if (m_leaving) {
            if (hideLeaving && m_leaving->isViewLoaded())
                m_leaving->view()->hide();
            m_leaving->viewDidDisappear(m_animated);
        }
        if (m_arriving)
            m_arriving->viewDidAppear(m_animated);
        if (m_release)
            m_release();
    }

    ViewController* leaving() const { return m_leaving; }

private:
    QPointer<ViewController> m_leaving;
    QPointer<ViewController> m_arriving;
    bool m_animated;
    std::function<void()> m_release;
};
