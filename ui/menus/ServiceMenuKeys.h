#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The UI resource keys of the service menus, the transactions sub-menus and the other-services menu,
// with their icon image names. The key-coverage test reads the lists below, so a key used here and
// missing from a dictionary fails the tests instead of showing a blank row.
namespace ServiceMenuKeys
{

// Titles of the menus' own screens and of the IBAN alert.
inline constexpr QLatin1String TITLE_SERVICES_LIST{"TITLE_SERVICES_LIST"};
inline constexpr QLatin1String TITILE_OTHER_SERVICE{"TITILE_OTHER_SERVICE"};
inline constexpr QLatin1String TITLE_SHABACODE{"TITLE_SHABACODE"};
inline constexpr QLatin1String TITLE_OK{"TITLE_OK"};

// Service titles, in the dispatch table's order.
inline constexpr QLatin1String TITLE_BALANCE{"TITLE_BALANCE"};
inline constexpr QLatin1String TITLE_BALANCE_INSTALLMENT{"TITLE_BALANCE_INSTALLMENT"};
inline constexpr QLatin1String TITLE_CHARGE_PURCHASE{"TITLE_CHARGE_PURCHASE"};
inline constexpr QLatin1String TITLE_CHARGE_RFID{"TITLE_CHARGE_RFID"};
inline constexpr QLatin1String TITLE_GET_TRANSACTIONS{"TITLE_GET_TRANSACTIONS"};
inline constexpr QLatin1String TITLE_LIST_TRANSACTIONS{"TITLE_LIST_TRANSACTIONS"};
inline constexpr QLatin1String TITLE_LAST_TEN_TRANSACTIONS{"TITLE_LAST_TEN_TRANSACTIONS"};
inline constexpr QLatin1String TITLE_LAST_E_VOUCHER_TRANSACTIONS{"TITLE_LAST_E_VOUCHER_TRANSACTIONS"};
inline constexpr QLatin1String TITLE_DIRECT_EVOCHER{"TITLE_DIRECT_EVOCHER"};
inline constexpr QLatin1String TITLE_DELETE_CARDS{"TITLE_DELETE_CARDS"};
inline constexpr QLatin1String TITLE_DELETE_ACCOUNTS{"TITLE_DELETE_ACCOUNTS"};
inline constexpr QLatin1String TITLE_UPDATE_SERVICE{"TITLE_UPDATE_SERVICE"};
inline constexpr QLatin1String TITLE_BLOCK_CARD{"TITLE_BLOCK_CARD"};
inline constexpr QLatin1String TITLE_STATUS_PAYA{"TITLE_STATUS_PAYA"};
inline constexpr QLatin1String TITLE_BLOCK_ACCOUNT{"TITLE_BLOCK_ACCOUNT"};
inline constexpr QLatin1String TITLE_RELEASE_CARD{"TITLE_RELEASE_CARD"};
inline constexpr QLatin1String TITLE_RELEASE_ACCOUNT{"TITLE_RELEASE_ACCOUNT"};
inline constexpr QLatin1String TITLE_CHANGE_ACCOUNT_PASS{"TITLE_CHANGE_ACCOUNT_PASS"};
inline constexpr QLatin1String TITLE_SHABA{"TITLE_SHABA"};
inline constexpr QLatin1String TITLE_SUBSIDIES{"TITLE_SUBSIDIES"};
inline constexpr QLatin1String TITLE_TRANSFER_FUNDU_TO_CARD{"TITLE_TRANSFER_FUNDU_TO_CARD"};
inline constexpr QLatin1String TITLE_TRANSFER_FUNDU_TO_ACCOUNT{"TITLE_TRANSFER_FUNDU_TO_ACCOUNT"};
inline constexpr QLatin1String TITLE_FUND_TRANSFER_SATNA{"TITLE_FUND_TRANSFER_SATNA"};
inline constexpr QLatin1String TITLE_FUND_TRANSFER_PAIA{"TITLE_FUND_TRANSFER_PAIA"};
inline constexpr QLatin1String TITLE_BILL{"TITLE_BILL"};
inline constexpr QLatin1String TITLE_SEND_TO_MAIL{"TITLE_SEND_TO_MAIL"};
inline constexpr QLatin1String TITLE_SEND_TO_FAX{"TITLE_SEND_TO_FAX"};
inline constexpr QLatin1String TITLE_PURCHASE{"TITLE_PURCHASE"};
inline constexpr QLatin1String TITLE_CHEQUE_OPERATIONS{"TITLE_CHEQUE_OPERATIONS"};
inline constexpr QLatin1String TITLE_CHEQUE_STATUS{"TITLE_CHEQUE_STATUS"};
inline constexpr QLatin1String TITLE_PAYMENT{"TITLE_PAYMENT"};
inline constexpr QLatin1String TITLE_CHANGE_WK_PASS_ACCOUNT{"TITLE_CHANGE_WK_PASS_ACCOUNT"};
inline constexpr QLatin1String TITLE_GET_INSTALLMENT_STATUS{"TITLE_GET_INSTALLMENT_STATUS"};

// Titles that only some menus list.
inline constexpr QLatin1String TITLE_GET_CARD_TRANSACTIONS{"TITLE_GET_CARD_TRANSACTIONS"}; // sorbel card menu
inline constexpr QLatin1String TITLE_GET_LAST_TRANSFERS{"TITLE_GET_LAST_TRANSFERS"};       // tarvin sub-menus
// The key holds a zero-width non-joiner (U+200C) before "BILLPAYMENTS": a different key from the
// same letters without it.
inline const QString TITLE_GET_LAST_BILLPAYMENTS = QStringLiteral("TITLE_GET_LAST_\u200CBILLPAYMENTS");
inline constexpr QLatin1String LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER{"LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER"};

// Icons.
inline constexpr QLatin1String mbalance{"mbalance.png"};
inline constexpr QLatin1String mfund{"mfund.png"};
inline constexpr QLatin1String mbill{"mbill.png"};
inline constexpr QLatin1String mevoucher{"mevoucher.png"};
inline constexpr QLatin1String mtransferpaia{"mtransferpaia.png"};
inline constexpr QLatin1String mtransfersatna{"mtransfersatna.png"};
inline constexpr QLatin1String mlast3trans{"mlast3trans.png"};
inline constexpr QLatin1String mpin{"mpin.png"};
inline constexpr QLatin1String mblock{"mblock.png"};
inline constexpr QLatin1String mrelease{"mrelease.png"};
inline constexpr QLatin1String mpayment{"mpayment.png"};
inline constexpr QLatin1String mchequerequest{"mchequerequest.png"};
inline constexpr QLatin1String mcheque{"mcheque.png"};
inline constexpr QLatin1String memail{"memail.png"};
inline constexpr QLatin1String mfax{"mfax.png"};
inline constexpr QLatin1String mshaba{"mshaba.png"};
inline constexpr QLatin1String mrfid{"mrfid.png"};
inline constexpr QLatin1String mpurchase{"mpurchase.png"};
inline constexpr QLatin1String msubsidies{"msubsidies.png"};

// The UI keys every edition reaches (the menus' titles and the dispatch table's titles).
inline QStringList sharedUiKeys()
{
    return {TITLE_SERVICES_LIST,
            TITILE_OTHER_SERVICE,
            TITLE_SHABACODE,
            TITLE_OK,
            TITLE_BALANCE,
            TITLE_BALANCE_INSTALLMENT,
            TITLE_CHARGE_PURCHASE,
            TITLE_CHARGE_RFID,
            TITLE_GET_TRANSACTIONS,
            TITLE_LIST_TRANSACTIONS,
            TITLE_LAST_TEN_TRANSACTIONS,
            TITLE_LAST_E_VOUCHER_TRANSACTIONS,
            TITLE_DIRECT_EVOCHER,
            TITLE_DELETE_CARDS,
            TITLE_DELETE_ACCOUNTS,
            TITLE_UPDATE_SERVICE,
            TITLE_BLOCK_CARD,
            TITLE_STATUS_PAYA,
            TITLE_BLOCK_ACCOUNT,
            TITLE_RELEASE_CARD,
            TITLE_RELEASE_ACCOUNT,
            TITLE_CHANGE_ACCOUNT_PASS,
            TITLE_SHABA,
            TITLE_SUBSIDIES,
            TITLE_TRANSFER_FUNDU_TO_CARD,
            TITLE_TRANSFER_FUNDU_TO_ACCOUNT,
            TITLE_FUND_TRANSFER_SATNA,
            TITLE_FUND_TRANSFER_PAIA,
            TITLE_BILL,
            TITLE_SEND_TO_MAIL,
            TITLE_SEND_TO_FAX,
            TITLE_PURCHASE,
            TITLE_CHEQUE_OPERATIONS,
            TITLE_CHEQUE_STATUS,
            TITLE_PAYMENT,
            TITLE_CHANGE_WK_PASS_ACCOUNT,
            TITLE_GET_INSTALLMENT_STATUS,
            TITLE_GET_LAST_TRANSFERS,
            TITLE_GET_LAST_BILLPAYMENTS};
}

// Every icon the menus name.
inline QStringList icons()
{
    return {mbalance, mfund,  mbill,    mevoucher, mtransferpaia,  mtransfersatna, mlast3trans,
            mpin,     mblock, mrelease, mpayment,  mchequerequest, mcheque,        memail,
            mfax,     mshaba, mrfid,    mpurchase, msubsidies};
}

} // namespace ServiceMenuKeys
