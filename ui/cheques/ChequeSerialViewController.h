#pragma once

#include "ui/common/VoucherFormScreen.h"
#include "ui_ChequeSerialViewController.h"

// One form for the cheque operations that name a single cheque: status (92), block (94) and amount
// confirmation (96). Serial and series are digits (at most 20); the amount is typed grouped and
// shown only for 96; sorbel has no series, and its serial row takes the series row's place.
class ChequeSerialViewController : public VoucherFormScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    explicit ChequeSerialViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    const Ui::ChequeSerialViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    void setUp() override;

private:
    quint8 command() const;

    Ui::ChequeSerialViewController ui{};
};
