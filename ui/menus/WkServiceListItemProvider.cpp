#include "ui/menus/WkServiceListItemProvider.h"

#include "protocol/CommandCode.h"
#include "ui/menus/ServiceMenuKeys.h"

using namespace ServiceMenuKeys;

QList<ServiceListItemProviderBase::ItemKey>
WkServiceListItemProvider::itemKeysWithCardMode(bool cardMode, const QString&, quint8 type) const
{
    if (cardMode && type == CardAccountType::otherBankKind) {
        return {{TITLE_BALANCE, mbalance},
                {TITLE_BILL, mbill},
                {TITLE_CHARGE_PURCHASE, mevoucher},
                {TITLE_RELEASE_CARD, mrelease}};
    }
    if (cardMode) {
        return {{TITLE_BALANCE, mbalance},
                {TITLE_TRANSFER_FUNDU_TO_CARD, mfund},
                {TITLE_BILL, mbill},
                {TITLE_CHARGE_PURCHASE, mevoucher},
                {TITLE_GET_TRANSACTIONS, mlast3trans},
                {TITLE_SEND_TO_MAIL, memail},
                {TITLE_SEND_TO_FAX, mfax},
                {TITLE_BLOCK_CARD, mblock},
                {TITLE_RELEASE_CARD, mrelease}};
    }
    return {{TITLE_BALANCE, mbalance},
            {TITLE_TRANSFER_FUNDU_TO_ACCOUNT, mfund},
            {TITLE_FUND_TRANSFER_SATNA, mtransfersatna},
            {TITLE_FUND_TRANSFER_PAIA, mtransferpaia},
            {TITLE_SHABA, mshaba},
            {TITLE_GET_TRANSACTIONS, mlast3trans},
            {TITLE_SEND_TO_MAIL, memail},
            {TITLE_SEND_TO_FAX, mfax},
            {TITLE_RELEASE_ACCOUNT, mrelease}};
}
