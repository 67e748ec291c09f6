#pragma once

#include "ui/common/ServiceFormScreen.h"
#include "ui_PurchaseViewController.h"

// A purchase at a merchant with the chosen card: the merchant's identifier and the amount go to the
// confirm screen as the bank's purchase inquiry (109), without the PIN step.
class PurchaseViewController : public ServiceFormScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    explicit PurchaseViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* merchantIdTextField() const { return ui.merchantIdTextField; }
    TextField* amountTextField() const { return ui.amountTextField; }
    QLabel* merchantIdLabel() const { return ui.merchantIdLabel; }
    QLabel* amountLabel() const { return ui.amountLabel; }
    QLabel* okButtonLabel() const { return ui.okButtonLabel; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::PurchaseViewController ui{};
};
