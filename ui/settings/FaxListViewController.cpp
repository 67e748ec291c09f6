#include "ui/settings/FaxListViewController.h"

#include <QDebug>

#include "model/FaxBC.h"
#include "model/RecordStore.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/settings/SettingsKeys.h"

FaxListViewController::FaxListViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemListScreen(app, parent)
{
}

void FaxListViewController::viewDidLoad()
{
    StoredItemListScreen::viewDidLoad();
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    // Without a dictionary the mode text stays null; a missing entry reads as empty and becomes
    // "no".
    if (params) {
        m_isSentMode = params->value(QLatin1String(NavigateParamKey::issendmode)).toString();
        if (m_isSentMode.isEmpty())
            m_isSentMode = QStringLiteral("no");
    }
}

QString FaxListViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_FAX);
}

int FaxListViewController::loadRecords()
{
    // Replaces the whole list, so positions obtained before a reload may point to other records
    // afterwards.
    m_faxInfoList = FaxBC(app()).faxInfoList();
    return static_cast<int>(m_faxInfoList.size());
}

QString FaxListViewController::recordTitle(int position)
{
    return record(position) ? record(position)->faxTitle() : QString();
}

StoredItemListScreen::RowTexts FaxListViewController::rowTexts() const
{
    return {"hfax.png", SettingsKeys::TITLE_NEW_FAX, SettingsKeys::MENU_DELETE_FAX, SettingsKeys::MENU_EDIT_FAX};
}

void FaxListViewController::openEditor()
{
    // The empty number marks a new fax, where editRecord() passes the number of a stored one.
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(QStringLiteral("FaxViewController"), false, false,
                                                     {{QLatin1String(NavigateParamKey::number), QString()}});
}

void FaxListViewController::openRecord(int position)
{
    // A tap and the edit command do the same here; there is no send branch as in the e-mail list.
    editRecord(position);
}

void FaxListViewController::editRecord(int position)
{
    const FaxInfoPtr fax = record(position);
    // Both conditions are needed: the position may lie outside the list, and there may be no
    // delegate to navigate with.
    if (fax && navigateDelegate())
        navigateDelegate()->navigateToViewController(QStringLiteral("FaxViewController"), false, false,
                                                     {{QLatin1String(NavigateParamKey::number), fax->faxNumber()}});
}

bool FaxListViewController::deleteRecord(int position)
{
    // An invalid position reaches removeAndSave() as a null record.
    return removeAndSave(record(position), "deleteRecord");
}
