#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/common/ServiceFormScreen.h"
#include "ui/transfers/PasswordChangeForm.h"

class TextField;

// The two password change forms' screen: current password, the new one and the new one again, each
// digits only on the number pad and at most twenty; OK hands the request (120) straight to the
// confirm screen (PasswordChangeForm).
class PasswordChangeScreen : public ServiceFormScreen
{
    Q_OBJECT
public:
    PasswordChangeScreen(const ApplicationContext& app, PasswordChangeForm::Kind kind, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* oldPasswordTextField() const { return m_fields.current; }
    TextField* currentPasswordTextField() const { return m_fields.newPassword; }
    TextField* repeatCurrentPasswordTextField() const { return m_fields.repeated; }
    QLabel* oldPasswordLebel() const { return m_fields.currentLabel; }
    QPushButton* okButton() const { return m_fields.okButton; }

protected:
    struct Fields {
        QLabel* currentLabel = nullptr;
        QLabel* newLabel = nullptr;
        QLabel* repeatLabel = nullptr;
        TextField* current = nullptr;
        TextField* newPassword = nullptr; // holds the new password
        TextField* repeated = nullptr;
        QPushButton* okButton = nullptr;
        QLabel* okButtonLabel = nullptr;
    };
    template <class Form> QWidget* setUpPasswordForm(Form& form)
    {
        QWidget* built = setUpForm(form);
        m_fields = {form.oldPasswordLebel,
                    form.currentPasswordLebel,
                    form.repeatCurrentPasswordLebel,
                    form.oldPasswordTextField,
                    form.currentPasswordTextField,
                    form.repeatCurrentPasswordTextField,
                    form.okButton,
                    form.okButtonLabel};
        return built;
    }
    QString titleKey() const override;
    void setUp() override;

private:
    PasswordChangeForm::Kind m_kind;
    Fields m_fields;
};
