#pragma once

#include <QVariantMap>

#include <memory>
#include <optional>

#include "edition/Edition.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_LoginViewController.h"

class KeyBC;
class QLabel;
class QPushButton;
class TextField;

// The first screen of every start once a key record exists: the application password, then the
// activation step that is still open (send type, mobile number or activation key, key exchange) or,
// once the bank's keys are installed, the main menu as the root of a new stack. Wrong passwords can
// be tried again as often as the user likes.
class LoginViewController : public ServiceFormScreen
{
    Q_OBJECT
public:
    static constexpr int MaxPasswordLength = 20;
    static constexpr int MinPasswordLength = 4;

    // Where an accepted login leads.
    enum class Route {
        SendTypeChoice = 1,  // the activation is pending: choose the send type again
        ActivationEntry = 2, // default key, web service: mobile number (or activation key in tarvin)
        KeyExchange = 3,     // default key, SMS: confirm the key exchange (national code first in tarvin)
        MainMenu = 4,        // the bank's keys are installed
    };
    static Route routeFor(bool activationPending, bool defaultKey, bool webService);

    // The move of a route in an edition: the screen, its parameters, whether the request gets
    // command and type 4 first, and whether the screen becomes the root of a new stack.
    struct Move {
        QString className;
        QVariantMap params;
        bool withParams = false;
        quint8 command = 0;
        bool setsCommand = false;
        bool newStack = false;
    };
    static Move moveFor(Route route, std::optional<Edition> edition);

    // Equal texts, compared in time that depends on their lengths only, never on where they differ.
    static bool constantTimeEquals(const QByteArray& a, const QByteArray& b);

    explicit LoginViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::LoginViewController& form() const { return ui; }
    ~LoginViewController() override;

    void viewDidLoad() override;

    void btnLoginTapped();
    // The typed password's upper-case hex MD5 digest equals the stored one.
    bool validateUser(const QString& password);
    // The last key record still holds the edition's built-in key.
    bool isDefultKey();
    // The settings record's send type is the web service.
    bool isGPRSSelected();
    // The current key record's activation-pending flag.
    bool isDefaultActivationKey();

    TextField* passwordTextField() const { return m_passwordTextField; }
    QPushButton* okButton() const { return m_okButton; }

    KeyBC& keyBC();

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    void setUp() override;

private:
    Ui::LoginViewController ui{};
    QLabel* m_bankMessageLabel = nullptr;
    QLabel* m_passwordLebel = nullptr;
    TextField* m_passwordTextField = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    QLabel* m_logoImageView = nullptr;
    std::unique_ptr<KeyBC> m_keyBC;
};
