#pragma once

#include <QStringList>

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_BankNumberViewController.h"

// The settings screen on which the user picks the active SMS-centre number from a drop-down list.
// A choice is stored at once (SmsCenterActivation); OK only closes the screen.
class BankNumberViewController : public ServiceFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit BankNumberViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* phoneNumberList() const { return m_choice.comboBox(); }
    QStringList phoneNumbers() const { return m_phoneNumbers; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    ComboBoxChoice m_choice;
    QStringList m_phoneNumbers;
    Ui::BankNumberViewController ui{};
};
