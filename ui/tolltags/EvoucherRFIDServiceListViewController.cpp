/*
 * Offers four toll-tag services and starts the one tapped. menuItems gives the rows and actions
 * gives their handlers, both under the same text keys. A tap first fixes the request type, and the
 * handlers all end in open, which sets the command and navigates.
 */
#include "ui/tolltags/EvoucherRFIDServiceListViewController.h"

#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/tolltags/TollTagKeys.h"

EvoucherRFIDServiceListViewController::EvoucherRFIDServiceListViewController(const ApplicationContext& app,
                                                                             QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

void EvoucherRFIDServiceListViewController::viewWillAppear(bool animated)
{
    // The title and the rows are looked up afresh before the base class handles the appearance, so
    // texts from an earlier visit are not kept.
    setTitle(uiText(QLatin1String(TollTagKeys::RFID_SERVICE_TITLE)));
    rebuildListItem();
    ServiceMenuScreen::viewWillAppear(animated);
}

QList<QPair<QString, QString>> EvoucherRFIDServiceListViewController::menuItems() const
{
    // These four keys appear again in actions; a row added or renamed here needs the same change
    // there.
    return {{QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BALANCE), QStringLiteral("mcards.png")},
            {QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_CHARGE), QStringLiteral("maccounts.png")},
            {QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BLOCK), QStringLiteral("mevoucher.png")},
            {QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_RELEASE), QStringLiteral("mshaba.png")}};
}

void EvoucherRFIDServiceListViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    // Set ahead of the base call, because handling the tap can already navigate and the next
    // screen would otherwise find the old type. Without a delegate the base class still gets the
    // tap.
    if (navigateDelegate())
        navigateDelegate()->getCommandRequestInfo().setType(RequestType::cardMode);
    ServiceMenuScreen::didSelectRow(table, indexPath);
}

void EvoucherRFIDServiceListViewController::open(quint8 command, const QString& screen)
{
    if (!navigateDelegate())
        return;
    // The command is in place before the next screen is opened, so that screen can rely on it from
    // its start.
    navigateDelegate()->getCommandRequestInfo().setCommand(command);
    navigateDelegate()->navigateToViewController(screen, false, true);
}

// Two names occur with two meanings: TITLE_PAY_TOLL_SERVICE_BLOCK and its RELEASE counterpart are
// text keys when qualified by TollTagKeys, and command codes when bare.
QList<ServiceMenuScreen::Action> EvoucherRFIDServiceListViewController::actions()
{
    using namespace CommandCode;
    // The handlers capture this string by value since they run after the method has returned, when
    // a reference to the local would dangle.
    const QString confirm = QStringLiteral("ConfirmSendViewController");
    return {
        {QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BALANCE),
         [this, confirm]() { open(evoucherrfidserialbalance, confirm); }},
        {QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_CHARGE),
         [this]() { open(evoucherrfid, QStringLiteral("EvoucherRFIDCardChargeViewController")); }},
        {QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BLOCK),
         [this, confirm]() { open(TITLE_PAY_TOLL_SERVICE_BLOCK, confirm); }},
        {QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_RELEASE),
         [this, confirm]() { open(TITLE_PAY_TOLL_SERVICE_RELEASE, confirm); }},
    };
}

QString EvoucherRFIDServiceListViewController::cellIdentifier()
{
    return language() == QLatin1String("fa_IR") ? QStringLiteral("FarsiCell") : QStringLiteral("Cell");
}
