#pragma once

#include "model/FaxInfo.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui_FaxListViewController.h"

// The stored fax numbers, kept from the settings menu: every tap opens the editor. A delete is
// saved at once.
class FaxListViewController : public StoredItemListScreen
{
    Q_OBJECT
public:
    explicit FaxListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    // The "issendmode" text as read ("no" for an empty one; null without a parameter dictionary).
    QString isSentMode() const { return m_isSentMode; }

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

    FaxInfoPtr record(int position) const { return m_faxInfoList.value(position); }

private:
    Ui::FaxListViewController ui{};
    QList<FaxInfoPtr> m_faxInfoList;
    QString m_isSentMode;
};
