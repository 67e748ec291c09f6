/*
 * Connects an OverlayPanel's button clicks to an alert's delegate and handler, and picks the
 * alerts out of the panels now shown.
 */
#include "platform/ui/AlertView.h"

AlertViewDelegate::~AlertViewDelegate() = default;

void AlertViewDelegate::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    Q_UNUSED(buttonIndex);
}

AlertView::AlertView(const QString& title, const QString& message, const QStringList& buttonTitles,
                     AlertViewDelegate* delegate)
    : OverlayPanel(title, message, buttonTitles, false)
{
    setDelegate(delegate);
}

void AlertView::setDelegate(AlertViewDelegate* delegate)
{
    m_delegate.set(delegate);
}

AlertViewDelegate* AlertView::delegate() const
{
    return m_delegate.get();
}

QList<AlertView*> AlertView::shownAlerts()
{
    QList<AlertView*> result;
    for (OverlayPanel* panel : shownPanels()) {
        // shownPanels() may list other kinds of panel; the cast keeps alerts and leaves the
        // panels' order as it was.
        if (auto* alert = qobject_cast<AlertView*>(panel))
            result.append(alert);
    }
    return result;
}

void AlertView::notifyDelegate(int index)
{
    // The alert must outlive the delegate's call, because m_handler is read after it.
    if (AlertViewDelegate* target = delegate())
        target->alertViewClickedButtonAtIndex(this, index);
    if (m_handler)
        m_handler(index);
}
