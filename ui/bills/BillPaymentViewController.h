#pragma once

#include "ui/common/ServiceFormScreen.h"
#include "ui_BillPaymentViewController.h"

// The bill payment form: the bill identifier and the payment identifier printed on the bill, checked
// (BillPaymentForm) and written into the request, which goes to the confirm screen (the bank's
// inquiry, 122) or to the PIN step (103). Opened from the barcode reader, it fills both fields from
// the request on every appearance. It sends nothing itself.
class BillPaymentViewController : public ServiceFormScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    explicit BillPaymentViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    // Opened from the barcode reader (the parameter "UseBarcode" is "Yes" or "").
    bool payViaBarcode() const { return m_payViaBarcode; }

    TextField* billCodeTextField() const { return ui.billCodeTextField; }
    TextField* paymentTextField() const { return ui.paymentTextField; }
    QLabel* billCodeLabel() const { return ui.billCodeLabel; }
    QLabel* paymentLabel() const { return ui.paymentLabel; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::BillPaymentViewController ui{};
    bool m_payViaBarcode = false;
};
