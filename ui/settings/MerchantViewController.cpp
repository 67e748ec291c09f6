#include "ui/settings/MerchantViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "model/MerchantBC.h"
#include "model/RecordStore.h"
#include "platform/ui/TextField.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/settings/SettingsKeys.h"
#include "ui/settings/UnsavedRecords.h"

namespace
{

// Accepts ASCII digits only, so "12a" fails at the "a" and Persian digits fail too. Empty text
// passes, which lets a deletion through, since its replacement is empty.
bool digitsOnly(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

MerchantViewController::MerchantViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemEditorScreen(app, parent)
{
}

QString MerchantViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_MERCHANT);
}

QString MerchantViewController::recordKeyParam() const
{
    return QLatin1String(NavigateParamKey::merchantid);
}

void MerchantViewController::viewDidLoad()
{
    StoredItemEditorScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    ui.merchantIdTextField->setShouldChange([](TextField* field, int start, int length, const QString& replacement) {
        return digitsOnly(replacement) && lengthAllowed(field, start, length, replacement, MaxLength);
    });
    // Digits from a Persian keyboard are the ASCII ones before the digit check sees them.
    ui.merchantIdTextField->setNormalizesDigits(true);
    // The record under edit is found once, when the screen loads.
    if (!recordKey().trimmed().isEmpty()) {
        const QList<MerchantInfoPtr> found = MerchantBC(app()).merchantInfoListByMerchantId(recordKey());
        m_merchantInfo = found.isEmpty() ? nullptr : found.last();
    }
}

void MerchantViewController::setUp()
{
    ui.merchantIdLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_MERCHANT_ID)));
    ScreenLook::alignForLanguage(ui.merchantIdLabel, isPersian());
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_OK)));
    ui.merchantIdTextField->setFocus();
    if (m_merchantInfo)
        ui.merchantIdTextField->setText(m_merchantInfo->merchantId());
}

void MerchantViewController::okButtonTapped()
{
    if (!navigateDelegate())
        return;
    const QString id = ui.merchantIdTextField->text();
    const QString button = QLatin1String(FlowKeys::TITLE_OK);
    MerchantBC merchants(app());
    if (id.trimmed().isEmpty()) {
        showResult(QLatin1String(SettingsKeys::MSG_MERCHANT_ID_EMPTY), button, AfterAlert::Stay);
        return;
    }
    if (!merchants.merchantInfoListByMerchantId(id).isEmpty()) {
        showResult(QLatin1String(SettingsKeys::MSG_MERCHANT_BEFORE_SAVED), button, AfterAlert::Stay);
        return;
    }
    if (m_merchantInfo) {
        const QString before = m_merchantInfo->merchantId();
        m_merchantInfo->setMerchantId(id);
        if (!app().store.saveContext()) {
            m_merchantInfo->setMerchantId(before);
            qWarning().noquote() << "error is"
                                 << "the merchant id could not be saved"
                                 << "okButtonTapped";
            return;
        }
    } else {
        if (!merchants.saveNewMerchantInfoByMerchantId(id)) {
            dropUnsaved(app(), merchants.merchantInfoListByMerchantId(id));
            qWarning().noquote() << "error is"
                                 << "the new merchant id could not be saved"
                                 << "okButtonTapped";
            return;
        }
    }
    showResult(QLatin1String(SettingsKeys::MSG_MERCHANT_ID_SAVED), button, AfterAlert::Close);
}
