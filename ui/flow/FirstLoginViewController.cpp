#include "ui/flow/FirstLoginViewController.h"

#include <QDebug>

#include "HalvoraBuildConfig.h"
#include "edition/Configuration.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "util/Helper.h"

FirstLoginViewController::FirstLoginViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

// Defined here because the unique_ptr members need the complete KeyBC and SmsCenterPhoneBC types,
// which the header only declares.
FirstLoginViewController::~FirstLoginViewController() = default;

KeyBC& FirstLoginViewController::keyBC()
{
    // Built on the first call; later calls return the same object, so its loaded records are
    // shared between them.
    if (!m_keyBC)
        m_keyBC = std::make_unique<KeyBC>(app());
    return *m_keyBC;
}

SmsCenterPhoneBC& FirstLoginViewController::smsCenterPhoneBC()
{
    if (!m_smsCenterPhoneBC)
        m_smsCenterPhoneBC = std::make_unique<SmsCenterPhoneBC>(app());
    return *m_smsCenterPhoneBC;
}

void FirstLoginViewController::viewDidLoad()
{
    // A failure is only logged: the user can still choose a password without the number.
    if (!saveNumberInFirst())
        qWarning().noquote() << "the SMS-centre number could not be saved"
                             << "viewDidLoad";
    ui.TextView->setAcceptRichText(false);
    ui.TextView->setPlainText(uiText(QLatin1String(FlowKeys::WK_FIRST_LOGIN_TEXT)));
    ScreenLook::setClearBackground(ui.TextView);
    ScreenLook::alignForLanguage(ui.TextView, isPersian());
    // The welcome text and the first-run text stand in for the first field's label.
    ui.passwordLabel->setHidden(true);
    ServiceFormScreen::viewDidLoad();

    ScreenLook::captionOverButton(ui.okButtonTitleLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    for (TextField* field : {ui.passwordTextField, ui.passwordRepeatTextField}) {
        limitLength(field, MaxPasswordLength);
        // Masked, and kept from the input method's prediction and history.
        field->setSecureTextEntry(true);
        field->setKeyboardType(TextField::KeyboardType::NumberPad);
    }
    ui.passwordTextField->setNextField(ui.passwordRepeatTextField);
}

// Clears both fields, so a password typed earlier does not survive another set-up of the form.
void FirstLoginViewController::setUp()
{
    ui.passwordTextField->clear();
    ui.passwordRepeatTextField->clear();
    ui.TextView->setReadOnly(true);
    ui.passwordTextField->setFocus();

    ui.passwordLabel->setText(uiText(QLatin1String(FlowKeys::TXT_PASSWORD)));
    ui.passwordRepeatLabel->setText(uiText(QLatin1String(FlowKeys::TXT_REPEAT_PASSWORD)));
    ui.bankMessageLabel->setText(uiText(FlowKeys::welcomeKey(edition().editionKind())));
    ui.okButtonTitleLabel->setText(uiText(QLatin1String(FlowKeys::BTNLOGIN)));

    ScreenLook::alignForLanguage(ui.passwordLabel, isPersian());
    ScreenLook::alignForLanguage(ui.passwordRepeatLabel, isPersian());

    ui.logoImageView->setPixmap(ScreenLook::image(Configuration::getLoginLogoForBank(edition())));
    ui.logoImageView->setAlignment(Qt::AlignCenter);
    // The kestrin edition's passwords may hold letters; elsewhere the number pad is the only keyboard.
    const bool digitsOnly = !edition().is(Edition::kestrin);
    for (TextField* field : {ui.passwordTextField, ui.passwordRepeatTextField}) {
        field->setDigitsOnly(digitsOnly);
        if (digitsOnly)
            UITextFieldGrouped::attachFormatTextAsOnlyNumber(field);
    }
}

void FirstLoginViewController::okButtonTapped()
{
    ui.okButton->setFocus();
    const QString password = ui.passwordTextField->text();
    const QString repeated = ui.passwordRepeatTextField->text();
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
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(
            QLatin1String(traitsOr(edition().editionKind(), Edition::sorbel).sendTypeScreen), false, true,
            {{QLatin1String(NavigateParamKey::LoadAfterFirstLogin), QStringLiteral("YES")}});
}

bool FirstLoginViewController::saveUser(const QString& password)
{
    // Both stores below receive this digest; the password text itself is written to neither.
    const QString digest = Helper::byteToHex(Helper::md5ByteWithStringInput(password));
    auto user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "the settings record cannot be read"
                             << "saveUser";
        return false;
    }
    user->setConfigs(edition().version);
    user->setFontSize(2);
    // The exact text DeviceIdCheck::applies compares with, so the device rule of the sorbel
    // edition covers sends made with this setting.
    user->setSendType(QStringLiteral("webService"));
    user->setUrl(HlvInfo::getCurrentWebServiceURL(edition()));
    user->setPass(digest);
    user->setRePass(digest);
    // Settings are saved before the key store. If this fails no key record has been made, and the
    // next start shows this screen again instead of asking for a password that was not kept.
    if (!userBC().saveCurrentContext()) {
        qWarning().noquote() << "the settings could not be saved"
                             << "saveUser";
        return false;
    }
    // The digest serves as the device identifier when the device gives none. On failure the
    // settings stay saved, and another tap on OK writes them again together with the binding.
    if (!keyBC().saveDeviceId(digest)) {
        qWarning().noquote() << "the device could not be bound"
                             << "saveUser";
        return false;
    }
    return true;
}

bool FirstLoginViewController::saveNumberInFirst()
{
    // A stored number is never overwritten, so calling this on each load is harmless.
    if (!smsCenterPhoneBC().smsCenterList().isEmpty())
        return true;
    // Only a known build type has a number to store; any other stores nothing.
    const QString buildType = HlvInfo::getVersionType(edition());
    QString number;
    // Kept apart from the number, so a known build type whose number is empty still gets its
    // record.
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
    // Reached for an unknown build type too, where this function has added nothing to save.
    return smsCenterPhoneBC().saveCurrentContext();
}
