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
    m_delegate = delegate;
    // A delegate that is a QObject (a screen) may be gone by the time the user answers.
    QObject* object = dynamic_cast<QObject*>(delegate);
    m_delegateGuard = object;
    m_delegateIsObject = object != nullptr;
}

AlertViewDelegate* AlertView::delegate() const
{
    if (m_delegateIsObject && !m_delegateGuard)
        return nullptr;
    return m_delegate;
}

QList<AlertView*> AlertView::shownAlerts()
{
    QList<AlertView*> result;
    for (OverlayPanel* panel : shownPanels()) {
        if (auto* alert = qobject_cast<AlertView*>(panel))
            result.append(alert);
    }
    return result;
}

void AlertView::notifyDelegate(int index)
{
    if (AlertViewDelegate* target = delegate())
        target->alertViewClickedButtonAtIndex(this, index);
    if (m_handler)
        m_handler(index);
}
