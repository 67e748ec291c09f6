#pragma once

#include "ui/common/ChoiceButtonsScreen.h"
#include "ui_ChoosePaymentTypeViewController.h"

// Whether the loan is paid to an account or to a card of the bank: the choice sets the request's
// payment type (12 or 8) and opens the payee list of that kind.
class ChoosePaymentTypeViewController : public ChoiceButtonsScreen
{
    Q_OBJECT
public:
    explicit ChoosePaymentTypeViewController(const ApplicationContext& app, QObject* parent = nullptr);

    QPushButton* choosePaymentTypeAccountButton() const { return ui.firstButton; }
    QPushButton* choosePaymentTypeCardButton() const { return ui.secondButton; }
    QLabel* choosePaymentTypeLabel() const { return ui.promptLabel; }
    QLabel* choosePaymentTypeAccountLabel() const { return ui.firstButtonLabel; }
    QLabel* choosePaymentTypeCardLabel() const { return ui.secondButtonLabel; }

protected:
    QWidget* loadView() override { return setUpChoices(ui); }
    QString titleKey() const override;
    QString promptKey() const override;
    Choice firstChoice() const override;
    Choice secondChoice() const override;

private:
    Ui::ChoosePaymentTypeViewController ui{};
};
