/*
 * Holds the resource keys as constants, so that forms and rules refer to a text by name and a
 * misspelled constant fails to compile. Each value repeats its constant's name, and TransferForm
 * passes these keys on as strings that the screens turn into text through uiText. uiKeys() gathers
 * the text keys into one list and is maintained by hand next to the constants. `inline constexpr`
 * lets several source files include the header and share one definition.
 */
#pragma once

#include <QString>
#include <QStringList>

// The resource keys of the transfer forms, the Paya status inquiry, the IBAN lookup, the password
// change forms and the transaction count choice. The key-coverage test reads
// uiKeys(), so a key used here and missing from a dictionary fails the tests, not the phone.
namespace TransferKeys
{

// Labels.
inline constexpr char TXT_SRC_CARD[] = "TXT_SRC_CARD";
// Source label outside card mode; card mode takes the key above.
inline constexpr char TITLE_ACCOUNT_SOURCE[] = "TITLE_ACCOUNT_SOURCE";
// Destination label in card mode, whatever the destination type.
inline constexpr char TXT_DST_CARD[] = "TXT_DST_CARD";
// Outside card mode, for destination types "3" and "4", where an IBAN is typed.
inline constexpr char TITLE_SHEBA_DESTINATION[] = "TITLE_SHEBA_DESTINATION";
// Outside card mode, for the remaining destination types.
inline constexpr char TITLE_ACCOUNT_DESTINATION[] = "TITLE_ACCOUNT_DESTINATION";
// The same label in both modes and for every destination type.
inline constexpr char TXT_AMOUNT[] = "TXT_AMOUNT";
inline constexpr char TXT_CVV2[] = "TXT_CVV2";
inline constexpr char TXT_EXPIREDATE[] = "TXT_EXPIREDATE";
inline constexpr char TXT_YEAR[] = "TXT_YEAR";
inline constexpr char TXT_MONTH[] = "TXT_MONTH";
inline constexpr char TXT_NAME[] = "TXT_NAME";
inline constexpr char TXT_FAMILY[] = "TXT_FAMILY";
// Together with the description label, set by the tarvin Satna and Paya form in its
// setUpExtraFields.
inline constexpr char TXT_DESBANKNAME[] = "TXT_DESBANKNAME";
inline constexpr char TXT_DESCRIPTION[] = "TXT_DESCRIPTION";
inline constexpr char TITLE_PAYA_CODE[] = "TITLE_PAYA_CODE";

// Titles (the menus' own texts).
inline constexpr char TITLE_TRANSFER_FUNDU_TO_CARD[] = "TITLE_TRANSFER_FUNDU_TO_CARD";
// Title for destination type "1"; the key above is for type "2". The tarvin Satna and Paya form
// uses neither.
inline constexpr char TITLE_TRANSFER_FUNDU_TO_ACCOUNT[] = "TITLE_TRANSFER_FUNDU_TO_ACCOUNT";
// Types "3" and "4" have their titles in every form, as TransferForm::titleKey tests them before
// looking at the form.
inline constexpr char TITLE_FUND_TRANSFER_SATNA[] = "TITLE_FUND_TRANSFER_SATNA";
// Spelled PAIA here and PAYA in the status key below. The spelling is part of the key, so it can
// change only together with the dictionaries.
inline constexpr char TITLE_FUND_TRANSFER_PAIA[] = "TITLE_FUND_TRANSFER_PAIA";
inline constexpr char TITLE_STATUS_PAYA[] = "TITLE_STATUS_PAYA";

// Input errors.
inline constexpr char CARD_NUMBER_SAME[] = "CARD_NUMBER_SAME";
// The plain form's answer in account mode when the destination is the source account; in card mode
// it gives the key above.
inline constexpr char ACCOUNT_NUMBER_SAME[] = "ACCOUNT_NUMBER_SAME";
// Used by the satnaPaya check for two cases: a destination equal to the source account, and a
// welkarin account number that fails validation.
inline constexpr char ACCOUNT_NUMBER_INVALID[] = "ACCOUNT_NUMBER_INVALID";
// Despite its wording, reported when the destination is empty in card mode. A wrong length has its
// own keys below.
inline constexpr char MSG_DES_CARD_LENTGH_INVALIDE[] = "MSG_DES_CARD_LENTGH_INVALIDE";
// The same empty destination outside card mode, including an IBAN that was not typed.
inline constexpr char MSG_DES_ACCOUNT_LENTGH_INVALIDE[] = "MSG_DES_ACCOUNT_LENTGH_INVALIDE";
// Reported for a card destination of any length other than 16.
inline constexpr char MSG_CARD_NUMBER_IS_TOO_SHORT[] = "MSG_CARD_NUMBER_IS_TOO_SHORT";
// Reported for an IBAN of any length other than 24 digits, counted without "IR".
inline constexpr char WRONG_SHEBACODE_LENGTH[] = "WRONG_SHEBACODE_LENGTH";
// Reported for an empty amount.
inline constexpr char MSG_AMOUNT_LENTGH_INVALIDE[] = "MSG_AMOUNT_LENTGH_INVALIDE";
// The plain and Shetab forms report a failed welkarin account check with this key, the satnaPaya
// form with ACCOUNT_NUMBER_INVALID.
inline constexpr char R_MSG_WK_ACCOUNT_NUMBER_INVALID[] = "R_MSG_WK_ACCOUNT_NUMBER_INVALID";
// Source or destination card starts with the deployment's excluded prefix.
inline constexpr char MSG_TRANSFER_PAYMENT_INVALID[] = "MSG_TRANSFER_PAYMENT_INVALID";
// This key and the next two belong to the interbank group and can appear only while it is shown.
inline constexpr char MSG_CVV2_LENTGH_INVALID[] = "MSG_CVV2_LENTGH_INVALID";
inline constexpr char MSG_YEAR_LENTGH_INVALID[] = "MSG_YEAR_LENTGH_INVALID";
inline constexpr char MSG_MOUNTH_LENTGH_INVALID[] = "MSG_MOUNTH_LENTGH_INVALID";
// Shared by both Satna and Paya checks, as is the family name key; the two EMPTY_ keys come from
// the tarvin check alone.
inline constexpr char WRONG_SATNAPAYA_NAME[] = "WRONG_SATNAPAYA_NAME";
inline constexpr char WRONG_SATNAPAYA_FAMILY[] = "WRONG_SATNAPAYA_FAMILY";
inline constexpr char EMPTY_SATNAPAYE_DESBANKNAME[] = "EMPTY_SATNAPAYE_DESBANKNAME";
inline constexpr char EMPTY_SATNAPAYA_DESCRIPTION[] = "EMPTY_SATNAPAYA_DESCRIPTION";

// Shared with other areas (defined there too): the forms' messages, the OK and login captions.
inline constexpr char MSG_COMPLETE_ALL_INFO[] = "MSG_COMPLETE_ALL_INFO";
// The same key text as FlowKeys::TITLE_OK, through which TransferFormScreen asks for its caption.
inline constexpr char TITLE_OK[] = "TITLE_OK";
inline constexpr char BTN_LOGIN[] = "BTN_LOGIN";

// IBAN lookup.
inline constexpr char TITLE_SHABA[] = "TITLE_SHABA";
inline constexpr char TITLE_ACCOUNT_TYPE[] = "TITLE_ACCOUNT_TYPE";
inline constexpr char TITLE_ACCOUNT_NUMBER[] = "TITLE_ACCOUNT_NUMBER";
inline constexpr char AccountType_list[] = "AccountType_list"; // a text array
// A plain text, so unlike the array key above it is listed in uiKeys().
inline constexpr char CreditAccount[] = "CreditAccount";
inline constexpr char MSG_ACCOUNT_NUMBER_EMPTY[] = "MSG_ACCOUNT_NUMBER_EMPTY";

// Password change forms.
inline constexpr char TITLE_CHANGE_ACCOUNT_PASS[] = "TITLE_CHANGE_ACCOUNT_PASS";
inline constexpr char TITLE_OLD_PASSWOR[] = "TITLE_OLD_PASSWOR";
inline constexpr char TITLE_CURRENT_PASSWORD[] = "TITLE_CURRENT_PASSWORD";
inline constexpr char TITLE_NEW_PASSWORD[] = "TITLE_NEW_PASSWORD";
inline constexpr char TITLE_NEW_PASSWORD_REP[] = "TITLE_NEW_PASSWORD_REP";
// The spelling LENTGH runs through all the length messages; correcting it in one place would break
// the lookup.
inline constexpr char MSG_PASSWORD_LENTGH_INVALIDE[] = "MSG_PASSWORD_LENTGH_INVALIDE";
inline constexpr char MSG_PASSWORD_REPEAT_INVALIDE[] = "MSG_PASSWORD_REPEAT_INVALIDE";
inline constexpr char MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE[] = "MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE";

// Transaction count choice.
inline constexpr char TITLE_GET_TRANSACTIONS[] = "TITLE_GET_TRANSACTIONS";
inline constexpr char TXT_SELECT_NUM_TRANSACTION[] = "TXT_SELECT_NUM_TRANSACTION";

// The text keys (arrays are checked on their own).
inline QStringList uiKeys()
{
    QStringList keys;
    // The constants are arrays of different lengths; in the braced list each decays to a `const
    // char*`, so one loop can walk them. The order follows the declarations, which makes a missing
    // entry easy to find. A new text constant has to be added here too, or the list will not
    // contain it.
    for (const char* key : {TXT_SRC_CARD,
                            TITLE_ACCOUNT_SOURCE,
                            TXT_DST_CARD,
                            TITLE_SHEBA_DESTINATION,
                            TITLE_ACCOUNT_DESTINATION,
                            TXT_AMOUNT,
                            TXT_CVV2,
                            TXT_EXPIREDATE,
                            TXT_YEAR,
                            TXT_MONTH,
                            TXT_NAME,
                            TXT_FAMILY,
                            TXT_DESBANKNAME,
                            TXT_DESCRIPTION,
                            TITLE_PAYA_CODE,
                            TITLE_TRANSFER_FUNDU_TO_CARD,
                            TITLE_TRANSFER_FUNDU_TO_ACCOUNT,
                            TITLE_FUND_TRANSFER_SATNA,
                            TITLE_FUND_TRANSFER_PAIA,
                            TITLE_STATUS_PAYA,
                            CARD_NUMBER_SAME,
                            ACCOUNT_NUMBER_SAME,
                            ACCOUNT_NUMBER_INVALID,
                            MSG_DES_CARD_LENTGH_INVALIDE,
                            MSG_DES_ACCOUNT_LENTGH_INVALIDE,
                            MSG_CARD_NUMBER_IS_TOO_SHORT,
                            WRONG_SHEBACODE_LENGTH,
                            MSG_AMOUNT_LENTGH_INVALIDE,
                            R_MSG_WK_ACCOUNT_NUMBER_INVALID,
                            MSG_TRANSFER_PAYMENT_INVALID,
                            MSG_CVV2_LENTGH_INVALID,
                            MSG_YEAR_LENTGH_INVALID,
                            MSG_MOUNTH_LENTGH_INVALID,
                            WRONG_SATNAPAYA_NAME,
                            WRONG_SATNAPAYA_FAMILY,
                            EMPTY_SATNAPAYE_DESBANKNAME,
                            EMPTY_SATNAPAYA_DESCRIPTION,
                            MSG_COMPLETE_ALL_INFO,
                            TITLE_OK,
                            BTN_LOGIN,
                            TITLE_SHABA,
                            TITLE_ACCOUNT_TYPE,
                            TITLE_ACCOUNT_NUMBER,
                            CreditAccount,
                            MSG_ACCOUNT_NUMBER_EMPTY,
                            TITLE_CHANGE_ACCOUNT_PASS,
                            TITLE_OLD_PASSWOR,
                            TITLE_CURRENT_PASSWORD,
                            TITLE_NEW_PASSWORD,
                            TITLE_NEW_PASSWORD_REP,
                            MSG_PASSWORD_LENTGH_INVALIDE,
                            MSG_PASSWORD_REPEAT_INVALIDE,
                            MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE,
                            TITLE_GET_TRANSACTIONS,
                            TXT_SELECT_NUM_TRANSACTION})
        keys << QLatin1String(key);
    // Built afresh on each call, so a caller may change its copy freely. AccountType_list is the
    // one constant left out.
    return keys;
}

} // namespace TransferKeys
