#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "model/ApplicationContext.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/NavigateDelegate.h"

class AppRouter;
class HalvoraViewController;
class NavigationController;
class UserBC;
struct Transition;

// A screen's router. Every screen holds one of its own; it carries the request being built on that
// screen, creates the next screen by class from the ScreenTable (with a router of its own), and
// moves on the one navigation stack through the run's router (the context's AppRouter), which plays the
// language's transition: in "fa_IR" animated moves play a 0.4 s push transition, from the left forward
// and from the right back, so the motion runs against the left-to-right default.
class Navigate : public NavigateDelegate, public std::enable_shared_from_this<Navigate>
{
public:
    explicit Navigate(const ApplicationContext& app);
    ~Navigate() override;

    // Sends the router's request: picks the return screen by command (ReturnScreenByCommand), refuses
    // a device that fails the bank's binding (DeviceIdCheck) with an alert, else hands the request to
    // the router's CommandSender one turn of the main loop later and moves to the return screen at once, so
    // the screens the move removes are gone before the request is logged. The queued step keeps the
    // router alive until it has run and sends the request as it is then.
    void sendCommandAndSwitch(ViewController* caller) override;
    void navigateToViewController(const QString& className, bool hideBackButton, bool copyCommandRequestInfo) override;
    void navigateToViewController(const QString& className, bool hideBackButton, bool copyCommandRequestInfo,
                                  const QVariantMap& params) override;
    void moveToViewController(const QString& className, bool copyCommandRequestInfo) override;
    void navigateBackToViewController(const QString& className, bool animated) override;
    void showLanguageBasedMessage(const QString& titleKey, const QString& message, const QString& buttonTextKey,
                                  AlertViewDelegate* delegate) override;
    void showLanguageBasedAlert(const QString& titleKey, const QString& messageKey, const QString& buttonTextKey,
                                AlertViewDelegate* delegate) override;
    void showLanguageBasedActionSheet(const QString& titleKey, const QString& buttonTextKey,
                                      const QString& cancelButtonTextKey, ActionSheetDelegate* delegate,
                                      QWidget* showInView) override;
    void popCurrentViewController() override;
    CommandRequestInfo& getCommandRequestInfo() override;
    void updateFontsOnView(QWidget* view) override;
    double heightForRowOfTables() override;
    QFont retrieveFontForTableViewCell(int cellType, bool isTextLabel, bool isTransactionDetailInfo) override;
    const QVariantMap* getParams() const override { return m_params ? &*m_params : nullptr; }

    // A new screen of the class with a new router (the request copied with the flag, the parameters
    // handed over when given), or null when the ScreenTable yields none. The caller owns it.
    HalvoraViewController* prepareViewController(const QString& className, bool copyCommandRequestInfo,
                                                 const QVariantMap* params);

    void setCommandRequestInfo(const CommandRequestInfo& request) { m_commandRequestInfo = request; }
    void setParams(const QVariantMap& params) { m_params = params; }

    const ApplicationContext& app() const { return m_app; }
    UserBC& userBC();
    // The settings record's language at every call ("" when it cannot be read: Persian).
    QString language();
    // The scale of the record's font size (UserSettings::fontScale).
    double fontScale();

    // The right-hand back button's title in "fa_IR": the title of the screen below; without a
    // parameter dictionary a blank title gives way to the back text.
    static QString rightBackButtonTitle(const QString& previousTitle, bool withParams, const QString& backText);

    static Transition forwardTransition();
    static Transition backwardTransition();

    // Clears the PIN (the request's password) from the request of every router alive, but for a router
    // whose queued send has not run yet: the PIN does not outlive its request. The main menu calls it
    // each time the stack unwinds to it. A router whose send has run forgets its PIN at once.
    static void forgetPins();

private:
    void navigateForward(const QString& className, bool hideBackButton, bool copy, const QVariantMap* params);
    // The context's router; warns (naming what it was for) when the run has none.
    AppRouter* router(const QString& forWhat) const;

    const ApplicationContext& m_app;
    std::optional<CommandRequestInfo> m_commandRequestInfo;
    std::unique_ptr<UserBC> m_userBC;
    std::optional<QVariantMap> m_params;
    int m_queuedSends = 0;
};
