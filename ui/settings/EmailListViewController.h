#pragma once

#include "model/EmailInfo.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui_EmailListViewController.h"

// The stored e-mail addresses. From the settings menu it manages them; opened as the picker of a
// send command ("issendmode" "yes") a tap on an address completes the request and goes to the PIN
// step. A delete is saved at once.
class EmailListViewController : public StoredItemListScreen
{
    Q_OBJECT
public:
    explicit EmailListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    // The "issendmode" text as read ("no" for an empty one; null without a parameter dictionary).
    QString isSentMode() const { return m_isSentMode; }

    // The parameters of command 113 for the address: the address, "#", the request's card or account type.
    static QString sendToMailParameters(const QString& emailAddress, int cardAccountType);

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
    Ui::EmailListViewController ui{};
    QList<EmailInfoPtr> m_emailInfoList;
    QString m_isSentMode;
};
