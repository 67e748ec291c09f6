#pragma once

#include "ui/tolltags/TollTagChargeScreen.h"
#include "ui_EvoucherRFIDCardChargeViewController.h"

// The charge (124) of the chosen toll-tag serial from one of the user's stored cards that carries
// the toll service, with an amount. The card list is built once, when the screen loads. OK writes
// the charge with the card's number and opens the PIN step.
class EvoucherRFIDCardChargeViewController : public TollTagChargeScreen
{
    Q_OBJECT
public:
    explicit EvoucherRFIDCardChargeViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    // The stored cards with the toll service, as numbers in clear, in store order.
    QStringList getEtcInfoList();

    DwComboBox* paytollSerialsCombo() const { return m_cardChoice.comboBox(); }
    const QStringList& paytollSerials() const { return m_paytollSerials; }
    const Ui::EvoucherRFIDCardChargeViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::EvoucherRFIDCardChargeViewController ui{};
    ComboBoxChoice m_cardChoice;
    QStringList m_paytollSerials;
};
