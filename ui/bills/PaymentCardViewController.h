#pragma once

#include "platform/ui/AlertView.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_PaymentCardViewController.h"

// A payee typed by its number. In the sorbel edition an account number, sent as it stands; in the
// others a card (payment type 8) or an account number that must not be empty, and the user is asked
// whether to keep it as a payee before the inquiry (111) goes to the confirm screen.
class PaymentCardViewController : public ServiceFormScreen, public AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 16;

    explicit PaymentCardViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    TextField* cardNumberTextField() const { return ui.cardNumberTextField; }
    QLabel* cardNumberLabel() const { return ui.cardNumberLabel; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    bool payeeCard();
    // The typed payee written into the request, then the confirm screen.
    void handOver();

    Ui::PaymentCardViewController ui{};
};
