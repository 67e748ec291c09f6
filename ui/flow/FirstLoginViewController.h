#pragma once

#include <memory>

#include "platform/ui/AlertView.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_FirstLoginViewController.h"

class KeyBC;
class SmsCenterPhoneBC;

// The first-run screen on which the user chooses the application password that every later start
// asks for. Saving it also gives the settings record its first-run values, binds the device in the
// key store (which from then on holds a key record, so the next start shows the login) and stores
// the edition's SMS-centre number when there is none. A failed save keeps the user here.
class FirstLoginViewController : public ServiceFormScreen, public AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxPasswordLength = 20;
    static constexpr int MinPasswordLength = 4;

    explicit FirstLoginViewController(const ApplicationContext& app, QObject* parent = nullptr);
    ~FirstLoginViewController() override;

    void viewDidLoad() override;

    void okButtonTapped();
    // Stores the password's digest and the first-run settings; false when a store fails.
    bool saveUser(const QString& password);
    // The edition's SMS-centre number by build type, when the store holds none; false when its save
    // failed.
    bool saveNumberInFirst();

    TextField* passwordTextField() const { return ui.passwordTextField; }
    TextField* passwordRepeatTextField() const { return ui.passwordRepeatTextField; }
    QPushButton* okButton() const { return ui.okButton; }

    KeyBC& keyBC();
    SmsCenterPhoneBC& smsCenterPhoneBC();

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    void setUp() override;
    bool scalesFonts() const override { return false; }

private:
    Ui::FirstLoginViewController ui{};
    std::unique_ptr<KeyBC> m_keyBC;
    std::unique_ptr<SmsCenterPhoneBC> m_smsCenterPhoneBC;
};
