#pragma once

#include <QFont>
#include <QString>
#include <QVariantMap>

#include "platform/ui/AlertView.h"

class ActionSheetDelegate;
class CommandRequestInfo;
class QWidget;
class ViewController;

// What a screen asks of its router. Screens name the screen to open by its class name (an entry of
// the ScreenTable); every key is a UI resource key looked up in the user's language at the call.
// A router is an alert delegate too (one that does nothing on a tap), so it can answer its own alerts.
class NavigateDelegate : public AlertViewDelegate
{
public:
    ~NavigateDelegate() override = default;

    // Sends the request and moves to the screen that follows it.
    virtual void sendCommandAndSwitch(ViewController* caller) = 0;
    // Forward move: pushes a new screen of the class; copy hands it the request being built.
    virtual void navigateToViewController(const QString& className, bool hideBackButton,
                                          bool copyCommandRequestInfo) = 0;
    virtual void navigateToViewController(const QString& className, bool hideBackButton, bool copyCommandRequestInfo,
                                          const QVariantMap& params) = 0;
    // A new navigation stack whose only screen is a new screen of the class.
    virtual void moveToViewController(const QString& className, bool copyCommandRequestInfo) = 0;
    // Back to the lowest screen of exactly that class on the stack, or to the root when there is none.
    virtual void navigateBackToViewController(const QString& className, bool animated) = 0;
    virtual void showLanguageBasedMessage(const QString& titleKey, const QString& message, const QString& buttonTextKey,
                                          AlertViewDelegate* delegate) = 0;
    virtual void showLanguageBasedAlert(const QString& titleKey, const QString& messageKey,
                                        const QString& buttonTextKey, AlertViewDelegate* delegate) = 0;
    // Title, one button (index 0) and a cancel button (index 1) over the view's window.
    virtual void showLanguageBasedActionSheet(const QString& titleKey, const QString& buttonTextKey,
                                              const QString& cancelButtonTextKey, ActionSheetDelegate* delegate,
                                              QWidget* showInView) = 0;
    virtual void popCurrentViewController() = 0;
    // The request being built on this screen (a fresh record until something is set).
    virtual CommandRequestInfo& getCommandRequestInfo() = 0;
    virtual void updateFontsOnView(QWidget* view) = 0;
    virtual double heightForRowOfTables() = 0;
    virtual QFont retrieveFontForTableViewCell(int cellType, bool isTextLabel, bool isTransactionDetailInfo) = 0;
    // The parameters this screen was opened with, or null when it was opened without any.
    virtual const QVariantMap* getParams() const = 0;
};
