#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/VoucherFormScreen.h"
#include "ui_KestrinDirectedEvocherViewController.h"

// The second step of a directed top-up in kestrin: the operator from a list and the amount typed.
// OK writes code "#" amount "#" number (no closing "#") and command 61, then opens the PIN step.
class KestrinDirectedEvocherViewController : public VoucherFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit KestrinDirectedEvocherViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* vendorList() const { return m_vendorChoice.comboBox(); }
    const Ui::KestrinDirectedEvocherViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::KestrinDirectedEvocherViewController ui{};
    ComboBoxChoice m_vendorChoice;
    QStringList m_vendors;
    QString m_number;
};
