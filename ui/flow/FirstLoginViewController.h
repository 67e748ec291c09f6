#pragma once

#include <memory>

#include "platform/ui/AlertView.h"
#include "ui/flow/ServiceFormScreen.h"

class KeyBC;
class QLabel;
class QPushButton;
class QTextEdit;
class SmsCenterPhoneBC;
class TextField;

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

    explicit FirstLoginViewController(QObject* parent = nullptr);
    ~FirstLoginViewController() override;

    void viewDidLoad() override;

    void okButtonTapped();
    // Stores the password's digest and the first-run settings; false when a store fails.
    bool saveUser(const QString& password);
    // The edition's SMS-centre number by build type, when the store holds none; false when its save
    // failed.
    bool saveNumberInFirst();

    TextField* passwordTextField() const { return m_passwordTextField; }
    TextField* passwordRepeatTextField() const { return m_passwordRepeatTextField; }
    QPushButton* okButton() const { return m_okButton; }

    KeyBC& keyBC();
    SmsCenterPhoneBC& smsCenterPhoneBC();

protected:
    void setUp() override;
    bool scalesFonts() const override { return false; }

private:
    QLabel* m_passwordLabel = nullptr;
    QLabel* m_passwordRepeatLabel = nullptr;
    QLabel* m_bankMessageLabel = nullptr;
    TextField* m_passwordTextField = nullptr;
    TextField* m_passwordRepeatTextField = nullptr;
    QTextEdit* m_textView = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonTitleLabel = nullptr;
    QLabel* m_logoImageView = nullptr;
    std::unique_ptr<KeyBC> m_keyBC;
    std::unique_ptr<SmsCenterPhoneBC> m_smsCenterPhoneBC;
};
