#pragma once

#include "ui/transfers/TransferFormScreen.h"
#include "ui_TarvinTransferSatnaPayaViewController.h"

// The Satna and Paya form of tarvin (and the Satna form elsewhere outside welkarin and kestrin): to
// an IBAN, with the receiver's name and family name, the destination bank's name and a description.
class TarvinTransferSatnaPayaViewController : public TransferFormScreen
{
    Q_OBJECT
public:
    explicit TarvinTransferSatnaPayaViewController(const ApplicationContext& app, QObject* parent = nullptr);
    const Ui::TarvinTransferSatnaPayaViewController& form() const { return ui; }

    void viewDidLoad() override;

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    TransferForm::Kind kind() const override { return TransferForm::Kind::tarvinSatnaPaya; }
    void readExtraFields(TransferForm::Input& input) override;
    void setUpExtraFields() override;

private:
    Ui::TarvinTransferSatnaPayaViewController ui{};
};
