#include "ui/settings/EmailListViewController.h"

#include <QDebug>

#include "model/EmailBC.h"
#include "model/RecordStore.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/settings/SettingsKeys.h"

EmailListViewController::EmailListViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemListScreen(app, parent)
{
}

void EmailListViewController::viewDidLoad()
{
    StoredItemListScreen::viewDidLoad();
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    // Without a dictionary the mode stays null, while a missing or empty entry becomes "no".
    // openEditor() relies on this difference.
    if (params) {
        m_isSentMode = params->value(QLatin1String(NavigateParamKey::issendmode)).toString();
        if (m_isSentMode.isEmpty())
            m_isSentMode = QStringLiteral("no");
    }
}

QString EmailListViewController::sendToMailParameters(const QString& emailAddress, int cardAccountType)
{
    return emailAddress + QLatin1Char('#') + QString::number(cardAccountType);
}

QString EmailListViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_EMAIL_LIST);
}

int EmailListViewController::loadRecords()
{
    m_emailInfoList = EmailBC(app()).emailInfoList();
    return static_cast<int>(m_emailInfoList.size());
}

QString EmailListViewController::recordTitle(int position)
{
    // value() gives a null pointer for a position outside the list, so at() is reached only with a
    // valid one.
    return m_emailInfoList.value(position) ? m_emailInfoList.at(position)->emailTitle() : QString();
}

StoredItemListScreen::RowTexts EmailListViewController::rowTexts() const
{
    return {"hemail.png", SettingsKeys::TITLE_NEW_EMAIL, SettingsKeys::MENU_DELETE_EMAIL,
            SettingsKeys::MENU_EDIT_EMAIL};
}

void EmailListViewController::openEditor()
{
    if (!navigateDelegate())
        return;
    QVariantMap params{{QLatin1String(NavigateParamKey::emailaddress), QString()}};
    // Only a mode that was really read is passed on; the empty address tells the editor that there
    // is no record to load.
    if (!m_isSentMode.isNull())
        params.insert(QLatin1String(NavigateParamKey::issendmode), m_isSentMode);
    navigateDelegate()->navigateToViewController(QStringLiteral("EmailViewController"), false, true, params);
}

void EmailListViewController::openRecord(int position)
{
    const EmailInfoPtr record = m_emailInfoList.value(position);
    if (!record || !navigateDelegate())
        return;
    if (isSendMode()) {
        CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        // The type comes from the request itself, so it must have been set before this screen was
        // opened in send mode.
        request.setParameters(sendToMailParameters(record->emailAddress(), request.cardAccountType()));
        navigateDelegate()->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
        return;
    }
    editRecord(position);
}

void EmailListViewController::editRecord(int position)
{
    const EmailInfoPtr record = m_emailInfoList.value(position);
    if (!record || !navigateDelegate())
        return;
    // Passes the address alone, without the mode, as a change to a stored address does not belong
    // to a send command.
    navigateDelegate()->navigateToViewController(
        QStringLiteral("EmailViewController"), false, false,
        {{QLatin1String(NavigateParamKey::emailaddress), record->emailAddress()}});
}

bool EmailListViewController::deleteRecord(int position)
{
    return removeAndSave(m_emailInfoList.value(position), "deleteRecord");
}
