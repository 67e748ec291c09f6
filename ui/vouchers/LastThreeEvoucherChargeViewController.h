#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/VoucherFormScreen.h"
#include "ui_LastThreeEvoucherChargeViewController.h"

// Asks for the last three e-vouchers bought for one operator (99). The operator box is read at OK,
// which writes the operator's code and opens the PIN step.
class LastThreeEvoucherChargeViewController : public VoucherFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit LastThreeEvoucherChargeViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* vendorList() const { return m_vendorChoice.comboBox(); }
    const Ui::LastThreeEvoucherChargeViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::LastThreeEvoucherChargeViewController ui{};
    ComboBoxChoice m_vendorChoice;
    QStringList m_vendors;
};
