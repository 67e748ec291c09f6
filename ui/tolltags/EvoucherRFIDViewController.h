#pragma once

#include "ui/tolltags/TollTagChargeScreen.h"
#include "ui_EvoucherRFIDViewController.h"

// The toll-tag screen of a card's service menu: a typed 13-digit serial, the service (charge or
// balance) and, for a charge, an amount. OK writes the charge (124) or the balance request (125)
// and opens the PIN step. The amount checks come before the serial check.
class EvoucherRFIDViewController : public TollTagChargeScreen
{
    Q_OBJECT
public:
    static constexpr int MaxSerialLength = 13;

    explicit EvoucherRFIDViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* chargeServiceList() const { return m_serviceChoice.comboBox(); }
    const Ui::EvoucherRFIDViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::EvoucherRFIDViewController ui{};
    ComboBoxChoice m_serviceChoice;
    QStringList m_chargeServices;
};
