#pragma once

#include <QHash>

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/VoucherFormScreen.h"
#include "ui_TarvinDirectedEvocherViewController.h"

// The second step of a directed top-up outside kestrin: the operator and one of its fixed amounts.
// OK writes code "#" amount "#" number "#" (the number the first step handed over) and command 61,
// then opens the PIN step. Coming back and tapping OK again builds the parameters afresh.
class TarvinDirectedEvocherViewController : public VoucherFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit TarvinDirectedEvocherViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* vendorList() const { return m_vendorChoice.comboBox(); }
    DwComboBox* chargeAmountList() const { return m_amountChoice.comboBox(); }
    const Ui::TarvinDirectedEvocherViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::TarvinDirectedEvocherViewController ui{};
    ComboBoxChoice m_vendorChoice;
    ComboBoxChoice m_amountChoice;
    QStringList m_vendors;
    QHash<QString, QStringList> m_amountLists;
    QString m_number; // as the first step handed it over
};
