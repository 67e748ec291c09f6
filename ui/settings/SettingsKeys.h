#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the settings and stored-item screens. The key-coverage test reads the
// list below, so a key used here and missing from a dictionary fails the tests instead of showing a
// blank on a phone.
namespace SettingsKeys
{

// Settings menu.
inline constexpr char TITLE_CONFIGURATION_LIST[] = "TITLE_CONFIGURATION_LIST";
inline constexpr char TITLE_BANKS_NUMBERS[] = "TITLE_BANKS_NUMBERS";
inline constexpr char CHANGE_LANGUAGE[] = "CHANGE_LANGUAGE";
inline constexpr char TITLE_CHANGE_FONT_SIZE[] = "TITLE_CHANGE_FONT_SIZE";
// Title of the screen that replaces the application password.
inline constexpr char TITLE_CHANGE_PASSWORD[] = "TITLE_CHANGE_PASSWORD";
inline constexpr char TITLE_SMSSendType[] = "TITLE_SMSSendType";
inline constexpr char TITLE_EMAIL[] = "TITLE_EMAIL";
inline constexpr char TITLE_FAX[] = "TITLE_FAX";
// Shared as the title by the merchant list and the merchant editor.
inline constexpr char TITLE_MERCHANT[] = "TITLE_MERCHANT";
inline constexpr char TITLE_CHECK_VERSION[] = "TITLE_CHECK_VERSION";

// SMS-centre numbers.
inline constexpr char phone_numbers[] = "phone_numbers";
inline constexpr char TITLE_CHANGE_BANK_NUMBER[] = "TITLE_CHANGE_BANK_NUMBER";

// Language and font size.
inline constexpr char TITLE_SELECT_LANGUAGE[] = "TITLE_SELECT_LANGUAGE";
inline constexpr char CHANGED_LANGUAGE[] = "CHANGED_LANGUAGE";
inline constexpr char TITLE_SMALL[] = "TITLE_SMALL";
inline constexpr char TITLE_MEDIUM[] = "TITLE_MEDIUM";
// The value is what gets looked up, so its spelling has to match the dictionaries letter for
// letter; the same goes for the other unusual spellings here.
inline constexpr char TITLE_LARG[] = "TITLE_LARG";
inline constexpr char TITLE_FONT_SIZES[] = "TITLE_FONT_SIZES";
inline constexpr char MSG_CHANGE_SUCCESSFULLY[] = "MSG_CHANGE_SUCCESSFULLY";
// A change the store did not take (the screen stays and nothing is claimed).
inline constexpr char MSG_CHANGE_SAVE_FAILED[] = "MSG_CHANGE_SAVE_FAILED";

// Application password change.
inline constexpr char TITLE_OLD_PASSWOR[] = "TITLE_OLD_PASSWOR";
// Labels the first entry of the new password; the key after it labels the second, which must be
// equal.
inline constexpr char TITLE_NEW_PASSWORD[] = "TITLE_NEW_PASSWORD";
inline constexpr char TITLE_NEW_PASSWORD_REP[] = "TITLE_NEW_PASSWORD_REP";
// Caption of the OK button on the password change screen.
inline constexpr char BTN_LOGIN[] = "BTN_LOGIN";
// Shown when the old password does not match, and also when the settings record cannot be read.
inline constexpr char MSG_LOGIN_UNSUCESS_CHANGE_PASSWORD[] = "MSG_LOGIN_UNSUCESS_CHANGE_PASSWORD";
// Shown only once both entries have reached the minimum length, as the length is checked first.
inline constexpr char MSG_PASSWORD_REPEAT_INVALIDE[] = "MSG_PASSWORD_REPEAT_INVALIDE";
// The success message of a password change; closing it takes the user back to the command list.
inline constexpr char MSG_LOGOUT_FOR_CHANGES[] = "MSG_LOGOUT_FOR_CHANGES";

// E-mail addresses.
inline constexpr char TITLE_EMAIL_LIST[] = "TITLE_EMAIL_LIST";
inline constexpr char TITLE_NEW_EMAIL[] = "TITLE_NEW_EMAIL";
inline constexpr char MENU_DELETE_EMAIL[] = "MENU_DELETE_EMAIL";
inline constexpr char MENU_EDIT_EMAIL[] = "MENU_EDIT_EMAIL";
inline constexpr char TITLE_EMAIL_TITLE[] = "TITLE_EMAIL_TITLE";
inline constexpr char TITLE_EMAIL_ADDRESS[] = "TITLE_EMAIL_ADDRESS";
inline constexpr char MSG_EMAIL_TITLE_EMPTY[] = "MSG_EMAIL_TITLE_EMPTY";
inline constexpr char MSG_EMAIL_ADDRESS_EMPTY[] = "MSG_EMAIL_ADDRESS_EMPTY";
inline constexpr char MSG_EMAIL_INVALID[] = "MSG_EMAIL_INVALID";
inline constexpr char MSG_EMAIL_SAVED[] = "MSG_EMAIL_SAVED";
inline constexpr char MSG_EMAIL_CHANGE[] = "MSG_EMAIL_CHANGE";
inline constexpr char MSG_EMAIL_BE_SAVED[] = "MSG_EMAIL_BE_SAVED";

// Fax numbers and the fax report options.
inline constexpr char TITLE_NEW_FAX[] = "TITLE_NEW_FAX";
inline constexpr char MENU_DELETE_FAX[] = "MENU_DELETE_FAX";
inline constexpr char MENU_EDIT_FAX[] = "MENU_EDIT_FAX";
inline constexpr char TITLE_FAX_TITLE[] = "TITLE_FAX_TITLE";
inline constexpr char TITLE_FAX_NUMBER[] = "TITLE_FAX_NUMBER";
inline constexpr char MSG_FAX_TITLE_EMPTY[] = "MSG_FAX_TITLE_EMPTY";
inline constexpr char MSG_FAX_NUMBER_EMPTY[] = "MSG_FAX_NUMBER_EMPTY";
inline constexpr char MSG_FAX_BEFORE_SAVED[] = "MSG_FAX_BEFORE_SAVED";
inline constexpr char MSG_FAX_SAVED[] = "MSG_FAX_SAVED";
inline constexpr char TITLE_SEND_TO_FAX[] = "TITLE_SEND_TO_FAX";
inline constexpr char TXT_SELECT_TYPE_TRANSACTION[] = "TXT_SELECT_TYPE_TRANSACTION";
inline constexpr char TXT_COUNT_TRANSACTION[] = "TXT_COUNT_TRANSACTION";
inline constexpr char EMPTY_COUNT[] = "EMPTY_COUNT";
// A UI text array: the report types.
inline constexpr char sendfax_list_wk[] = "sendfax_list_wk";

// Merchants.
inline constexpr char TITLE_NEW_MERCHANT[] = "TITLE_NEW_MERCHANT";
// Handed to the list screen in one RowTexts value together with the new and edit keys, where the
// order of the entries decides which text goes where.
inline constexpr char MENU_DELETE_MERCHANT[] = "MENU_DELETE_MERCHANT";
inline constexpr char MENU_EDIT_MERCHANT[] = "MENU_EDIT_MERCHANT";
inline constexpr char TITLE_MERCHANT_ID[] = "TITLE_MERCHANT_ID";
// Also the answer to an id of nothing but spaces, since the check trims the text.
inline constexpr char MSG_MERCHANT_ID_EMPTY[] = "MSG_MERCHANT_ID_EMPTY";
// Can appear while adding and while editing, because the duplicate check runs before the two part
// ways.
inline constexpr char MSG_MERCHANT_BEFORE_SAVED[] = "MSG_MERCHANT_BEFORE_SAVED";
// Serves a new id and a changed one alike, and the editor closes after it.
inline constexpr char MSG_MERCHANT_ID_SAVED[] = "MSG_MERCHANT_ID_SAVED";

// Every text key above (the array is checked apart).
inline QStringList uiKeys()
{
    QStringList keys;
    for (const char* key : {TITLE_CONFIGURATION_LIST,
                            TITLE_BANKS_NUMBERS,
                            CHANGE_LANGUAGE,
                            TITLE_CHANGE_FONT_SIZE,
                            TITLE_CHANGE_PASSWORD,
                            TITLE_SMSSendType,
                            TITLE_EMAIL,
                            TITLE_FAX,
                            TITLE_MERCHANT,
                            TITLE_CHECK_VERSION,
                            phone_numbers,
                            TITLE_CHANGE_BANK_NUMBER,
                            TITLE_SELECT_LANGUAGE,
                            CHANGED_LANGUAGE,
                            TITLE_SMALL,
                            TITLE_MEDIUM,
                            TITLE_LARG,
                            TITLE_FONT_SIZES,
                            MSG_CHANGE_SUCCESSFULLY,
                            MSG_CHANGE_SAVE_FAILED,
                            TITLE_OLD_PASSWOR,
                            TITLE_NEW_PASSWORD,
                            TITLE_NEW_PASSWORD_REP,
                            BTN_LOGIN,
                            MSG_LOGIN_UNSUCESS_CHANGE_PASSWORD,
                            MSG_PASSWORD_REPEAT_INVALIDE,
                            MSG_LOGOUT_FOR_CHANGES,
                            TITLE_EMAIL_LIST,
                            TITLE_NEW_EMAIL,
                            MENU_DELETE_EMAIL,
                            MENU_EDIT_EMAIL,
                            TITLE_EMAIL_TITLE,
                            TITLE_EMAIL_ADDRESS,
                            MSG_EMAIL_TITLE_EMPTY,
                            MSG_EMAIL_ADDRESS_EMPTY,
                            MSG_EMAIL_INVALID,
                            MSG_EMAIL_SAVED,
                            MSG_EMAIL_CHANGE,
                            MSG_EMAIL_BE_SAVED,
                            TITLE_NEW_FAX,
                            MENU_DELETE_FAX,
                            MENU_EDIT_FAX,
                            TITLE_FAX_TITLE,
                            TITLE_FAX_NUMBER,
                            MSG_FAX_TITLE_EMPTY,
                            MSG_FAX_NUMBER_EMPTY,
                            MSG_FAX_BEFORE_SAVED,
                            MSG_FAX_SAVED,
                            TITLE_SEND_TO_FAX,
                            TXT_SELECT_TYPE_TRANSACTION,
                            TXT_COUNT_TRANSACTION,
                            EMPTY_COUNT,
                            TITLE_NEW_MERCHANT,
                            MENU_DELETE_MERCHANT,
                            MENU_EDIT_MERCHANT,
                            TITLE_MERCHANT_ID,
                            MSG_MERCHANT_ID_EMPTY,
                            MSG_MERCHANT_BEFORE_SAVED,
                            MSG_MERCHANT_ID_SAVED})
        keys << QLatin1String(key);
    return keys;
}

} // namespace SettingsKeys
