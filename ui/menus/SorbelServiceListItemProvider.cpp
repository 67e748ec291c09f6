#include "ui/menus/SorbelServiceListItemProvider.h"

#include "ui/menus/ServiceMenuKeys.h"

using namespace ServiceMenuKeys;

QList<ServiceListItemProviderBase::ItemKey>
SorbelServiceListItemProvider::itemKeysWithCardMode(bool cardMode, const QString&, quint8) const
{
    if (cardMode) {
        return {{TITLE_BALANCE, mbalance},
                {TITLE_TRANSFER_FUNDU_TO_CARD, mfund},
                {TITLE_BILL, mbill},
                {TITLE_CHARGE_PURCHASE, mevoucher},
                {TITLE_LAST_E_VOUCHER_TRANSACTIONS, mlast3trans},
                {TITLE_GET_CARD_TRANSACTIONS, mlast3trans},
                {TITLE_BLOCK_CARD, mblock},
                {TITLE_RELEASE_CARD, mrelease}};
    }
    return {{TITLE_BALANCE, mbalance},
            {TITLE_TRANSFER_FUNDU_TO_ACCOUNT, mfund},
            {TITLE_BILL, mbill},
            {TITLE_FUND_TRANSFER_PAIA, mtransferpaia},
            {TITLE_GET_TRANSACTIONS, mlast3trans},
            {TITLE_CHANGE_ACCOUNT_PASS, mpin},
            {TITLE_PAYMENT, mpayment},
            {TITLE_CHEQUE_STATUS, mchequerequest},
            {TITLE_STATUS_PAYA, mchequerequest},
            {TITLE_RELEASE_ACCOUNT, mrelease}};
}
