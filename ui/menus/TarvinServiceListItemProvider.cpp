#include "ui/menus/TarvinServiceListItemProvider.h"

#include <initializer_list>

#include "protocol/CommandCode.h"
#include "ui/menus/ServiceCode.h"
#include "ui/menus/ServiceMenuKeys.h"

using namespace ServiceMenuKeys;

namespace
{

struct ConditionalItem {
    std::initializer_list<const char*> anyOf; // empty: always listed
    QLatin1String titleKey;                   // empty: the balance item
    QLatin1String icon;
};

// LB, LE and LR bring the transactions item although the sub-menus list nothing for them alone.
const ConditionalItem cardItems[] = {
    {{"BL"}, QLatin1String(), mbalance},
    {{"IF"}, TITLE_GET_INSTALLMENT_STATUS, mpayment},
    {{"FC"}, TITLE_TRANSFER_FUNDU_TO_CARD, mfund},
    {{"BP"}, TITLE_BILL, mbill},
    {{"EV"}, TITLE_CHARGE_PURCHASE, mevoucher},
    {{"EM", "LT", "LB", "LE", "LR"}, TITLE_LIST_TRANSACTIONS, mlast3trans},
    {{"DT"}, TITLE_DIRECT_EVOCHER, mevoucher},
    {{"RF"}, TITLE_CHARGE_RFID, mrfid},
    {{"PU"}, TITLE_PURCHASE, mpurchase},
    {{"PY"}, TITLE_PAYMENT, mpayment},
    {{"LT"}, TITLE_GET_TRANSACTIONS, mlast3trans},
    {{"EM"}, TITLE_SEND_TO_MAIL, memail},
    {{"BK"}, TITLE_BLOCK_CARD, mblock},
    {{}, TITLE_RELEASE_CARD, mrelease},
};

const ConditionalItem accountItems[] = {
    {{"BL"}, QLatin1String(), mbalance},
    {{"FU"}, TITLE_TRANSFER_FUNDU_TO_ACCOUNT, mfund},
    {{"SA"}, TITLE_FUND_TRANSFER_SATNA, mtransfersatna},
    {{"PI"}, TITLE_FUND_TRANSFER_PAIA, mtransferpaia},
    {{"BP"}, TITLE_BILL, mbill},
    {{"EV"}, TITLE_CHARGE_PURCHASE, mevoucher},
    {{"PY"}, TITLE_PAYMENT, mpayment},
    {{"CC", "CR", "CP", "CB", "CS"}, TITLE_CHEQUE_OPERATIONS, mcheque},
    {{"LT", "LB", "LE", "LR", "SU"}, TITLE_LIST_TRANSACTIONS, mlast3trans},
    {{"DT"}, TITLE_DIRECT_EVOCHER, mevoucher},
    {{"IN"}, TITLE_SHABA, mshaba},
    {{"IF"}, TITLE_GET_INSTALLMENT_STATUS, mpayment},
    {{"LT"}, TITLE_GET_TRANSACTIONS, mlast3trans},
    {{"EM"}, TITLE_SEND_TO_MAIL, memail},
    {{}, TITLE_RELEASE_ACCOUNT, mrelease},
};

template <std::size_t N>
QList<ServiceListItemProviderBase::ItemKey> listed(const ConditionalItem (&items)[N], const QSet<QString>& codes,
                                                   QLatin1String balanceKey)
{
    QList<ServiceListItemProviderBase::ItemKey> out;
    for (const ConditionalItem& item : items) {
        bool shown = item.anyOf.size() == 0;
        for (const char* code : item.anyOf)
            shown = shown || codes.contains(QLatin1String(code));
        if (shown)
            out.append({item.titleKey.isEmpty() ? QString(balanceKey) : QString(item.titleKey), QString(item.icon)});
    }
    return out;
}

} // namespace

QList<ServiceListItemProviderBase::ItemKey>
TarvinServiceListItemProvider::itemKeysWithCardMode(bool cardMode, const QString& services, quint8 type) const
{
    const QSet<QString> codes = ServiceCode::codesIn(services);
    const QLatin1String balanceKey = type == CardAccountType::paymentKind ? TITLE_BALANCE_INSTALLMENT : TITLE_BALANCE;
    return cardMode ? listed(cardItems, codes, balanceKey) : listed(accountItems, codes, balanceKey);
}
