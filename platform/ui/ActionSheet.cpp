/*
 * Connects an OverlayPanel's button clicks to an action sheet's two listeners, a delegate and a
 * handler. The final true passed to OverlayPanel is what sets a sheet apart from an alert here.
 */
#include "platform/ui/ActionSheet.h"

ActionSheetDelegate::~ActionSheetDelegate() = default;

void ActionSheetDelegate::actionSheetClickedButtonAtIndex(ActionSheet* sheet, int buttonIndex)
{
    Q_UNUSED(sheet);
    Q_UNUSED(buttonIndex);
}

ActionSheet::ActionSheet(const QString& title, const QStringList& buttonTitles, ActionSheetDelegate* delegate)
    : OverlayPanel(title, QString(), buttonTitles, true)
{
    setDelegate(delegate);
}

void ActionSheet::setDelegate(ActionSheetDelegate* delegate)
{
    m_delegate.set(delegate);
}

ActionSheetDelegate* ActionSheet::delegate() const
{
    return m_delegate.get();
}

QList<ActionSheet*> ActionSheet::shownSheets()
{
    QList<ActionSheet*> result;
    for (OverlayPanel* panel : shownPanels()) {
        if (auto* sheet = qobject_cast<ActionSheet*>(panel))
            result.append(sheet);
    }
    return result;
}

void ActionSheet::notifyDelegate(int index)
{
    // The delegate is told first, then the handler. The sheet must outlive the delegate's call,
    // because m_handler is read after it.
    if (ActionSheetDelegate* target = delegate())
        target->actionSheetClickedButtonAtIndex(this, index);
    if (m_handler)
        m_handler(index);
}
