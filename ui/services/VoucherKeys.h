/*
 * Holds the lookup keys of a family of screens as compile-time strings, each with the same text as
 * its constant's name, so screens refer to a checked identifier instead of a loose literal. uiKeys
 * gathers them into one list at run time. The constants and that list are kept in step by hand: a
 * new key needs both its definition and its entry in the list. Being inline, the definitions can
 * be included by many sources without clashing at link time.
 */
#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the e-voucher, top-up, cheque and toll-tag screens. The key-coverage test
// reads uiKeys(), so a key used here and missing from a dictionary fails the tests instead of
// showing a blank on a phone.
namespace VoucherKeys
{

// Shared by most forms.
inline constexpr char MSG_COMPLETE_ALL_INFO[] = "MSG_COMPLETE_ALL_INFO";

// E-voucher purchase and the last three e-vouchers.
inline constexpr char TITLE_EVOUCHER[] = "TITLE_EVOUCHER";
inline constexpr char TITLE_VENDORS[] = "TITLE_VENDORS";
inline constexpr char TITLE_CHARGE_AMOUNT[] = "TITLE_CHARGE_AMOUNT";
inline constexpr char TITLE_LAST_E_VOUCHER_TRANSACTIONS[] = "TITLE_LAST_E_VOUCHER_TRANSACTIONS";
inline constexpr char TITLE_IRANCELL[] = "TITLE_IRANCELL";
inline constexpr char TITLE_MCI[] = "TITLE_MCI";
inline constexpr char TITLE_RIGHTEL[] = "TITLE_RIGHTEL";
inline constexpr char TITLE_TALIA[] = "TITLE_TALIA";
inline constexpr char operators_list[] = "operators_list";
// A key of its own beside operators_list; the suffix is part of the text, and nothing here falls
// back from one to the other.
inline constexpr char operators_list_tarvin[] = "operators_list_tarvin";
inline constexpr char voucher_amounts_Irancell[] = "voucher_amounts_Irancell";
inline constexpr char voucher_amounts_mci[] = "voucher_amounts_mci";
// Not interchangeable with voucher_amounts_rightel: they are two keys, and both must be present in
// the dictionaries.
inline constexpr char voucher_amounts_tarvin_rightel[] = "voucher_amounts_tarvin_rightel";
inline constexpr char voucher_amounts_rightel[] = "voucher_amounts_rightel";
inline constexpr char voucher_amounts_talia[] = "voucher_amounts_talia";

// Directed top-up.
inline constexpr char TXT_MOBILE_NUMBER[] = "TXT_MOBILE_NUMBER";
inline constexpr char MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE[] = "MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE";
inline constexpr char mobilenumber_list[] = "mobilenumber_list";
// Differs from operators_list_tarvin, which belongs to the e-voucher purchase; this one serves
// directed top-up.
inline constexpr char operatorsforDirectEvo_list_tarvin[] = "operatorsforDirectEvo_list_tarvin";
// Begins with the singular "operator", unlike the other operator lists, so it must be copied
// exactly.
inline constexpr char operator_list_kestrin[] = "operator_list_kestrin";

// Cheque services.
inline constexpr char TITLE_CHEQUE_OPERATIONS[] = "TITLE_CHEQUE_OPERATIONS";
// The string is what gets looked up, so its spelling has to match the dictionaries letter for
// letter. Changing CONFRIM here alone would leave the key without a text; the same holds for
// REUQEST below.
inline constexpr char TITLE_CHEQUE_CONFRIM_AMOUNT[] = "TITLE_CHEQUE_CONFRIM_AMOUNT";
inline constexpr char TITLE_CHEQUE_ISSUE_REUQEST[] = "TITLE_CHEQUE_ISSUE_REUQEST";
// A separate text and not a cut of the longer title, so a change of wording in one does not reach
// the other.
inline constexpr char TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM[] = "TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM";
inline constexpr char TITLE_CHEQUE_ISSUE_REPORT[] = "TITLE_CHEQUE_ISSUE_REPORT";
inline constexpr char TITLE_CHEQUE_BLOCK[] = "TITLE_CHEQUE_BLOCK";
inline constexpr char TITLE_CHEQUE_STATUS[] = "TITLE_CHEQUE_STATUS";
// SERIES and SERIAL differ only in their last two letters. Both compile anywhere, so a mix-up
// shows only as a wrong caption.
inline constexpr char TITLE_CHEQUE_SERIES[] = "TITLE_CHEQUE_SERIES";
inline constexpr char TITLE_CHEQUE_SERIAL[] = "TITLE_CHEQUE_SERIAL";
inline constexpr char TXT_AMOUNT[] = "TXT_AMOUNT";
inline constexpr char TITLE_CHEQUE_BRANCH[] = "TITLE_CHEQUE_BRANCH";
inline constexpr char TITLE_CHEQUE_BOOKCOUNT[] = "TITLE_CHEQUE_BOOKCOUNT";
inline constexpr char cheque_book_count[] = "cheque_book_count";

// Toll tags.
inline constexpr char TITLE_CHARGE_RFID[] = "TITLE_CHARGE_RFID";
inline constexpr char TITLE_RFID_LIST[] = "TITLE_RFID_LIST";
inline constexpr char TITLE_PAY_TOLL_SERIAL[] = "TITLE_PAY_TOLL_SERIAL";
// A complete key as well as the beginning of five longer ones, from _BALANCE to _RELEASE, so
// searching for it by prefix finds those too.
inline constexpr char TITLE_PAY_TOLL_SERVICE[] = "TITLE_PAY_TOLL_SERVICE";
inline constexpr char TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER[] = "TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER";
inline constexpr char TITLE_PAY_TOLL_SERVICE_BALANCE[] = "TITLE_PAY_TOLL_SERVICE_BALANCE";
inline constexpr char TITLE_PAY_TOLL_SERVICE_EVOUCHER[] = "TITLE_PAY_TOLL_SERVICE_EVOUCHER";
inline constexpr char TITLE_PAY_TOLL_SERVICE_CHARGE[] = "TITLE_PAY_TOLL_SERVICE_CHARGE";
inline constexpr char TITLE_PAY_TOLL_SERVICE_BLOCK[] = "TITLE_PAY_TOLL_SERVICE_BLOCK";
inline constexpr char TITLE_PAY_TOLL_SERVICE_RELEASE[] = "TITLE_PAY_TOLL_SERVICE_RELEASE";
inline constexpr char paytoll_service_list[] = "paytoll_service_list";
inline constexpr char voucher_amounts_rfid[] = "voucher_amounts_rfid";
// The digits are only part of the key. Editing them changes which text is looked up, not any limit
// on an amount.
inline constexpr char RFID_Error_OtherAmount30000[] = "RFID_Error_OtherAmount30000";
inline constexpr char RFID_Error_OtherAmount10000[] = "RFID_Error_OtherAmount10000";
inline constexpr char RFID_Error_13digits[] = "RFID_Error_13digits";
inline constexpr char RFID_SERVICE_TITLE[] = "RFID_SERVICE_TITLE";
inline constexpr char R_TITLE_ADD_SERIAL[] = "R_TITLE_ADD_SERIAL";
inline constexpr char MENU_DELETE_SERIAL[] = "MENU_DELETE_SERIAL";
inline constexpr char MENU_EDIT_SERIAL[] = "MENU_EDIT_SERIAL";
// Written without an underscore between PAY and TOLL, unlike the TITLE_PAY_TOLL keys, so a search
// for one form misses the other.
inline constexpr char TITLE_PAYTOLL[] = "TITLE_PAYTOLL";
inline constexpr char TITLE_CARDS_LIST[] = "TITLE_CARDS_LIST";
inline constexpr char OtherSerials[] = "OtherSerials";

// Every UI key above; every edition holds all of them.
inline QStringList uiKeys()
{
    // Built anew on each call, in the order of the definitions above, which makes the two easy to
    // compare.
    QStringList keys;
    // The arrays differ in length but decay to const char*, so one braced list can hold them. A
    // key left out here still compiles and works on its screen, but the coverage test never sees
    // it.
    for (const char* key :
         {MSG_COMPLETE_ALL_INFO, TITLE_EVOUCHER, TITLE_VENDORS, TITLE_CHARGE_AMOUNT, TITLE_LAST_E_VOUCHER_TRANSACTIONS,
          TITLE_IRANCELL, TITLE_MCI, TITLE_RIGHTEL, TITLE_TALIA, operators_list, operators_list_tarvin,
          voucher_amounts_Irancell, voucher_amounts_mci, voucher_amounts_tarvin_rightel, voucher_amounts_rightel,
          voucher_amounts_talia, TXT_MOBILE_NUMBER, MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE, mobilenumber_list,
          operatorsforDirectEvo_list_tarvin, operator_list_kestrin, TITLE_CHEQUE_OPERATIONS,
          TITLE_CHEQUE_CONFRIM_AMOUNT, TITLE_CHEQUE_ISSUE_REUQEST, TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM,
          TITLE_CHEQUE_ISSUE_REPORT, TITLE_CHEQUE_BLOCK, TITLE_CHEQUE_STATUS, TITLE_CHEQUE_SERIES, TITLE_CHEQUE_SERIAL,
          TXT_AMOUNT, TITLE_CHEQUE_BRANCH, TITLE_CHEQUE_BOOKCOUNT, cheque_book_count, TITLE_CHARGE_RFID,
          TITLE_RFID_LIST, TITLE_PAY_TOLL_SERIAL, TITLE_PAY_TOLL_SERVICE, TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER,
          TITLE_PAY_TOLL_SERVICE_BALANCE, TITLE_PAY_TOLL_SERVICE_EVOUCHER, TITLE_PAY_TOLL_SERVICE_CHARGE,
          TITLE_PAY_TOLL_SERVICE_BLOCK, TITLE_PAY_TOLL_SERVICE_RELEASE, paytoll_service_list, voucher_amounts_rfid,
          RFID_Error_OtherAmount30000, RFID_Error_OtherAmount10000, RFID_Error_13digits, RFID_SERVICE_TITLE,
          R_TITLE_ADD_SERIAL, MENU_DELETE_SERIAL, MENU_EDIT_SERIAL, TITLE_PAYTOLL, TITLE_CARDS_LIST, OtherSerials})
        keys << QLatin1String(key);
    return keys;
}

} // namespace VoucherKeys
