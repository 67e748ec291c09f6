#pragma once

#include "model/AccountInfo.h"
#include "platform/ui/AlertView.h"
#include "ui/cards/AccountEditorForm.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_AccountViewController.h"

// The account editor: renames a stored account on the device or starts the registration of a new
// number with the bank (AccountEditorForm). In sorbel, opened on a stored account, the number is
// read-only, so that a rename can never be taken for a new registration or the reverse.
class AccountViewController : public ServiceFormScreen, public AlertViewDelegate
{
    Q_OBJECT
public:
    explicit AccountViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    // sorbel: any stored account with the number; elsewhere one of the user's list.
    bool isExitsAccountNumber(const QString& number);
    bool isAccountTitleExists(const QString& title);
    // The first stored account with the typed number takes the typed title; false when the store did not take it.
    bool updateAccountInfo();

    TextField* accountTitleTextField() const { return ui.accountTitleTextField; }
    TextField* accountNumberTextField() const { return ui.accountNumberTextField; }
    QLabel* accountTitleLabel() const { return ui.accountTitleLabel; }
    QLabel* accountNumberLabel() const { return ui.accountNumberLabel; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    QList<AccountInfoPtr> storedWithNumber(const QString& number);

    Ui::AccountViewController ui{};
    bool m_closeOnDismiss = false;
};
