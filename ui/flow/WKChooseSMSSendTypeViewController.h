#pragma once

#include <QStringList>

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_WKChooseSMSSendTypeViewController.h"

class QLabel;
class QPushButton;

// The send type with the bank's SMS-centre numbers: with SMS the user picks the active number (at
// once, without OK) and, outside the first run, may ask the bank for its current numbers (107).
// The number made active is always the one the number box shows.
class WKChooseSMSSendTypeViewController : public ServiceFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit WKChooseSMSSendTypeViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::WKChooseSMSSendTypeViewController& form() const { return ui; }

    void viewDidLoad() override;
    void okButtonTapped();
    void updatePhoneTapped();
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;

    bool loadAfterFirstLogin() const { return m_loadAfterFirstLogin; }
    const QStringList& telnumbers() const { return m_telnumbers; }
    DwComboBox* smsTypeListComboBox() const { return m_smsTypeList.comboBox(); }
    DwComboBox* telNumberListComboBox() const { return m_telNumberList.comboBox(); }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* updatePhoneButton() const { return m_updatePhoneButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::WKChooseSMSSendTypeViewController ui{};
    void showNumberChoice(bool sms);
    // Makes the number at the index the only active one.
    void setIsActive(qint32 index);

    QLabel* m_smsTypeLabel = nullptr;
    QLabel* m_telBankLabel = nullptr;
    QLabel* m_updatePhoneLabel = nullptr;
    QPushButton* m_updatePhoneButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    ComboBoxChoice m_smsTypeList;
    ComboBoxChoice m_telNumberList;
    QStringList m_telnumbers;
    // Whether the number box shows a number (it shows "- SELECT -" until one is chosen).
    bool m_numberShown = false;
    bool m_loadAfterFirstLogin = false;
};
