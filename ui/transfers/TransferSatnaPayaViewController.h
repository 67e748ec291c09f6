#pragma once

#include "ui/transfers/TransferFormScreen.h"
#include "ui_TransferSatnaPayaViewController.h"

// The Satna and Paya form of welkarin and kestrin: from the chosen account to an IBAN, with the
// receiver's name and family name. A name refuses a text that reads as a number, typed or pasted.
class TransferSatnaPayaViewController : public TransferFormScreen
{
    Q_OBJECT
public:
    explicit TransferSatnaPayaViewController(const ApplicationContext& app, QObject* parent = nullptr);
    const Ui::TransferSatnaPayaViewController& form() const { return ui; }

    void viewDidLoad() override;
    TextField* nameTextField() const { return ui.NameTextField; }
    TextField* familyTextField() const { return ui.FamilyTextField; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    TransferForm::Kind kind() const override { return TransferForm::Kind::satnaPaya; }
    void readExtraFields(TransferForm::Input& input) override;
    void setUpExtraFields() override;

private:
    Ui::TransferSatnaPayaViewController ui{};
};
