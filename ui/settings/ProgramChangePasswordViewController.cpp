#include "ui/settings/ProgramChangePasswordViewController.h"

#include <QDebug>

#include "edition/HlvInfo.h"
#include "model/RecordStore.h"
#include "model/UserBC.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/settings/SettingsKeys.h"
#include "util/Helper.h"

namespace
{

// Both the check of the old password and the storing of the new one go through this function, so
// the two digests stay comparable. Changing it would make the passwords already stored fail the
// comparison.
QString storedForm(const QString& password)
{
    return Helper::byteToHex(Helper::md5ByteWithStringInput(password));
}

} // namespace

ProgramChangePasswordViewController::ProgramChangePasswordViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString ProgramChangePasswordViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_CHANGE_PASSWORD);
}

void ProgramChangePasswordViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    for (TextField* field : {ui.oldPasswordTextField, ui.currentPasswordTextField, ui.repeatCurrentPasswordTextField}) {
        limitLength(field, MaxPasswordLength);
        field->setSecureTextEntry(true);
        // The number pad opens first, also where letters are allowed.
        field->setKeyboardType(TextField::KeyboardType::NumberPad);
    }
    // Chains the fields in the order old, new, repeated; the last one gets no successor here.
    ui.oldPasswordTextField->setNextField(ui.currentPasswordTextField);
    ui.currentPasswordTextField->setNextField(ui.repeatCurrentPasswordTextField);
}

void ProgramChangePasswordViewController::setUp()
{
    const bool rtl = isPersian();
    const std::pair<QLabel*, const char*> labels[] = {
        {ui.oldPasswordLebel, SettingsKeys::TITLE_OLD_PASSWOR},
        {ui.currentPasswordLebel, SettingsKeys::TITLE_NEW_PASSWORD},
        {ui.repeatCurrentPasswordLebel, SettingsKeys::TITLE_NEW_PASSWORD_REP}};
    for (const auto& [label, key] : labels) {
        label->setText(uiText(QLatin1String(key)));
        ScreenLook::alignForLanguage(label, rtl);
    }
    ui.okButtonLabel->setText(uiText(QLatin1String(SettingsKeys::BTN_LOGIN)));
    // The kestrin edition's passwords may hold letters; elsewhere the number pad is the only keyboard.
    const bool digitsOnly = !edition().is(Edition::kestrin);
    for (TextField* field : {ui.oldPasswordTextField, ui.currentPasswordTextField, ui.repeatCurrentPasswordTextField}) {
        field->setDigitsOnly(digitsOnly);
        if (digitsOnly)
            UITextFieldGrouped::attachFormatTextAsOnlyNumber(field);
    }
    ui.oldPasswordTextField->setFocus();
}

bool ProgramChangePasswordViewController::isvalidateUser()
{
    const UserInfoPtr user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "error is"
                             << "the settings record cannot be read"
                             << "isvalidateUser";
        return false;
    }
    const QString typed = ui.oldPasswordTextField->text();
    return storedForm(typed) == user->pass();
}

bool ProgramChangePasswordViewController::updateUserInfo()
{
    const UserInfoPtr user = userBC().getUserInfo();
    if (!user)
        return false;
    const QString before = user->pass();
    user->setPass(storedForm(ui.currentPasswordTextField->text()));
    if (app().store.saveContext())
        return true;
    // The login goes on comparing with the old password, in memory as on disk.
    user->setPass(before);
    qWarning().noquote() << "error is"
                         << "the password could not be saved"
                         << "updateUserInfo";
    return false;
}

void ProgramChangePasswordViewController::okButtonTapped()
{
    if (!navigateDelegate())
        return;
    const QString password = ui.currentPasswordTextField->text();
    const QString repeated = ui.repeatCurrentPasswordTextField->text();
    // Holds the key of the first check that fails, or null when all pass. The order matters
    // because updateUserInfo is the step that writes, so it must come last. For example, "123"
    // typed twice stops at the length check, while "1234" and "12345" are long enough and stop at
    // the repetition check.
    const char* failed = nullptr;
    if (!isvalidateUser())
        failed = SettingsKeys::MSG_LOGIN_UNSUCESS_CHANGE_PASSWORD;
    else if (password.size() < MinPasswordLength || repeated.size() < MinPasswordLength)
        failed = FlowKeys::MSG_PASSWORD_LENTGH_INVALIDE;
    else if (repeated != password)
        failed = SettingsKeys::MSG_PASSWORD_REPEAT_INVALIDE;
    else if (!updateUserInfo())
        failed = FlowKeys::MSG_PASSWORD_SAVE_FAILED;
    if (failed) {
        showInputError(QLatin1String(failed), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    navigateDelegate()->showLanguageBasedAlert(QString(), QLatin1String(SettingsKeys::MSG_LOGOUT_FOR_CHANGES),
                                               QLatin1String(FlowKeys::TITLE_OK), this);
}

void ProgramChangePasswordViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    Q_UNUSED(buttonIndex);
    // Neither the alert nor the button index is looked at: whichever button closes the alert, the
    // user goes back to the command list.
    if (navigateDelegate())
        navigateDelegate()->navigateBackToViewController(QStringLiteral("CommandListViewController"), true);
}
