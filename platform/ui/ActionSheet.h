#pragma once

#include "platform/ui/OverlayPanel.h"
#include "platform/ui/PanelDelegate.h"

class ActionSheet;

// Told which button of an action sheet was clicked. Optional: the default does nothing.
class ActionSheetDelegate : public PanelDelegate
{
public:
    ~ActionSheetDelegate() override;
    virtual void actionSheetClickedButtonAtIndex(ActionSheet* sheet, int buttonIndex);
};

// An in-window action sheet at the bottom of the window: a title and buttons in the given order
// (index 0 is the first title; a cancel button is simply the one the caller puts last). Deletes
// itself once answered; a tap on the dimmed area outside the sheet does nothing.
class ActionSheet : public OverlayPanel
{
    Q_OBJECT
public:
    ActionSheet(const QString& title, const QStringList& buttonTitles, ActionSheetDelegate* delegate = nullptr);

    void setDelegate(ActionSheetDelegate* delegate);
    ActionSheetDelegate* delegate() const;
    void setClickHandler(std::function<void(int buttonIndex)> handler) { m_handler = std::move(handler); }

    static QList<ActionSheet*> shownSheets();

protected:
    void notifyDelegate(int index) override;

private:
    DelegateGuard<ActionSheetDelegate> m_delegate;
    std::function<void(int)> m_handler;
};
