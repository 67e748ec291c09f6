#pragma once

#include "model/AccountInfo.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui_AccountListViewController.h"

// The user's accounts (in sorbel every stored account, elsewhere those of the user's list): a tap
// copies the account into the request and opens its service menu; the add row and the edit item open
// the account editor; delete removes the account from the device at once. In welkarin, once accounts
// exist, a last row opens the account-password change for the first account.
class AccountListViewController : public StoredItemListScreen
{
    Q_OBJECT
public:
    explicit AccountListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    int numberOfSections(TableView* table) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;
    double heightForRow(TableView* table, const IndexPath& indexPath) override;

    const QList<AccountInfoPtr>& accountInfoList() const { return m_accountInfoList; }
    // welkarin: the number of sections when accounts exist (the last one the password row), else 0.
    int wkMaxRow() const { return m_wkMaxRow; }
    void setAccountRequestInfo(const AccountInfoPtr& account);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    int loadRecords() override;
    QString recordTitle(int position) override;
    RowTexts rowTexts() const override;
    void openEditor() override;
    void openRecord(int position) override;
    void editRecord(int position) override;
    bool deleteRecord(int position) override;

private:
    // Copies the record at the position into the request and opens the screen.
    void openWithRecord(int position, const char* screen);
    bool isPasswordRow(int section) const { return m_wkMaxRow > 0 && section == m_wkMaxRow - 1; }

    Ui::AccountListViewController ui{};
    QList<AccountInfoPtr> m_accountInfoList;
    int m_wkMaxRow = 0;
};
