#pragma once

#include "ui/transfers/PasswordChangeScreen.h"
#include "ui_ChangePasswordViewController.h"

// The card password form that no menu reaches: as the account password form, with the label of the old
// password, a minimum of four digits in every edition and the command left as it arrived.
class ChangePasswordViewController : public PasswordChangeScreen
{
    Q_OBJECT
public:
    explicit ChangePasswordViewController(const ApplicationContext& app, QObject* parent = nullptr)
        : PasswordChangeScreen(app, PasswordChangeForm::Kind::Password, parent)
    {
    }

protected:
    QWidget* loadView() override { return setUpPasswordForm(ui); }

private:
    Ui::ChangePasswordViewController ui{};
};
