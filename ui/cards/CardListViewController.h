#pragma once

#include "model/CardInfo.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui_CardListViewController.h"

// The user's cards: a tap copies the card into the request and opens its service menu; the add row
// and the edit item open the card editor; delete removes the card from the device at once. Every
// appearance clears the card fields of the request and reads the cards again.
class CardListViewController : public StoredItemListScreen
{
    Q_OBJECT
public:
    explicit CardListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewWillAppear(bool animated) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;

    const QList<CardInfoPtr>& cardInfoList() const { return m_cardInfoList; }
    void clearCardRequestInfo();
    void setCardRequestInfo(const CardInfoPtr& card);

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
    Ui::CardListViewController ui{};
    QList<CardInfoPtr> m_cardInfoList;
};
