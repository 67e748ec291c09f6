#pragma once

#include "ui/transfers/TransferFormScreen.h"
#include "ui_TransferMoneyViewController.h"

// The plain transfer form: from the chosen card or account to a card, an account or an IBAN. The
// menu set the command (106, or 102 for sorbel's Paya) and the destination type; the form writes
// destination, amount and destination type and hands the request on.
class TransferMoneyViewController : public TransferFormScreen
{
    Q_OBJECT
public:
    explicit TransferMoneyViewController(const ApplicationContext& app, QObject* parent = nullptr);
    const Ui::TransferMoneyViewController& form() const { return ui; }

    void viewDidLoad() override;

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    TransferForm::Kind kind() const override { return TransferForm::Kind::plain; }

private:
    Ui::TransferMoneyViewController ui{};
};
