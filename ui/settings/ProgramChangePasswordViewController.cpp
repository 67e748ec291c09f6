#include "ui/settings/ProgramChangePasswordViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/HlvInfo.h"
#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "ui/flow/FlowKeys.h"
#include "ui/flow/ScreenLook.h"
#include "ui/flow/UITextFieldGrouped.h"
#include "ui/settings/SaveNow.h"
#include "ui/settings/SettingsKeys.h"
#include "util/Helper.h"

namespace
{

QString storedForm(const QString& password)
{
    return Helper::byteToHex(Helper::md5ByteWithStringInput(password));
}

} // namespace

ProgramChangePasswordViewController::ProgramChangePasswordViewController(QObject* parent) : ServiceFormScreen(parent) {}

QString ProgramChangePasswordViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_CHANGE_PASSWORD);
}

void ProgramChangePasswordViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    m_oldPasswordTextField = findView<TextField>(QStringLiteral("oldPasswordTextField"));
    m_currentPasswordTextField = findView<TextField>(QStringLiteral("currentPasswordTextField"));
    m_repeatCurrentPasswordTextField = findView<TextField>(QStringLiteral("repeatCurrentPasswordTextField"));
    m_oldPasswordLebel = findView<QLabel>(QStringLiteral("oldPasswordLebel"));
    m_currentPasswordLebel = findView<QLabel>(QStringLiteral("currentPasswordLebel"));
    m_repeatCurrentPasswordLebel = findView<QLabel>(QStringLiteral("repeatCurrentPasswordLebel"));
    m_okButton = findView<QPushButton>(QStringLiteral("okButton"));
    m_okButtonLabel = findView<QLabel>(QStringLiteral("okButtonLabel"));
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    for (TextField* field : {m_oldPasswordTextField, m_currentPasswordTextField, m_repeatCurrentPasswordTextField}) {
        if (!field)
            continue;
        limitLength(field, MaxPasswordLength);
        field->setSecureTextEntry(true);
        // The number pad opens first, also where letters are allowed.
        field->setKeyboardType(TextField::KeyboardType::NumberPad);
    }
    if (m_oldPasswordTextField)
        m_oldPasswordTextField->setNextField(m_currentPasswordTextField);
    if (m_currentPasswordTextField)
        m_currentPasswordTextField->setNextField(m_repeatCurrentPasswordTextField);
}

void ProgramChangePasswordViewController::setUp()
{
    const bool rtl = isPersian();
    const std::pair<QLabel*, const char*> labels[] = {{m_oldPasswordLebel, SettingsKeys::TITLE_OLD_PASSWOR},
                                                      {m_currentPasswordLebel, SettingsKeys::TITLE_NEW_PASSWORD},
                                                      {m_repeatCurrentPasswordLebel, SettingsKeys::TITLE_NEW_PASSWORD_REP}};
    for (const auto& [label, key] : labels) {
        if (!label)
            continue;
        label->setText(uiText(QLatin1String(key)));
        ScreenLook::alignForLanguage(label, rtl);
    }
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(SettingsKeys::BTN_LOGIN)));
    // The kestrin edition's passwords may hold letters.
    if (HlvInfo::getBankName(edition()) != QLatin1String("kestrin")) {
        for (TextField* field : {m_oldPasswordTextField, m_currentPasswordTextField, m_repeatCurrentPasswordTextField})
            UITextFieldGrouped::attachFormatTextAsOnlyNumber(field);
    }
    if (m_oldPasswordTextField)
        m_oldPasswordTextField->setFocus();
}

bool ProgramChangePasswordViewController::isvalidateUser()
{
    const UserInfoPtr user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "error is" << "the settings record cannot be read" << "isvalidateUser";
        return false;
    }
    const QString typed = m_oldPasswordTextField ? m_oldPasswordTextField->text() : QString();
    return storedForm(typed) == user->pass();
}

bool ProgramChangePasswordViewController::updateUserInfo()
{
    const UserInfoPtr user = userBC().getUserInfo();
    if (!user)
        return false;
    const QString before = user->pass();
    user->setPass(storedForm(m_currentPasswordTextField ? m_currentPasswordTextField->text() : QString()));
    if (saveNow())
        return true;
    // The login goes on comparing with the old password, in memory as on disk.
    user->setPass(before);
    qWarning().noquote() << "error is" << "the password could not be saved" << "updateUserInfo";
    return false;
}

void ProgramChangePasswordViewController::okButtonTapped()
{
    if (!navigateDelegate())
        return;
    const QString password = m_currentPasswordTextField ? m_currentPasswordTextField->text() : QString();
    const QString repeated = m_repeatCurrentPasswordTextField ? m_repeatCurrentPasswordTextField->text() : QString();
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
    if (navigateDelegate())
        navigateDelegate()->navigateBackToViewController(QStringLiteral("CommandListViewController"), true);
}
