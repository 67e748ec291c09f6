#include "ui/settings/EmailViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "model/EmailBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/flow/FlowKeys.h"
#include "ui/flow/NavigateParamKey.h"
#include "ui/flow/ScreenLook.h"
#include "ui/settings/EmailListViewController.h"
#include "ui/settings/RequestText.h"
#include "model/RecordStore.h"
#include "ui/settings/SettingsKeys.h"
#include "ui/settings/UnsavedRecords.h"
#include "util/InputValidator.h"

EmailViewController::EmailViewController(QObject* parent) : StoredItemEditorScreen(parent) {}

QString EmailViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_EMAIL);
}

QString EmailViewController::recordKeyParam() const
{
    return QLatin1String(NavigateParamKey::emailaddress);
}

void EmailViewController::viewDidLoad()
{
    StoredItemEditorScreen::viewDidLoad();
    m_emailTitleTextField = findView<TextField>(QStringLiteral("emailTitleTextField"));
    m_emailAddressTextField = findView<TextField>(QStringLiteral("emailAddressTextField"));
    m_emailTitleLabel = findView<QLabel>(QStringLiteral("emailTitleLabel"));
    m_emailAddressLabel = findView<QLabel>(QStringLiteral("emailAddressLabel"));
    m_okButton = findView<QPushButton>(QStringLiteral("okButton"));
    m_okButtonLabel = findView<QLabel>(QStringLiteral("okButtonLabel"));
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(m_emailTitleTextField, MaxLength);
    // The address becomes a parameter of the send command.
    RequestText::limit(m_emailAddressTextField, MaxLength);
    if (m_emailAddressTextField) {
        connect(m_emailAddressTextField, &TextField::editingDidBegin, this,
                [this]() { m_emailAddressTextField->setKeyboardType(TextField::KeyboardType::Default); });
    }
    if (m_emailTitleTextField)
        m_emailTitleTextField->setNextField(m_emailAddressTextField);
}

void EmailViewController::setUp()
{
    const bool rtl = isPersian();
    if (m_emailTitleLabel) {
        m_emailTitleLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_EMAIL_TITLE)));
        ScreenLook::alignForLanguage(m_emailTitleLabel, rtl);
    }
    if (m_emailAddressLabel) {
        m_emailAddressLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_EMAIL_ADDRESS)));
        ScreenLook::alignForLanguage(m_emailAddressLabel, rtl);
    }
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CARD_OK)));
    if (m_emailTitleTextField)
        m_emailTitleTextField->setFocus();
    if (!recordKey().isEmpty()) {
        const QList<EmailInfoPtr> found = EmailBC().emailInfoListByEmailAddress(recordKey());
        m_emailInfo = found.isEmpty() ? nullptr : found.last();
        if (m_emailInfo && m_emailTitleTextField && m_emailAddressTextField) {
            m_emailTitleTextField->setText(m_emailInfo->emailTitle());
            m_emailAddressTextField->setText(m_emailInfo->emailAddress());
        }
    }
}

void EmailViewController::okButtonTapped()
{
    if (!navigateDelegate() || !m_emailTitleTextField || !m_emailAddressTextField)
        return;
    const QString title = m_emailTitleTextField->text();
    const QString address = m_emailAddressTextField->text();
    const QString button = QLatin1String(FlowKeys::BTN_OK);
    if (title.trimmed().isEmpty()) {
        showInputError(QLatin1String(SettingsKeys::MSG_EMAIL_TITLE_EMPTY), button);
        return;
    }
    if (address.trimmed().isEmpty()) {
        showInputError(QLatin1String(SettingsKeys::MSG_EMAIL_ADDRESS_EMPTY), button);
        return;
    }
    if (!InputValidator::ValidateEmailAddress(address)) {
        showInputError(QLatin1String(SettingsKeys::MSG_EMAIL_INVALID), button);
        return;
    }
    store(title, address);
}

bool EmailViewController::store(const QString& title, const QString& address)
{
    const QString button = QLatin1String(FlowKeys::BTN_OK);
    EmailBC emails;
    // The record to change: the last one with the typed address, else the one under edit.
    const QList<EmailInfoPtr> same = emails.emailInfoListByEmailAddress(address);
    EmailInfoPtr target = same.isEmpty() ? m_emailInfo : same.last();
    if (!same.isEmpty() && target->emailTitle() == title && target->emailAddress() == address) {
        showResult(QLatin1String(SettingsKeys::MSG_EMAIL_SAVED), button);
        return true;
    }
    if (target) {
        const QString oldTitle = target->emailTitle();
        const QString oldAddress = target->emailAddress();
        target->setEmailTitle(title);
        target->setEmailAddress(address);
        if (!RecordStore::saveContext()) {
            target->setEmailTitle(oldTitle);
            target->setEmailAddress(oldAddress);
            qWarning().noquote() << "error is" << "the address could not be saved" << "okButtonTapped";
            return false;
        }
        showResult(QLatin1String(SettingsKeys::MSG_EMAIL_CHANGE), button);
        return true;
    }
    const EmailInfoPtr added = emails.saveNewEmailInfoByEmailTitle(title, address);
    if (!added) {
        dropUnsaved(emails.emailInfoListByEmailAddress(address));
        qWarning().noquote() << "error is" << "the new address could not be saved" << "okButtonTapped";
        return false;
    }
    if (isSendMode()) {
        CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        request.setParameters(
            EmailListViewController::sendToMailParameters(added->emailAddress(), request.cardAccountType()));
        navigateDelegate()->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
        return true;
    }
    showResult(QLatin1String(SettingsKeys::MSG_EMAIL_BE_SAVED), button);
    return true;
}
