#include "ui/settings/MerchantListViewController.h"

#include <QDebug>

#include "model/MerchantBC.h"
#include "model/RecordStore.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/settings/SettingsKeys.h"

MerchantListViewController::MerchantListViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemListScreen(app, parent)
{
}

void MerchantListViewController::viewDidLoad()
{
    StoredItemListScreen::viewDidLoad();
    // Both the delegate and its parameters may be missing; an absent or empty mode then falls back
    // to "no", and other text is kept as it came.
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    const QString mode = params ? params->value(QLatin1String(NavigateParamKey::issendmode)).toString() : QString();
    m_isSentMode = mode.isEmpty() ? QStringLiteral("no") : mode;
}

QString MerchantListViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_MERCHANT);
}

int MerchantListViewController::loadRecords()
{
    m_merchantInfoList = MerchantBC(app()).merchantInfoList();
    return static_cast<int>(m_merchantInfoList.size());
}

QString MerchantListViewController::recordTitle(int position)
{
    // value() gives a null pointer for a position outside the list, so a stale row yields an empty
    // title instead of an out-of-range read.
    const MerchantInfoPtr merchant = m_merchantInfoList.value(position);
    return merchant ? merchant->merchantId() : QString();
}

StoredItemListScreen::RowTexts MerchantListViewController::rowTexts() const
{
    return {"hpurchase.png", SettingsKeys::TITLE_NEW_MERCHANT, SettingsKeys::MENU_DELETE_MERCHANT,
            SettingsKeys::MENU_EDIT_MERCHANT};
}

void MerchantListViewController::openEditor()
{
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(QStringLiteral("MerchantViewController"), false, true,
                                                     {{QLatin1String(NavigateParamKey::number), QString()},
                                                      {QLatin1String(NavigateParamKey::issendmode), m_isSentMode}});
}

void MerchantListViewController::openRecord(int position)
{
    // Tapping a row does the same as choosing edit for it.
    editRecord(position);
}

void MerchantListViewController::editRecord(int position)
{
    const MerchantInfoPtr merchant = m_merchantInfoList.value(position);
    if (merchant && navigateDelegate())
        navigateDelegate()->navigateToViewController(
            QStringLiteral("MerchantViewController"), false, false,
            {{QLatin1String(NavigateParamKey::merchantid), merchant->merchantId()}});
}

bool MerchantListViewController::deleteRecord(int position)
{
    return removeAndSave(m_merchantInfoList.value(position), "deleteRecord");
}
