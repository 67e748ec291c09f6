/*
 * Shows the stored toll-tag serials and leads from a row to the services or the serial entry.
 * loadRecords keeps the records it read, and the row methods use their position as an index into
 * that list. What the next screen needs travels in the delegate's request, which is filled before
 * navigation.
 */
#include "ui/tolltags/EvoucherRFIDSerialListViewController.h"

#include <QDebug>

#include "model/EtcBC.h"
#include "model/RecordStore.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/tolltags/TollTagKeys.h"

EvoucherRFIDSerialListViewController::EvoucherRFIDSerialListViewController(const ApplicationContext& app,
                                                                           QObject* parent)
    : StoredItemListScreen(app, parent)
{
}

QString EvoucherRFIDSerialListViewController::titleKey() const
{
    return QLatin1String(TollTagKeys::TITLE_RFID_LIST);
}

// The count returned and the records used later for titles and taps must come from the same read,
// or the rows would point at other serials.
int EvoucherRFIDSerialListViewController::loadRecords()
{
    m_etcInfoList = EtcBC(app()).etcInfoList();
    return static_cast<int>(m_etcInfoList.size());
}

QString EvoucherRFIDSerialListViewController::recordTitle(int position)
{
    // value() gives a null record for a position outside the list, so such a row gets an empty
    // title instead of an out-of-range access.
    const EtcInfoPtr record = m_etcInfoList.value(position);
    return record ? record->etcSerialNumber() : QString();
}

StoredItemListScreen::RowTexts EvoucherRFIDSerialListViewController::rowTexts() const
{
    return {"maccounts.png", TollTagKeys::R_TITLE_ADD_SERIAL, TollTagKeys::MENU_DELETE_SERIAL,
            TollTagKeys::MENU_EDIT_SERIAL};
}

void EvoucherRFIDSerialListViewController::setAccountRequestInfo(const EtcInfoPtr& record)
{
    if (!record || !navigateDelegate())
        return;
    // Held by reference so that both writes land in the delegate's own request; a copy would lose
    // them.
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    request.setEtcSerial(record->etcSerialNumber());
    request.setParameters(record->etcSerialNumber());
}

void EvoucherRFIDSerialListViewController::openEditor()
{
    if (!navigateDelegate())
        return;
    // A serial put there by an earlier tap on a row must not carry over into a new entry.
    navigateDelegate()->getCommandRequestInfo().setParameters(QString());
    navigateDelegate()->navigateToViewController(QStringLiteral("EtcViewController"), false, true);
}

void EvoucherRFIDSerialListViewController::openRecord(int position)
{
    const EtcInfoPtr record = m_etcInfoList.value(position);
    if (!record || !navigateDelegate())
        return;
    // Comes before navigation because the charge from a card, opened later from the services,
    // takes its serial from the request.
    setAccountRequestInfo(record);
    navigateDelegate()->navigateToViewController(QStringLiteral("EvoucherRFIDServiceListViewController"), false, true);
}

void EvoucherRFIDSerialListViewController::editRecord(int position)
{
    const EtcInfoPtr record = m_etcInfoList.value(position);
    if (!record || !navigateDelegate())
        return;
    setAccountRequestInfo(record);
    navigateDelegate()->navigateToViewController(QStringLiteral("EtcViewController"), false, true);
}

bool EvoucherRFIDSerialListViewController::deleteRecord(int position)
{
    // The kept list is not altered here; the removed row leaves it with the next loadRecords.
    return removeAndSave(m_etcInfoList.value(position), "deleteEtcInfo");
}
