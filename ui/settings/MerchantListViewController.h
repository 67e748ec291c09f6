#pragma once

#include "model/MerchantInfo.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui_MerchantListViewController.h"

// The merchant ids the user keeps for his own reference. A delete is saved at once.
class MerchantListViewController : public StoredItemListScreen
{
    Q_OBJECT
public:
    explicit MerchantListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    // Read and handed to the editor, never acted on.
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

private:
    Ui::MerchantListViewController ui{};
    QList<MerchantInfoPtr> m_merchantInfoList;
    QString m_isSentMode = QStringLiteral("no");
};
