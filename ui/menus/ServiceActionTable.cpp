#include "ui/menus/ServiceActionTable.h"

#include "edition/HlvInfo.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/SendMode.h"
#include "ui/menus/MenuEdition.h"
#include "ui/menus/ServiceMenuKeys.h"
#include "util/Shebacode.h"

using namespace ServiceMenuKeys;

namespace
{

QString typeNumber(const CommandRequestInfo& request)
{
    return QString::number(request.cardAccountType());
}

// A row that sets the command and hands the request to the given screen.
std::function<ServiceAction(CommandRequestInfo&)> commandTo(quint8 command, QString screen)
{
    return [command, screen](CommandRequestInfo& request) {
        request.setCommand(command);
        return ServiceAction::opening(screen);
    };
}

} // namespace

QList<ServiceActionTable::Row> ServiceActionTable::rows(const EditionSettings& settings)
{
    using namespace CommandCode;
    const MenuEdition edition = menuEditionOf(settings);
    const bool wkOrKestrin = edition == MenuEdition::welkarin || edition == MenuEdition::kestrin;
    const int versionMajor = HlvInfo::getVersionMajor(settings);
    const QString ibanBankCode = settings.ibanBankCode;

    QList<Row> table;
    table.append({1, TITLE_BALANCE, commandTo(balance, pinScreen)});
    table.append({2, TITLE_BALANCE_INSTALLMENT, commandTo(balance, pinScreen)});
    table.append({3, TITLE_CHARGE_PURCHASE, commandTo(evoucher, QStringLiteral("EvoucherViewController"))});
    table.append({4, TITLE_CHARGE_RFID, [](CommandRequestInfo&) {
                      return ServiceAction::opening(QStringLiteral("EvoucherRFIDViewController"));
                  }});
    table.append({5, TITLE_GET_TRANSACTIONS, [wkOrKestrin](CommandRequestInfo& request) {
                      request.addParameter(typeNumber(request));
                      if (wkOrKestrin) // the count screen sets the command
                          return ServiceAction::opening(QStringLiteral("SelectNumlastTransViewController"));
                      request.setCommand(gettransactions);
                      return ServiceAction::opening(pinScreen);
                  }});
    if (edition == MenuEdition::tarvin) {
        table.append({6, TITLE_LIST_TRANSACTIONS, [](CommandRequestInfo& request) {
                          return ServiceAction::opening(request.isCardMode()
                                                            ? QStringLiteral("TarvinLastCardListViewController")
                                                            : QStringLiteral("TarvinLastAccountListViewController"));
                      }});
    }
    table.append({7, TITLE_LAST_TEN_TRANSACTIONS, [](CommandRequestInfo& request) {
                      request.setCommand(treelasttransaction);
                      request.addParameter(typeNumber(request));
                      return ServiceAction::opening(pinScreen);
                  }});
    table.append({8, TITLE_LAST_E_VOUCHER_TRANSACTIONS,
                  commandTo(cmdthreelastevoucher, QStringLiteral("LastThreeEvoucherChargeViewController"))});
    table.append({9, TITLE_DIRECT_EVOCHER, [edition](CommandRequestInfo& request) {
                      if (edition != MenuEdition::tarvin && edition != MenuEdition::kestrin)
                          return ServiceAction{}; // the edition has no directed top-up
                      request.setCommand(directevocher);
                      return ServiceAction::opening(QStringLiteral("TarvinTypeDirectedEvocherViewController"));
                  }});
    table.append({10, TITLE_DELETE_CARDS, [](CommandRequestInfo&) {
                      ServiceAction action = ServiceAction::opening(QStringLiteral("CardListViewController"));
                      action.deleteRecord = ServiceAction::Delete::card;
                      return action;
                  }});
    table.append({11, TITLE_DELETE_ACCOUNTS, [](CommandRequestInfo&) {
                      ServiceAction action = ServiceAction::opening(QStringLiteral("AccountListViewController"));
                      action.deleteRecord = ServiceAction::Delete::account;
                      return action;
                  }});
    table.append({12, ServiceMenuKeys::TITLE_UPDATE_SERVICE, commandTo(CommandCode::TITLE_UPDATE_SERVICE, pinScreen)});
    table.append({13, TITLE_BLOCK_CARD, commandTo(blockcardaccount, pinScreen)});
    table.append({14, TITLE_STATUS_PAYA, commandTo(payastaus, QStringLiteral("PayaIquryActivityViewController"))});
    table.append({15, TITLE_BLOCK_ACCOUNT, commandTo(blockcardaccount, pinScreen)});
    table.append({16, TITLE_RELEASE_CARD, commandTo(releasecardaccount, pinScreen)});
    table.append({17, TITLE_RELEASE_ACCOUNT, commandTo(releasecardaccount, pinScreen)});
    table.append({18, TITLE_CHANGE_ACCOUNT_PASS,
                  commandTo(changepassword, QStringLiteral("ChangeAccountPasswordViewController"))});
    table.append({19, TITLE_SHABA, [wkOrKestrin, ibanBankCode](CommandRequestInfo& request) {
                      if (wkOrKestrin) { // computed on the phone, nothing is sent
                          ServiceAction action;
                          action.kind = ServiceAction::Kind::ibanAlert;
                          action.message = Shebacode::getShebaCode(request.accountNumber(), ibanBankCode);
                          return action;
                      }
                      request.setCommand(shebacode);
                      return ServiceAction::opening(pinScreen);
                  }});
    table.append({20, TITLE_SUBSIDIES, commandTo(cmdsubcide, pinScreen)});
    table.append({21, TITLE_TRANSFER_FUNDU_TO_CARD, [wkOrKestrin](CommandRequestInfo& request) {
                      request.setDestinationType(QLatin1String(DestinationType::cardDestination));
                      request.setCommand(fundrequestverify);
                      return ServiceAction::opening(wkOrKestrin ? QStringLiteral("TransferMoneyShetabViewController")
                                                                : QStringLiteral("TransferMoneyViewController"));
                  }});
    table.append({22, TITLE_TRANSFER_FUNDU_TO_ACCOUNT, [](CommandRequestInfo& request) {
                      request.setDestinationType(QLatin1String(DestinationType::accountDestination));
                      request.setCommand(fundrequestverify);
                      return ServiceAction::opening(QStringLiteral("TransferMoneyViewController"));
                  }});
    table.append({23, TITLE_FUND_TRANSFER_SATNA, [wkOrKestrin](CommandRequestInfo& request) {
                      request.setDestinationType(QLatin1String(DestinationType::satnaDestination));
                      request.setCommand(fundrequest);
                      return ServiceAction::opening(wkOrKestrin
                                                        ? QStringLiteral("TransferSatnaPayaViewController")
                                                        : QStringLiteral("TarvinTransferSatnaPayaViewController"));
                  }});
    table.append({24, TITLE_FUND_TRANSFER_PAIA, [edition, wkOrKestrin](CommandRequestInfo& request) {
                      request.setDestinationType(QLatin1String(DestinationType::payaDestination));
                      request.setCommand(fundrequest);
                      if (wkOrKestrin)
                          return ServiceAction::opening(QStringLiteral("TransferSatnaPayaViewController"));
                      return ServiceAction::opening(edition == MenuEdition::tarvin
                                                        ? QStringLiteral("TarvinTransferSatnaPayaViewController")
                                                        : QStringLiteral("TransferMoneyViewController"));
                  }});
    table.append({25, TITLE_BILL, [edition, versionMajor](CommandRequestInfo& request) {
                      const bool verifyFirst =
                          request.isCardMode() && edition == MenuEdition::sorbel && versionMajor >= 4;
                      request.setCommand(verifyFirst ? BillPaymentVerify : billrequest);
                      const bool choiceFirst = edition == MenuEdition::welkarin || edition == MenuEdition::tarvin;
                      return ServiceAction::opening(choiceFirst ? QStringLiteral("SelectTypeBillpaymentViewController")
                                                                : QStringLiteral("BillPaymentViewController"));
                  }});
    table.append({26, TITLE_SEND_TO_MAIL, [](CommandRequestInfo& request) {
                      request.setCommand(sendtomail);
                      ServiceAction action = ServiceAction::opening(QStringLiteral("EmailListViewController"));
                      action.params = SendMode::sendModeParams();
                      return action;
                  }});
    table.append({27, TITLE_SEND_TO_FAX, [wkOrKestrin](CommandRequestInfo& request) {
                      request.setCommand(sendtofax);
                      ServiceAction action =
                          ServiceAction::opening(wkOrKestrin ? QStringLiteral("WKFaxListViewController")
                                                             : QStringLiteral("FaxListViewController"));
                      action.params = SendMode::sendModeParams();
                      return action;
                  }});
    table.append({28, TITLE_PURCHASE, [](CommandRequestInfo&) {
                      return ServiceAction::opening(QStringLiteral("PurchaseViewController"));
                  }});
    table.append({29, TITLE_CHEQUE_OPERATIONS, [](CommandRequestInfo&) {
                      return ServiceAction::opening(QStringLiteral("ChequeServicesListViewController"));
                  }});
    table.append({30, TITLE_CHEQUE_STATUS, commandTo(cmdchequestatus, QStringLiteral("ChequeSerialViewController"))});
    table.append({31, TITLE_PAYMENT, [edition](CommandRequestInfo& request) {
                      request.setCommand(paymentverify);
                      if (request.isCardMode()) {
                          request.setPaymentType(PaymentType::cardMode);
                          return ServiceAction::opening(QStringLiteral("PaymentsCardsListViewController"));
                      }
                      return ServiceAction::opening(edition == MenuEdition::sorbel
                                                        ? QStringLiteral("PaymentCardViewController")
                                                        : QStringLiteral("ChoosePaymentTypeViewController"));
                  }});
    // The same key as row 18, so the earlier row always acts and this one is never reached.
    table.append({32, TITLE_CHANGE_ACCOUNT_PASS, [](CommandRequestInfo& request) {
                      request.setCommand(changepassword);
                      request.addParameter(request.cardNumber());
                      return ServiceAction::opening(QStringLiteral("ChangePasswordViewController"));
                  }});
    table.append({33, TITLE_CHANGE_WK_PASS_ACCOUNT, [](CommandRequestInfo& request) {
                      request.setCommand(changepassword);
                      request.addParameter(request.accountNumber());
                      return ServiceAction::opening(QStringLiteral("ChangeAccountPasswordViewController"));
                  }});
    table.append({34, TITLE_GET_INSTALLMENT_STATUS, [](CommandRequestInfo& request) {
                      request.setCommand(installmentstatus);
                      if (request.isCardMode()) {
                          request.setPaymentType(PaymentType::cardMode);
                          request.addParameter(request.cardNumber());
                          request.addParameter(QStringLiteral("1"));
                      } else {
                          request.setPaymentType(PaymentType::accountMode);
                          request.addParameter(request.accountNumber());
                          request.addParameter(QStringLiteral("2"));
                      }
                      return ServiceAction::opening(pinScreen);
                  }});
    return table;
}

ServiceAction ServiceActionTable::dispatch(const QList<Row>& rows, const QString& tappedTitle, const TextLookup& text,
                                           CommandRequestInfo& request)
{
    for (const Row& row : rows) {
        if (text(row.titleKey) != tappedTitle)
            continue;
        ServiceAction action = row.apply(request);
        if (action.kind != ServiceAction::Kind::nothing)
            action.row = row.number;
        return action;
    }
    return {};
}
