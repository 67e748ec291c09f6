#pragma once

#include <QString>
#include <QStringList>

// The resource keys of the card and account lists and editors. The key-coverage test reads uiKeys(), so a key used here
// and missing from a dictionary fails the tests instead of showing a blank.
namespace CardsKeys
{

// Shared with other areas (defined there): the alert's title, the OK caption, the lists' titles.
inline constexpr char ERROR_TITLE[] = "ERROR_TITLE";
inline constexpr char BTN_CARD_OK[] = "BTN_CARD_OK";
inline constexpr char TITLE_CARDS_LIST[] = "TITLE_CARDS_LIST";
inline constexpr char TITLE_ACCOUNTS_LIST[] = "TITLE_ACCOUNTS_LIST";
inline constexpr char TITLE_CHANGE_WK_PASS_ACCOUNT[] = "TITLE_CHANGE_WK_PASS_ACCOUNT";
inline constexpr char MSG_CHANGE_SAVE_FAILED[] = "MSG_CHANGE_SAVE_FAILED";

// Card list and card editor.
inline constexpr char TITLE_ADD_CARD[] = "TITLE_ADD_CARD";
inline constexpr char MENU_DELETE_CARD[] = "MENU_DELETE_CARD";
inline constexpr char MENU_EDIT_CARD[] = "MENU_EDIT_CARD";
inline constexpr char TITLE_CARD_MENU[] = "TITLE_CARD_MENU";
inline constexpr char TXT_CARD_TITLE[] = "TXT_CARD_TITLE";
inline constexpr char TXT_CARD_NUMBER[] = "TXT_CARD_NUMBER";
inline constexpr char MSG_CARD_NUMBER_EMPTY[] = "MSG_CARD_NUMBER_EMPTY";
inline constexpr char MSG_CARD_TITLE_EMPTY[] = "MSG_CARD_TITLE_EMPTY";
inline constexpr char MSG_CARD_NUMBER_IS_TOO_SHORT[] = "MSG_CARD_NUMBER_IS_TOO_SHORT";
inline constexpr char MSG_CARD_SAVED[] = "MSG_CARD_SAVED";
inline constexpr char MSG_SUCCESS_CARD_EDIT[] = "MSG_SUCCESS_CARD_EDIT";
inline constexpr char DublicateCardName[] = "DublicateCardName";

// Account list and account editor.
inline constexpr char TITLE_ADD_ACCOUNT[] = "TITLE_ADD_ACCOUNT";
inline constexpr char MENU_DELETE_ACCOUNT[] = "MENU_DELETE_ACCOUNT";
inline constexpr char MENU_EDIT_ACCOUNT[] = "MENU_EDIT_ACCOUNT";
inline constexpr char TITLE_ACCOUNT_MENU[] = "TITLE_ACCOUNT_MENU";
inline constexpr char TXT_ACCOUNT_TITLE[] = "TXT_ACCOUNT_TITLE";
inline constexpr char TXT_ACCOUNT_NUMBER[] = "TXT_ACCOUNT_NUMBER";
inline constexpr char MSG_CARD_NUMBER_ISEMPTY[] = "MSG_CARD_NUMBER_ISEMPTY";
inline constexpr char MSG_ACCOUNT_TITLE_EMPTY[] = "MSG_ACCOUNT_TITLE_EMPTY";
inline constexpr char ACCOUNT_NUMBER_INVALID[] = "ACCOUNT_NUMBER_INVALID";
inline constexpr char DublicateAccountName[] = "DublicateAccountName";
inline constexpr char MSG_SUCCESS_ACCOUNT_EDIT[] = "MSG_SUCCESS_ACCOUNT_EDIT";
inline constexpr char MSG_ACCOUNT_SAVED[] = "MSG_ACCOUNT_SAVED";

// The text keys (arrays are checked on their own).
inline QStringList uiKeys()
{
    const char* const keys[] = {ERROR_TITLE,
                                BTN_CARD_OK,
                                TITLE_CARDS_LIST,
                                TITLE_ACCOUNTS_LIST,
                                TITLE_CHANGE_WK_PASS_ACCOUNT,
                                MSG_CHANGE_SAVE_FAILED,
                                TITLE_ADD_CARD,
                                MENU_DELETE_CARD,
                                MENU_EDIT_CARD,
                                TITLE_CARD_MENU,
                                TXT_CARD_TITLE,
                                TXT_CARD_NUMBER,
                                MSG_CARD_NUMBER_EMPTY,
                                MSG_CARD_TITLE_EMPTY,
                                MSG_CARD_NUMBER_IS_TOO_SHORT,
                                MSG_CARD_SAVED,
                                MSG_SUCCESS_CARD_EDIT,
                                DublicateCardName,
                                TITLE_ADD_ACCOUNT,
                                MENU_DELETE_ACCOUNT,
                                MENU_EDIT_ACCOUNT,
                                TITLE_ACCOUNT_MENU,
                                TXT_ACCOUNT_TITLE,
                                TXT_ACCOUNT_NUMBER,
                                MSG_CARD_NUMBER_ISEMPTY,
                                MSG_ACCOUNT_TITLE_EMPTY,
                                ACCOUNT_NUMBER_INVALID,
                                DublicateAccountName,
                                MSG_SUCCESS_ACCOUNT_EDIT,
                                MSG_ACCOUNT_SAVED};
    QStringList list;
    for (const char* key : keys)
        list << QLatin1String(key);
    return list;
}

} // namespace CardsKeys
