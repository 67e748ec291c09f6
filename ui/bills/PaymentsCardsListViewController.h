#pragma once

#include "model/AccountInfo.h"
#include "model/CardInfo.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui_PaymentsCardsListViewController.h"

// The kept payees of the request's payment kind (cards for payment type 8, else accounts) under an
// add row that opens the typed payee. A tap on a payee writes it into the request and goes to the
// confirm screen (the inquiry, 111). The long-press menu only deletes.
class PaymentsCardsListViewController : public StoredItemListScreen
{
    Q_OBJECT
public:
    explicit PaymentsCardsListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    bool secondMenuVisible() override { return false; }

    const QList<CardInfoPtr>& cardInfoList() const { return m_cardInfoList; }
    const QList<AccountInfoPtr>& accountInfoList() const { return m_accountInfoList; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    int loadRecords() override;
    QString recordTitle(int position) override;
    RowTexts rowTexts() const override;
    void openEditor() override;
    void openRecord(int position) override;
    void editRecord(int position) override { Q_UNUSED(position); }
    bool deleteRecord(int position) override;

private:
    bool payeeCards();

    Ui::PaymentsCardsListViewController ui{};
    QList<CardInfoPtr> m_cardInfoList;
    QList<AccountInfoPtr> m_accountInfoList;
};
