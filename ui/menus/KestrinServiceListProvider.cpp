#include "ui/menus/KestrinServiceListProvider.h"

#include "protocol/CommandCode.h"
#include "ui/menus/ServiceMenuKeys.h"

using namespace ServiceMenuKeys;

QList<ServiceListItemProviderBase::ItemKey>
KestrinServiceListProvider::itemKeysWithCardMode(bool cardMode, const QString&, quint8 type) const
{
    if (cardMode && type == CardAccountType::otherBankKind) {
        return {{TITLE_BALANCE, mbalance},
                {TITLE_BILL, mbill},
                {TITLE_CHARGE_PURCHASE, mevoucher},
                {TITLE_DIRECT_EVOCHER, mrfid}};
    }
    if (cardMode) {
        return {
            {TITLE_BALANCE, mbalance},          {TITLE_TRANSFER_FUNDU_TO_CARD, mfund}, {TITLE_BILL, mbill},
            {TITLE_CHARGE_PURCHASE, mevoucher}, {TITLE_GET_TRANSACTIONS, mlast3trans}, {TITLE_DIRECT_EVOCHER, mrfid}};
    }
    return {{TITLE_BALANCE, mbalance},
            {TITLE_TRANSFER_FUNDU_TO_ACCOUNT, mfund},
            {TITLE_BILL, mbill},
            {TITLE_GET_TRANSACTIONS, mlast3trans},
            {TITLE_CHANGE_ACCOUNT_PASS, mpin}};
}
