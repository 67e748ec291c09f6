#pragma once

#include "platform/ui/AlertView.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_ProgramChangePasswordViewController.h"

// Replaces the application password: the old one must match the stored digest, the new one has at
// least four characters and is typed twice. The stored form stays the one the login compares (the
// upper-case hex MD5 of the text). A save the store did not take is reported as an error, and the
// old password stays the valid one.
class ProgramChangePasswordViewController : public ServiceFormScreen, public AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxPasswordLength = 20;
    static constexpr int MinPasswordLength = 4;

    explicit ProgramChangePasswordViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    // The old-password field's stored form equals the settings record's (false when it cannot be read).
    bool isvalidateUser();
    // Stores the new password's digest; false when the store did not take it.
    bool updateUserInfo();

    TextField* oldPasswordTextField() const { return ui.oldPasswordTextField; }
    TextField* currentPasswordTextField() const { return ui.currentPasswordTextField; }
    TextField* repeatCurrentPasswordTextField() const { return ui.repeatCurrentPasswordTextField; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::ProgramChangePasswordViewController ui{};
};
