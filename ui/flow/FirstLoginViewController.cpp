#include "ui/flow/FirstLoginViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "HalvoraBuildConfig.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "ui/flow/FlowKeys.h"
#include "ui/flow/NavigateParamKey.h"
#include "ui/flow/ScreenLook.h"
#include "ui/flow/UITextFieldGrouped.h"
#include "util/Helper.h"

namespace
{

QString logoForEdition(const QString& edition)
{
    if (edition == QLatin1String("kestrin"))
        return QStringLiteral("kestrin57.png");
    if (edition == QLatin1String("tarvin"))
        return QStringLiteral("57.png");
    if (edition == QLatin1String("welkarin"))
        return QStringLiteral("wkbank57white.png");
    return QStringLiteral("mabout_sorbel.png");
}

} // namespace

FirstLoginViewController::FirstLoginViewController(QObject* parent) : ServiceFormScreen(parent) {}

FirstLoginViewController::~FirstLoginViewController() = default;

KeyBC& FirstLoginViewController::keyBC()
{
    if (!m_keyBC)
        m_keyBC = std::make_unique<KeyBC>();
    return *m_keyBC;
}

SmsCenterPhoneBC& FirstLoginViewController::smsCenterPhoneBC()
{
    if (!m_smsCenterPhoneBC)
        m_smsCenterPhoneBC = std::make_unique<SmsCenterPhoneBC>();
    return *m_smsCenterPhoneBC;
}

void FirstLoginViewController::viewDidLoad()
{
    if (!saveNumberInFirst())
        qWarning().noquote() << "the SMS-centre number could not be saved"
                             << "viewDidLoad";
    m_passwordLabel = findView<QLabel>(QStringLiteral("passwordLabel"));
    m_passwordRepeatLabel = findView<QLabel>(QStringLiteral("passwordRepeatLabel"));
    m_bankMessageLabel = findView<QLabel>(QStringLiteral("bankMessageLabel"));
    m_passwordTextField = findView<TextField>(QStringLiteral("passwordTextField"));
    m_passwordRepeatTextField = findView<TextField>(QStringLiteral("passwordRepeatTextField"));
    m_textView = findView<QTextEdit>(QStringLiteral("TextView"));
    m_okButton = findView<QPushButton>(QStringLiteral("okButton"));
    m_okButtonTitleLabel = findView<QLabel>(QStringLiteral("okButtonTitleLabel"));
    m_logoImageView = findView<QLabel>(QStringLiteral("logoImageView"));

    if (m_textView) {
        m_textView->setAcceptRichText(false);
        m_textView->setPlainText(uiText(QLatin1String(FlowKeys::WK_FIRST_LOGIN_TEXT)));
        ScreenLook::setClearBackground(m_textView);
        ScreenLook::alignForLanguage(m_textView, isPersian());
    }
    // The welcome text and the first-run text stand in for the first field's label.
    if (m_passwordLabel)
        m_passwordLabel->setHidden(true);
    ServiceFormScreen::viewDidLoad();

    ScreenLook::captionOverButton(m_okButtonTitleLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    for (TextField* field : {m_passwordTextField, m_passwordRepeatTextField}) {
        if (!field)
            continue;
        limitLength(field, MaxPasswordLength);
        // Masked, and kept from the input method's prediction and history.
        field->setSecureTextEntry(true);
        field->setKeyboardType(TextField::KeyboardType::NumberPad);
    }
    if (m_passwordTextField)
        m_passwordTextField->setNextField(m_passwordRepeatTextField);
}

void FirstLoginViewController::setUp()
{
    for (TextField* field : {m_passwordTextField, m_passwordRepeatTextField}) {
        if (field)
            field->clear();
    }
    if (m_textView)
        m_textView->setReadOnly(true);
    if (m_passwordTextField)
        m_passwordTextField->setFocus();

    if (m_passwordLabel)
        m_passwordLabel->setText(uiText(QLatin1String(FlowKeys::TXT_PASSWORD)));
    if (m_passwordRepeatLabel)
        m_passwordRepeatLabel->setText(uiText(QLatin1String(FlowKeys::TXT_REPEAT_PASSWORD)));
    const QString bank = HlvInfo::getBankName(edition());
    if (m_bankMessageLabel)
        m_bankMessageLabel->setText(uiText(FlowKeys::welcomeKey(bank)));
    if (m_okButtonTitleLabel)
        m_okButtonTitleLabel->setText(uiText(QLatin1String(FlowKeys::BTNLOGIN)));

    ScreenLook::alignForLanguage(m_passwordLabel, isPersian());
    ScreenLook::alignForLanguage(m_passwordRepeatLabel, isPersian());

    if (m_logoImageView) {
        m_logoImageView->setPixmap(ScreenLook::image(logoForEdition(bank)));
        m_logoImageView->setAlignment(Qt::AlignCenter);
    }
    // The kestrin edition's passwords may hold letters.
    if (bank != QLatin1String("kestrin")) {
        UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_passwordTextField);
        UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_passwordRepeatTextField);
    }
}

void FirstLoginViewController::okButtonTapped()
{
    if (m_okButton)
        m_okButton->setFocus();
    const QString password = m_passwordTextField ? m_passwordTextField->text() : QString();
    const QString repeated = m_passwordRepeatTextField ? m_passwordRepeatTextField->text() : QString();
    if (password.size() < MinPasswordLength || repeated.size() < MinPasswordLength) {
        showInputError(QLatin1String(FlowKeys::MSG_PASSWORD_LENTGH_INVALIDE), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    if (password != repeated) {
        showInputError(QLatin1String(FlowKeys::TITLE_NOT_PASSWORD_EQ), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    if (!saveUser(password)) {
        // Moving on without a stored password could lock the user out at the next start.
        showInputError(QLatin1String(FlowKeys::MSG_PASSWORD_SAVE_FAILED), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    const QString bank = HlvInfo::getBankName(edition());
    const bool numberList = bank == QLatin1String("welkarin") || bank == QLatin1String("kestrin");
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(
            numberList ? QStringLiteral("WKChooseSMSSendTypeViewController")
                       : QStringLiteral("ChooseSMSSendTypeViewController"),
            false, true, {{QLatin1String(NavigateParamKey::LoadAfterFirstLogin), QStringLiteral("YES")}});
}

bool FirstLoginViewController::saveUser(const QString& password)
{
    const QString digest = Helper::byteToHex(Helper::md5ByteWithStringInput(password));
    auto user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "the settings record cannot be read"
                             << "saveUser";
        return false;
    }
    user->setConfigs(edition().version);
    user->setFontSize(2);
    user->setSendType(QStringLiteral("webService"));
    user->setUrl(HlvInfo::getCurrentWebServiceURL(edition()));
    user->setPass(digest);
    user->setRePass(digest);
    if (!userBC().saveCurrentContext()) {
        qWarning().noquote() << "the settings could not be saved"
                             << "saveUser";
        return false;
    }
    if (!keyBC().saveDeviceId(digest)) {
        qWarning().noquote() << "the device could not be bound"
                             << "saveUser";
        return false;
    }
    return true;
}

bool FirstLoginViewController::saveNumberInFirst()
{
    if (!smsCenterPhoneBC().smsCenterList().isEmpty())
        return true;
    // Only a known build type has a number to store; any other stores nothing.
    const QString buildType = HlvInfo::getVersionType(edition());
    QString number;
    bool known = true;
    if (buildType == QLatin1String("product"))
        number = HlvInfo::getSMSProviderProductionNumber(edition());
    else if (buildType == QLatin1String("test") || buildType == QLatin1String("localTest"))
        number = HlvInfo::getSMSProviderTestNumber(edition());
    else
        known = false;
    if (known) {
        if (auto center = smsCenterPhoneBC().createNewSmsCenterInfo()) {
            center->setIsActive(true);
            center->setCenterNumber(number);
        }
    }
    return smsCenterPhoneBC().saveCurrentContext();
}
