/*
 * Lists the kept payees, cards or accounts by the request's payment mode, and writes the chosen
 * one into the request for the confirm screen. loadRecords fills one list and empties the other;
 * the title, open and delete methods then look up a row's position in the list of the current
 * mode. The mode therefore has to stay the same between loading the rows and using them.
 */
#include "ui/bills/PaymentsCardsListViewController.h"

#include <QDebug>

#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/RecordStore.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/bills/PaymentPayee.h"
#include "ui/bills/PurchaseAndPaymentKeys.h"
#include "ui/common/RequestHandOver.h"

PaymentsCardsListViewController::PaymentsCardsListViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemListScreen(app, parent)
{
}

bool PaymentsCardsListViewController::payeeCards()
{
    return navigateDelegate() && navigateDelegate()->getCommandRequestInfo().isPaymentCardMode();
}

QString PaymentsCardsListViewController::titleKey() const
{
    return QLatin1String(PurchaseAndPaymentKeys::TITLE_PAYMENT);
}

int PaymentsCardsListViewController::loadRecords()
{
    // Both lists are emptied, so records of the other kind do not linger if the mode has changed
    // since the last load.
    m_cardInfoList.clear();
    m_accountInfoList.clear();
    if (payeeCards()) {
        m_cardInfoList = CardBC(app()).cardInfoListByCardType(PaymentPayee::payeeType);
        return static_cast<int>(m_cardInfoList.size());
    }
    m_accountInfoList = AccountBC(app()).accountInfoListByAccountType(PaymentPayee::payeeType);
    return static_cast<int>(m_accountInfoList.size());
}

QString PaymentsCardsListViewController::recordTitle(int position)
{
    if (payeeCards()) {
        // value() gives a null pointer for a position outside the list, hence the test before the
        // title is read.
        const CardInfoPtr card = m_cardInfoList.value(position);
        return card ? card->cardTitle() : QString();
    }
    const AccountInfoPtr account = m_accountInfoList.value(position);
    return account ? account->accountTitle() : QString();
}

StoredItemListScreen::RowTexts PaymentsCardsListViewController::rowTexts() const
{
    using namespace PurchaseAndPaymentKeys;
    // The same test as payeeCards(), repeated because that method is not const; the two have to
    // stay alike or the captions would not match the rows.
    if (navigateDelegate() && navigateDelegate()->getCommandRequestInfo().isPaymentCardMode())
        return {"mpayment.png", TITLE_ADD_CARD, MENU_DELETE_CARD, MENU_EDIT_CARD};
    return {"mpayment.png", TITLE_ADD_ACCOUNT, MENU_DELETE_ACCOUNT, MENU_EDIT_ACCOUNT};
}

void PaymentsCardsListViewController::openEditor()
{
    // The editor reads the payment mode from the same request, so the kind of payee need not be
    // passed along.
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(QStringLiteral("PaymentCardViewController"), false, true);
}

void PaymentsCardsListViewController::openRecord(int position)
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    CommandRequestInfo& request = router->getCommandRequestInfo();
    if (payeeCards()) {
        const CardInfoPtr card = m_cardInfoList.value(position);
        if (!card)
            return;
        // A payee kept by PaymentPayee::save has an empty CVV2 and expiry date and its own number
        // as title, and the request takes these over.
        request.setCvv2(card->cvv2());
        request.setExpireDate(card->expireDate());
        request.setCardTitle(card->cardTitle());
        // The record holds the number encrypted, so it is decrypted before it becomes a parameter;
        // kindOf(8) adds "1", and the account branch adds "2".
        PaymentPayee::writeParameters(request, CardBC(app()).getDecryptedCardNO(card->cardNumber()),
                                      PaymentPayee::kindOf(8));
    } else {
        const AccountInfoPtr account = m_accountInfoList.value(position);
        if (!account)
            return;
        PaymentPayee::writeParameters(request, AccountBC(app()).getDecryptedAccountNO(account->accountNumber()),
                                      PaymentPayee::kindOf(12));
    }
    RequestHandOver::handOver(router, RequestHandOver::Next::ConfirmScreen);
}

bool PaymentsCardsListViewController::deleteRecord(int position)
{
    // The position counts within the list that loadRecords filled for this mode; the other list is
    // empty.
    if (payeeCards())
        return removeAndSave(m_cardInfoList.value(position), "deleteCardInfo");
    return removeAndSave(m_accountInfoList.value(position), "deleteAccountInfo");
}
