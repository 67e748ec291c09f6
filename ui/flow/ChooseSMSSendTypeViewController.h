#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_ChooseSMSSendTypeViewController.h"

class QLabel;
class QPushButton;
class TextField;

// The send type (SMS or the web service) and the web-service address. In the first run OK goes on
// to the activation of the chosen send type; opened from the settings OK stores and closes. A port
// typed beside the address is kept with it as "address:port" (the sorbel edition has a host name
// and no port field).
class ChooseSMSSendTypeViewController : public ServiceFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxIpLength = 15;
    static constexpr int MaxPortLength = 4;

    struct Address {
        QString ip;
        QString port;
    };
    // The fields of a stored address: split at the first ":"; without one the scheme's port.
    static Address splitUrl(const QString& url, const QString& urlScheme);
    // The address to store from the fields: "address:port" when a port is given and the edition
    // has a port field, else the address alone.
    static QString composeUrl(const QString& ip, const QString& port, bool withPortField);
    // First-run mode unless the parameters are missing or say "NO" or "".
    static bool firstRunMode(const QVariantMap* params);
    // Where the first run goes once a send type is saved (both send-type screens): back when not in the
    // first run; to the mobile number for the web service; else to the national code where the edition
    // asks it first, or to the confirmation of the activation request.
    static void continueAfterSendType(NavigateDelegate* router, bool webService, bool nationalCodeFirst, bool firstRun);

    explicit ChooseSMSSendTypeViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::ChooseSMSSendTypeViewController& form() const { return ui; }

    void viewDidLoad() override;
    void okButtonTapped();
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;

    bool loadAfterFirstLogin() const { return m_loadAfterFirstLogin; }
    DwComboBox* smsTypeList() const { return m_smsTypeList.comboBox(); }
    TextField* ipAddressTextField() const { return m_ipAddressTextField; }
    TextField* portNumberTextField() const { return m_portNumberTextField; }
    QPushButton* okButton() const { return m_okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::ChooseSMSSendTypeViewController ui{};
    bool isSorbel();

    QLabel* m_smsTypeLabel = nullptr;
    QLabel* m_ipAddressLabel = nullptr;
    QLabel* m_portNumberLabel = nullptr;
    TextField* m_ipAddressTextField = nullptr;
    TextField* m_portNumberTextField = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    ComboBoxChoice m_smsTypeList;
    bool m_loadAfterFirstLogin = false;
};
