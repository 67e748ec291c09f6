#pragma once

#include "platform/ui/OverlayPanel.h"
#include "platform/ui/PanelDelegate.h"

class AlertView;

// Told which button of an alert was clicked. Optional: the default does nothing.
class AlertViewDelegate : public PanelDelegate
{
public:
    ~AlertViewDelegate() override;
    virtual void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex);
};

// An in-window alert: title, message and buttons in the given order (index 0 is the first title).
// Use: `(new AlertView(title, message, {ok}, delegate))->show();` it deletes itself once answered.
class AlertView : public OverlayPanel
{
    Q_OBJECT
public:
    // The delegate is not owned; one deleted by the time of the click (a screen, a router) is not told.
    AlertView(const QString& title, const QString& message, const QStringList& buttonTitles,
              AlertViewDelegate* delegate = nullptr);

    void setDelegate(AlertViewDelegate* delegate);
    AlertViewDelegate* delegate() const;
    // A handler called after the delegate (either may be unset).
    void setClickHandler(std::function<void(int buttonIndex)> handler) { m_handler = std::move(handler); }

    // The alerts shown and not yet answered, oldest first.
    static QList<AlertView*> shownAlerts();

protected:
    void notifyDelegate(int index) override;

private:
    DelegateGuard<AlertViewDelegate> m_delegate;
    std::function<void(int)> m_handler;
};
