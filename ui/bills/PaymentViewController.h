#pragma once

#include <QList>

#include <memory>
#include <optional>

#include "platform/ui/AlertView.h"
#include "platform/ui/TableView.h"
#include "ui/common/ListItemInfo.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_PaymentViewController.h"

class LogBC;

// The loan payment after a successful inquiry (111): what was asked and what the bank answered (read
// again from the request log), above the amount to pay, proposed from the reply and open to change.
// OK hands the payment (112) to the PIN step; cancel, once confirmed, returns to the service list.
class PaymentViewController : public ServiceFormScreen,
                              public TableViewDataSource,
                              public TableViewDelegate,
                              public AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    explicit PaymentViewController(const ApplicationContext& app, QObject* parent = nullptr);
    ~PaymentViewController() override;

    // The rows, built once on first use.
    const QList<ListItemInfo>& items();
    LogBC& logBC();

    void viewDidLoad() override;
    void okButtonTapped();
    void cancelButtonTapped();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    int numberOfSections(TableView* table) override;
    int numberOfRows(TableView* table, int section) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    double heightForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

    QString paymentId() const { return m_paymentId; }
    TableView* tableView() const { return ui.tableView; }
    TextField* loanAmountTextField() const { return ui.loanAmountTextField; }
    QLabel* loanAmountLabel() const { return ui.loanAmountLabel; }
    QPushButton* okButton() const { return ui.okButton; }
    QPushButton* cancelButton() const { return ui.cancelButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    void setUp() override;

private:
    void createResponseTable();

    Ui::PaymentViewController ui{};
    std::optional<QList<ListItemInfo>> m_items;
    std::unique_ptr<LogBC> m_logBC;
    QString m_paymentId;
    // The payee kind as the inquiry handed it over: OK rewrites the request's parameters, so it is read
    // once, with the payee number, and every OK sends the same.
    QString m_payeeKind;
};
