#pragma once

#include <QVariantMap>

#include <memory>

#include "ui/common/ServiceFormScreen.h"
#include "ui_GetMobileNumberViewController.h"

class KeyBC;
class QLabel;
class QPushButton;
class TextField;

// The activation form in two modes. Mobile-only: the user's mobile number, kept in the key record
// and sent with command 9 so that the bank issues an activation key. Activation-key mode: the key
// the bank issued (and in tarvin the national code) beside the stored mobile number, sent with
// command 100. Both hand the request to the confirm screen.
class GetMobileNumberViewController : public ServiceFormScreen
{
    Q_OBJECT
public:
    static constexpr int MobileNumberLength = 12;
    static constexpr int ActivationKeyLength = 7;
    static constexpr int NationalCodeLength = 10;
    // How far the OK button moves up in mobile-only mode, into the place of the hidden fields.
    static constexpr int MobileOnlyOkShift = 160;

    // Activation-key mode when the parameters say "ShowOnlyMobileNumber" "NO" or ""; any other value,
    // no such key or no parameters at all give mobile-only mode.
    static bool activationKeyMode(const QVariantMap* params);
    // The first failing check's message key, or "" when the form may be sent.
    static QString checkFields(bool activationKeyMode, bool tarvin, const QString& mobileNumber,
                               const QString& activationKey, const QString& nationalCode);
    // Command 100's parameters: mobile number, national code and key joined by "#".
    static QString keyExchangeParameters(const QString& mobileNumber, const QString& nationalCode,
                                         const QString& activationKey);

    explicit GetMobileNumberViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::GetMobileNumberViewController& form() const { return ui; }
    ~GetMobileNumberViewController() override;

    void viewDidLoad() override;
    void okButtonTapped();
    bool pin() const { return m_pin; }

    TextField* mobileNumberTextField() const { return m_mobileNumberTextField; }
    TextField* activationKeyTextField() const { return m_activationKeyTextField; }
    TextField* nationalCodeTextField() const { return m_nationalCodeTextField; }
    QPushButton* okButton() const { return m_okButton; }

    KeyBC& keyBC();

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    void setUp() override;

private:
    Ui::GetMobileNumberViewController ui{};
    bool isTarvin();
    bool checkValidation();
    QString getRequestParameters();
    // False, with the record in memory put back, when the store refused the save.
    bool saveNationalCode();
    bool saveMobileNumber();

    QLabel* m_mobileNumberLabel = nullptr;
    QLabel* m_activationKeyLabel = nullptr;
    QLabel* m_nationalCodeLabel = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    TextField* m_mobileNumberTextField = nullptr;
    TextField* m_activationKeyTextField = nullptr;
    TextField* m_nationalCodeTextField = nullptr;
    QPushButton* m_okButton = nullptr;
    bool m_pin = false;
    std::unique_ptr<KeyBC> m_keyBC;
};
