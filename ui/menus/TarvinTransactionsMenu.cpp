#include "ui/menus/TarvinTransactionsMenu.h"

#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/SendMode.h"
#include "ui/menus/ServiceCode.h"
#include "ui/menus/ServiceMenuKeys.h"

using namespace ServiceMenuKeys;

namespace
{
QPair<QString, QString> item(const QString& titleKey, QLatin1String icon)
{
    return {titleKey, QString(icon)};
}
} // namespace

QList<QPair<QString, QString>> TarvinTransactionsMenu::cardItems(const QString& services)
{
    const QSet<QString> codes = ServiceCode::codesIn(services);
    QList<QPair<QString, QString>> items;
    if (codes.contains(QStringLiteral("LT"))) {
        items.append(item(TITLE_GET_TRANSACTIONS, mlast3trans));
        items.append(item(TITLE_GET_LAST_BILLPAYMENTS, mbill));
        items.append(item(TITLE_LAST_E_VOUCHER_TRANSACTIONS, mevoucher));
        items.append(item(TITLE_GET_LAST_TRANSFERS, mtransferpaia));
    }
    if (codes.contains(QStringLiteral("EM")))
        items.append(item(TITLE_SEND_TO_MAIL, memail));
    return items;
}

QList<QPair<QString, QString>> TarvinTransactionsMenu::accountItems(const QString& services)
{
    const QSet<QString> codes = ServiceCode::codesIn(services);
    QList<QPair<QString, QString>> items;
    if (codes.contains(QStringLiteral("LT"))) {
        items.append(item(TITLE_GET_TRANSACTIONS, mlast3trans));
        items.append(item(TITLE_GET_LAST_TRANSFERS, mlast3trans));
        // Acts as the last three e-vouchers through its text, which equals that item's.
        items.append(item(LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER, mevoucher));
        items.append(item(TITLE_GET_LAST_BILLPAYMENTS, mlast3trans));
    }
    if (codes.contains(QStringLiteral("SU")))
        items.append(item(TITLE_SUBSIDIES, msubsidies));
    if (codes.contains(QStringLiteral("EM")))
        items.append(item(TITLE_SEND_TO_MAIL, memail));
    return items;
}

QList<ServiceActionTable::Row> TarvinTransactionsMenu::rows(bool accountScreen)
{
    using namespace CommandCode;
    auto toPin = [](quint8 command) {
        return [command](CommandRequestInfo& request) {
            request.setCommand(command);
            return ServiceAction::opening(ServiceActionTable::pinScreen);
        };
    };
    QList<ServiceActionTable::Row> table;
    table.append({1, TITLE_GET_TRANSACTIONS, [](CommandRequestInfo& request) {
                      request.setCommand(gettransactions);
                      request.addParameter(QString::number(request.cardAccountType()));
                      return ServiceAction::opening(ServiceActionTable::pinScreen);
                  }});
    table.append({2, TITLE_LAST_E_VOUCHER_TRANSACTIONS, toPin(cmdthreelastevoucher)});
    table.append({3, TITLE_GET_LAST_BILLPAYMENTS, toPin(lastbillpayments)});
    if (accountScreen)
        table.append({4, TITLE_SUBSIDIES, toPin(cmdsubcide)});
    table.append({5, TITLE_GET_LAST_TRANSFERS, toPin(treelasttrasfer)});
    table.append({6, TITLE_SEND_TO_MAIL, [](CommandRequestInfo& request) {
                      request.setCommand(sendtomail);
                      ServiceAction action = ServiceAction::opening(QStringLiteral("EmailListViewController"));
                      action.params = SendMode::sendModeParams();
                      return action;
                  }});
    return table;
}
