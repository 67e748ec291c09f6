#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_GetShabaCodeViewController.h"

// Asks the bank for the IBAN of a typed account number and its kind (IbanLookupForm): the inquiry
// (98) goes straight to the confirm screen, without the PIN step.
class GetShabaCodeViewController : public ServiceFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit GetShabaCodeViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    // The kind is read at OK; a choice does nothing by itself.
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* accountTypeListCombo() const { return m_choice.comboBox(); }
    QStringList accountTypesList();
    TextField* accountNumberTextField() const { return ui.accountNumberTextField; }
    QLabel* accountTypeLabel() const { return ui.accountTypeLabel; }
    QLabel* accountNumberLabel() const { return ui.accountNumberLabel; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::GetShabaCodeViewController ui{};
    ComboBoxChoice m_choice;
    QStringList m_accountTypesList;
};
