#pragma once

#include "ui/transfers/PasswordChangeScreen.h"
#include "ui_ChangeAccountPasswordViewController.h"

// Changes an account's bank password: the current one, the new one twice (at least the edition's minimum
// length); the request (120) goes straight to the confirm screen.
class ChangeAccountPasswordViewController : public PasswordChangeScreen
{
    Q_OBJECT
public:
    explicit ChangeAccountPasswordViewController(const ApplicationContext& app, QObject* parent = nullptr)
        : PasswordChangeScreen(app, PasswordChangeForm::Kind::AccountPassword, parent)
    {
    }

protected:
    QWidget* loadView() override { return setUpPasswordForm(ui); }

private:
    Ui::ChangeAccountPasswordViewController ui{};
};
