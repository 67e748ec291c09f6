/*
 * Checks the application password and opens the screen that fits the state of the installed key. A
 * tap on the button runs btnLoginTapped, which tests the length, then the digest, then reads the
 * key and settings records. Their answers go through routeFor, which picks a Route, and moveFor,
 * which turns it into a Move; both work from their arguments alone, and only btnLoginTapped
 * applies the result to the router. The widget pointers are filled in viewDidLoad and used by
 * setUp and the tap handler.
 */
#include "ui/flow/LoginViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/Configuration.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/flow/LoginKeys.h"
#include "util/Helper.h"

LoginViewController::LoginViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

// Defined here because the header only forward-declares KeyBC, and the unique_ptr needs the
// complete type to delete it.
LoginViewController::~LoginViewController() = default;

KeyBC& LoginViewController::keyBC()
{
    // Created on first use and kept, so the returned reference stays valid as long as the screen
    // does.
    if (!m_keyBC)
        m_keyBC = std::make_unique<KeyBC>(app());
    return *m_keyBC;
}

LoginViewController::Route LoginViewController::routeFor(bool activationPending, bool defaultKey, bool webService)
{
    // A pending activation wins over the other two arguments. Otherwise (false, true, true) gives
    // ActivationEntry, (false, true, false) gives KeyExchange, and a key that is not the default
    // gives MainMenu whatever the send type.
    if (activationPending)
        return Route::SendTypeChoice;
    if (defaultKey)
        return webService ? Route::ActivationEntry : Route::KeyExchange;
    return Route::MainMenu;
}

LoginViewController::Move LoginViewController::moveFor(Route route, std::optional<Edition> edition)
{
    // An empty optional compares unequal to any edition, so an unknown edition follows the
    // branches outside tarvin.
    const bool tarvin = edition == Edition::tarvin;
    Move move;
    switch (route) {
    case Route::SendTypeChoice:
        // A key that names no edition takes sorbel's screen.
        move.className = QLatin1String(traitsOr(edition, Edition::sorbel).sendTypeScreen);
        move.params = {{QLatin1String(NavigateParamKey::LoadAfterFirstLogin), QStringLiteral("YES")}};
        move.withParams = true;
        move.command = 9;
        move.setsCommand = true;
        break;
    case Route::ActivationEntry:
        // Outside tarvin the mobile number is asked again and command 9 follows; tarvin asks the key.
        move.className = QStringLiteral("GetMobileNumberViewController");
        move.params = {{QLatin1String(NavigateParamKey::ShowOnlyMobileNumber),
                        tarvin ? QStringLiteral("NO") : QStringLiteral("YES")}};
        move.withParams = true;
        move.command = 100;
        move.setsCommand = true;
        break;
    case Route::KeyExchange:
        move.className = tarvin ? QStringLiteral("GetNationalCodeInSMSTypeViewController")
                                : QStringLiteral("ConfirmSendViewController");
        // withParams stays false on this route, so btnLoginTapped navigates without passing
        // parameters.
        move.command = 100;
        move.setsCommand = true;
        break;
    case Route::MainMenu:
        move.className = QStringLiteral("CommandListViewController");
        // Nothing sets a command here, so the router's request is left as it was; newStack alone
        // selects the call that opens the menu.
        move.newStack = true;
        break;
    }
    return move;
}

bool LoginViewController::constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    // Every byte is looked at, whatever the first difference, so the time tells nothing of the digest.
    const qsizetype length = qMax(a.size(), b.size());
    // The shorter array is read below as if padded with zero bytes, so unequal lengths must
    // already count as a difference. Without this start value "A" would equal "A" followed by a
    // zero byte.
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a.at(i) : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b.at(i) : 0);
        // OR only adds bits, so a mismatch is never cancelled by later equal bytes: 0x41 ^ 0x42
        // gives 3, and the result stays non-zero to the end.
        difference |= static_cast<unsigned>(x ^ y);
    }
    return difference == 0;
}

void LoginViewController::viewDidLoad()
{
    // The pointers are copied before the base class's viewDidLoad, so whatever that runs already
    // finds them set.
    m_bankMessageLabel = ui.bankMessageLabel;
    m_passwordLebel = ui.passwordLebel;
    m_passwordTextField = ui.passwordTextField;
    m_okButton = ui.okButton;
    m_okButtonLabel = ui.okButtonLabel;
    m_logoImageView = ui.logoImageView;
    ServiceFormScreen::viewDidLoad();

    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { btnLoginTapped(); });
    if (m_passwordTextField) {
        limitLength(m_passwordTextField, MaxPasswordLength);
        m_passwordTextField->setSecureTextEntry(true);
        m_passwordTextField->setKeyboardType(TextField::KeyboardType::NumberPad);
        // Ending the edit only moves the focus; the login itself hangs on the button's click. With
        // this as the context object, the connection ends when the screen is destroyed.
        connect(m_passwordTextField, &TextField::editingDidEnd, this, [this]() {
            if (m_okButton)
                m_okButton->setFocus();
        });
    }
}

void LoginViewController::setUp()
{
    if (m_passwordTextField)
        m_passwordTextField->setFocus();
    if (m_passwordLebel)
        m_passwordLebel->setText(uiText(QLatin1String(LoginKeys::TXT_LOGIN_PASS)));
    if (m_bankMessageLabel)
        m_bankMessageLabel->setText(uiText(FlowKeys::welcomeKey(edition().editionKind())));
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(LoginKeys::BTN_LOGIN)));
    ScreenLook::alignForLanguage(m_passwordLebel, isPersian());
    if (m_logoImageView) {
        m_logoImageView->setPixmap(ScreenLook::image(Configuration::getLoginLogoForBank(edition())));
        m_logoImageView->setAlignment(Qt::AlignCenter);
    }
    // The kestrin edition's passwords may hold letters.
    if (!edition().is(Edition::kestrin))
        UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_passwordTextField);
}

bool LoginViewController::validateUser(const QString& password)
{
    UserInfoPtr user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "error is"
                             << "the settings record cannot be read";
        return false;
    }
    // The digests are compared as text, so the stored one must use the same letter case as
    // byteToHex: "a1" and "A1" would not match.
    const QByteArray typed = Helper::byteToHex(Helper::md5ByteWithStringInput(password)).toLatin1();
    return constantTimeEquals(typed, user->pass().toLatin1());
}

bool LoginViewController::isDefultKey()
{
    // The last record counts as the current one, here and in isDefaultActivationKey, so both
    // depend on the order keyInfoList returns. The empty test comes first because last() may not
    // be called on an empty list.
    const QList<KeyInfoPtr> records = keyBC().keyInfoList();
    if (records.isEmpty() || !records.last()) {
        qWarning().noquote() << "error is"
                             << "no key record";
        return false;
    }
    // The built-in key exactly as the key store writes its default record for this build's cipher.
    const QString builtIn = HlvInfo::GetEncriptionType(edition()) == aesType ? keyBC().defaultAesKeyText()
                                                                             : keyBC().defaultTripleDesKeyHex();
    return records.last()->encKey() == builtIn;
}

bool LoginViewController::isGPRSSelected()
{
    UserInfoPtr user = userBC().getUserInfo();
    // A missing record gives false, and so does any send type other than exactly this text.
    return user && user->sendType() == QLatin1String("webService");
}

bool LoginViewController::isDefaultActivationKey()
{
    const QList<KeyInfoPtr> records = keyBC().keyInfoList();
    return !records.isEmpty() && records.last() && records.last()->actKey();
}

void LoginViewController::btnLoginTapped()
{
    // Without a field the password is empty and stops at the length test: 3 characters are refused
    // there, 4 go on to the digest.
    const QString password = m_passwordTextField ? m_passwordTextField->text() : QString();
    if (password.size() < MinPasswordLength) {
        showInputError(QLatin1String(FlowKeys::MSG_PASSWORD_LENTGH_INVALIDE), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    if (!validateUser(password)) {
        showInputError(QLatin1String(LoginKeys::MSG_LOGIN_UNSUCESS), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    const bool pending = isDefaultActivationKey();
    // The default key is looked up only when no activation is pending, since routeFor ignores it
    // otherwise.
    const bool defaultKey = !pending && isDefultKey();
    // For example, tarvin with the default key and the web service gives ActivationEntry, hence
    // GetMobileNumberViewController with ShowOnlyMobileNumber "NO" and command 100.
    const Move move = moveFor(routeFor(pending, defaultKey, isGPRSSelected()), edition().editionKind());
    if (move.setsCommand) {
        // This is a reference to the router's own request, so type and command are in place before
        // the navigation below starts.
        CommandRequestInfo& request = router->getCommandRequestInfo();
        request.setType(RequestType::generalMode);
        request.setCommand(move.command);
    }
    if (move.newStack)
        router->moveToViewController(move.className, false);
    else if (move.withParams)
        router->navigateToViewController(move.className, false, true, move.params);
    else
        router->navigateToViewController(move.className, false, true);
}
