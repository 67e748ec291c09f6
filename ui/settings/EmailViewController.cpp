#include "ui/settings/EmailViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "model/EmailBC.h"
#include "model/RecordStore.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/settings/EmailListViewController.h"
#include "ui/settings/RequestText.h"
#include "ui/settings/SettingsKeys.h"
#include "ui/settings/UnsavedRecords.h"
#include "util/InputValidator.h"

EmailViewController::EmailViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemEditorScreen(app, parent)
{
}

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
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.emailTitleTextField, MaxLength);
    // The address becomes a parameter of the send command.
    RequestText::limit(ui.emailAddressTextField, MaxLength);
    // Set again each time editing begins, not just once at load.
    connect(ui.emailAddressTextField, &TextField::editingDidBegin, this,
            [this]() { ui.emailAddressTextField->setKeyboardType(TextField::KeyboardType::Default); });
    ui.emailTitleTextField->setNextField(ui.emailAddressTextField);
}

void EmailViewController::setUp()
{
    const bool rtl = isPersian();
    ui.emailTitleLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_EMAIL_TITLE)));
    ScreenLook::alignForLanguage(ui.emailTitleLabel, rtl);
    ui.emailAddressLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_EMAIL_ADDRESS)));
    ScreenLook::alignForLanguage(ui.emailAddressLabel, rtl);
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CARD_OK)));
    ui.emailTitleTextField->setFocus();
    // An empty key means a new address: the fields stay blank and m_emailInfo stays null, which
    // store() later takes as the sign to add.
    if (!recordKey().isEmpty()) {
        const QList<EmailInfoPtr> found = EmailBC(app()).emailInfoListByEmailAddress(recordKey());
        // An address that is no longer stored gives null, and the form then behaves as for a new
        // one.
        m_emailInfo = found.isEmpty() ? nullptr : found.last();
        if (m_emailInfo) {
            ui.emailTitleTextField->setText(m_emailInfo->emailTitle());
            ui.emailAddressTextField->setText(m_emailInfo->emailAddress());
        }
    }
}

void EmailViewController::okButtonTapped()
{
    if (!navigateDelegate())
        return;
    // Trimming serves only the checks for emptiness below; the texts are passed on as typed, with
    // any outer spaces.
    const QString title = ui.emailTitleTextField->text();
    const QString address = ui.emailAddressTextField->text();
    const QString button = QLatin1String(FlowKeys::BTN_OK);
    // The checks run in field order and stop at the first failure, so the user sees one message at
    // a time.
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
    EmailBC emails(app());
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
        if (!app().store.saveContext()) {
            target->setEmailTitle(oldTitle);
            target->setEmailAddress(oldAddress);
            qWarning().noquote() << "error is"
                                 << "the address could not be saved"
                                 << "okButtonTapped";
            return false;
        }
        showResult(QLatin1String(SettingsKeys::MSG_EMAIL_CHANGE), button);
        return true;
    }
    const EmailInfoPtr added = emails.saveNewEmailInfoByEmailTitle(title, address);
    if (!added) {
        dropUnsaved(app(), emails.emailInfoListByEmailAddress(address));
        qWarning().noquote() << "error is"
                             << "the new address could not be saved"
                             << "okButtonTapped";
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
