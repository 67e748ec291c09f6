#pragma once

#include "model/EtcInfo.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui_EvoucherRFIDSerialListViewController.h"

// The stored toll-tag serials (stored only by the replies to toll-tag commands). A tap on a serial
// opens the toll-tag services for it; the add row and the edit menu open the serial entry; delete
// removes the serial at once. The list is read again on every appearance.
class EvoucherRFIDSerialListViewController : public StoredItemListScreen
{
    Q_OBJECT
public:
    explicit EvoucherRFIDSerialListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    // The serial into the request: `etcSerial` and the parameters alone.
    void setAccountRequestInfo(const EtcInfoPtr& record);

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
    Ui::EvoucherRFIDSerialListViewController ui{};
    QList<EtcInfoPtr> m_etcInfoList;
};
