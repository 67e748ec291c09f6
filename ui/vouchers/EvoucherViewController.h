#pragma once

#include <QHash>

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/VoucherFormScreen.h"
#include "ui_EvoucherViewController.h"

// Buys one mobile top-up e-voucher (121): an operator and one of that operator's fixed amounts.
// Choosing an operator, the load-time choice of the first one included, fills the amount box with
// the operator's amounts and chooses the first, so OK without any choice buys the first amount of
// the first operator. OK writes the request and opens the PIN step.
class EvoucherViewController : public VoucherFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit EvoucherViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* vendorList() const { return m_vendorChoice.comboBox(); }
    DwComboBox* chargeAmountList() const { return m_amountChoice.comboBox(); }
    const Ui::EvoucherViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    QStringList amountList(const QString& key);

    Ui::EvoucherViewController ui{};
    ComboBoxChoice m_vendorChoice;
    ComboBoxChoice m_amountChoice;
    QStringList m_vendors;
    QHash<QString, QStringList> m_amountLists; // read once each, on first use
};
