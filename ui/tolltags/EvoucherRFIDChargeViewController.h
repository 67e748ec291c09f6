#pragma once

#include "ui/tolltags/TollTagChargeScreen.h"
#include "ui_EvoucherRFIDChargeViewController.h"

// The charge (124) of a stored toll-tag serial, or of another one typed (13 digits), with an amount.
// No menu or screen opens it today; the router can make it by its class name.
class EvoucherRFIDChargeViewController : public TollTagChargeScreen
{
    Q_OBJECT
public:
    static constexpr int MaxSerialLength = 13;

    explicit EvoucherRFIDChargeViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* paytollSerialsCombo() const { return m_serialChoice.comboBox(); }
    const Ui::EvoucherRFIDChargeViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::EvoucherRFIDChargeViewController ui{};
    ComboBoxChoice m_serialChoice;
    QStringList m_paytollSerials; // the stored serials, then "another serial"
};
