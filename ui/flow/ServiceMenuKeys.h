#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the service menus, the transactions sub-menus and the other-services menu,
// with their icon image names. The key-coverage test reads the lists below, so a key used here and
// missing from a dictionary fails the tests instead of showing a blank row.
namespace ServiceMenuKeys
{

// Titles of the menus' own screens and of the IBAN alert.
inline constexpr char TITLE_SERVICES_LIST[] = "TITLE_SERVICES_LIST";
inline constexpr char TITILE_OTHER_SERVICE[] = "TITILE_OTHER_SERVICE";
inline constexpr char TITLE_SHABACODE[] = "TITLE_SHABACODE";
inline constexpr char TITLE_OK[] = "TITLE_OK";

// Service titles, in the dispatch table's order.
inline constexpr char TITLE_BALANCE[] = "TITLE_BALANCE";
inline constexpr char TITLE_BALANCE_INSTALLMENT[] = "TITLE_BALANCE_INSTALLMENT";
inline constexpr char TITLE_CHARGE_PURCHASE[] = "TITLE_CHARGE_PURCHASE";
inline constexpr char TITLE_CHARGE_RFID[] = "TITLE_CHARGE_RFID";
inline constexpr char TITLE_GET_TRANSACTIONS[] = "TITLE_GET_TRANSACTIONS";
inline constexpr char TITLE_LIST_TRANSACTIONS[] = "TITLE_LIST_TRANSACTIONS";
inline constexpr char TITLE_LAST_TEN_TRANSACTIONS[] = "TITLE_LAST_TEN_TRANSACTIONS";
inline constexpr char TITLE_LAST_E_VOUCHER_TRANSACTIONS[] = "TITLE_LAST_E_VOUCHER_TRANSACTIONS";
inline constexpr char TITLE_DIRECT_EVOCHER[] = "TITLE_DIRECT_EVOCHER";
inline constexpr char TITLE_DELETE_CARDS[] = "TITLE_DELETE_CARDS";
inline constexpr char TITLE_DELETE_ACCOUNTS[] = "TITLE_DELETE_ACCOUNTS";
inline constexpr char TITLE_UPDATE_SERVICE[] = "TITLE_UPDATE_SERVICE";
inline constexpr char TITLE_BLOCK_CARD[] = "TITLE_BLOCK_CARD";
inline constexpr char TITLE_STATUS_PAYA[] = "TITLE_STATUS_PAYA";
inline constexpr char TITLE_BLOCK_ACCOUNT[] = "TITLE_BLOCK_ACCOUNT";
inline constexpr char TITLE_RELEASE_CARD[] = "TITLE_RELEASE_CARD";
inline constexpr char TITLE_RELEASE_ACCOUNT[] = "TITLE_RELEASE_ACCOUNT";
inline constexpr char TITLE_CHANGE_ACCOUNT_PASS[] = "TITLE_CHANGE_ACCOUNT_PASS";
inline constexpr char TITLE_SHABA[] = "TITLE_SHABA";
inline constexpr char TITLE_SUBSIDIES[] = "TITLE_SUBSIDIES";
inline constexpr char TITLE_TRANSFER_FUNDU_TO_CARD[] = "TITLE_TRANSFER_FUNDU_TO_CARD";
inline constexpr char TITLE_TRANSFER_FUNDU_TO_ACCOUNT[] = "TITLE_TRANSFER_FUNDU_TO_ACCOUNT";
inline constexpr char TITLE_FUND_TRANSFER_SATNA[] = "TITLE_FUND_TRANSFER_SATNA";
inline constexpr char TITLE_FUND_TRANSFER_PAIA[] = "TITLE_FUND_TRANSFER_PAIA";
inline constexpr char TITLE_BILL[] = "TITLE_BILL";
inline constexpr char TITLE_SEND_TO_MAIL[] = "TITLE_SEND_TO_MAIL";
inline constexpr char TITLE_SEND_TO_FAX[] = "TITLE_SEND_TO_FAX";
inline constexpr char TITLE_PURCHASE[] = "TITLE_PURCHASE";
inline constexpr char TITLE_CHEQUE_OPERATIONS[] = "TITLE_CHEQUE_OPERATIONS";
inline constexpr char TITLE_CHEQUE_STATUS[] = "TITLE_CHEQUE_STATUS";
inline constexpr char TITLE_PAYMENT[] = "TITLE_PAYMENT";
inline constexpr char TITLE_CHANGE_WK_PASS_ACCOUNT[] = "TITLE_CHANGE_WK_PASS_ACCOUNT";
inline constexpr char TITLE_GET_INSTALLMENT_STATUS[] = "TITLE_GET_INSTALLMENT_STATUS";

// Titles that only some menus list.
inline constexpr char TITLE_GET_CARD_TRANSACTIONS[] = "TITLE_GET_CARD_TRANSACTIONS"; // sorbel card menu
inline constexpr char TITLE_GET_LAST_TRANSFERS[] = "TITLE_GET_LAST_TRANSFERS";       // tarvin sub-menus
// The key holds a zero-width non-joiner (U+200C) before "BILLPAYMENTS": a different key from the
// same letters without it.
inline const QString TITLE_GET_LAST_BILLPAYMENTS = QStringLiteral("TITLE_GET_LAST_\u200CBILLPAYMENTS");
inline constexpr char LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER[] = "LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER";

// Icons.
inline constexpr char mbalance[] = "mbalance.png";
inline constexpr char mfund[] = "mfund.png";
inline constexpr char mbill[] = "mbill.png";
inline constexpr char mevoucher[] = "mevoucher.png";
inline constexpr char mtransferpaia[] = "mtransferpaia.png";
inline constexpr char mtransfersatna[] = "mtransfersatna.png";
inline constexpr char mlast3trans[] = "mlast3trans.png";
inline constexpr char mpin[] = "mpin.png";
inline constexpr char mblock[] = "mblock.png";
inline constexpr char mrelease[] = "mrelease.png";
inline constexpr char mpayment[] = "mpayment.png";
inline constexpr char mchequerequest[] = "mchequerequest.png";
inline constexpr char mcheque[] = "mcheque.png";
inline constexpr char memail[] = "memail.png";
inline constexpr char mfax[] = "mfax.png";
inline constexpr char mshaba[] = "mshaba.png";
inline constexpr char mrfid[] = "mrfid.png";
inline constexpr char mpurchase[] = "mpurchase.png";
inline constexpr char msubsidies[] = "msubsidies.png";

// The UI keys every edition reaches (the menus' titles and the dispatch table's titles).
inline QStringList sharedUiKeys()
{
    // Built anew at each call, with the Latin-1 constants converted to QString. The entries follow
    // the order of the declarations, which makes a forgotten one easier to spot: four screen and
    // alert titles, the 33 service titles, then the two keys that only some menus list.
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
    // Holds the 19 icon constants in the order they are declared. Leaving one out still compiles,
    // so the list must be kept in step by hand.
    return {mbalance, mfund,   mbill, mevoucher, mtransferpaia, mtransfersatna, mlast3trans,
            mpin,     mblock,  mrelease, mpayment, mchequerequest, mcheque,        memail,
            mfax,     mshaba,  mrfid, mpurchase, msubsidies};
}

} // namespace ServiceMenuKeys
