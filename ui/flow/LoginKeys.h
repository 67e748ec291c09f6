/*
 * Each constant's value spells the constant's own name, and that text, not the C++ identifier, is
 * what the screens look up. A screen wraps a constant in QLatin1String and hands it to uiText for
 * a label or title, or to showInputError for a message. The constants and the array in uiKeys are
 * two separate lists that nothing in the language ties together, so a new key has to be entered in
 * both. Being inline, the constants are single objects shared by the source files that include
 * this header.
 */
#pragma once

#include <QString>
#include <QStringList>

// The resource keys of the login, the activation screens, the PIN step, the confirm and wait
// screens, the main menu and the send-type screens. The key-coverage test reads the list below, so
// a key used here and missing from a dictionary fails the tests instead of showing a blank.
namespace LoginKeys
{

// Login.
inline constexpr char TXT_LOGIN_PASS[] = "TXT_LOGIN_PASS";
inline constexpr char BTN_LOGIN[] = "BTN_LOGIN";
// The login screen shows this for a wrong password and also when the settings record cannot be
// read, because validateUser returns false for both.
inline constexpr char MSG_LOGIN_UNSUCESS[] = "MSG_LOGIN_UNSUCESS";

// Activation screens.
inline constexpr char TXT_MOBILE_NUMBER[] = "TXT_MOBILE_NUMBER";
// The lower-case start belongs to the key itself: the same letters in another case are a different
// string.
inline constexpr char txtActivationKey[] = "txtActivationKey";
inline constexpr char NATIONAL_CODE[] = "NATIONAL_CODE";
inline constexpr char MSG_MOBILE_NUMBER_SHORT[] = "MSG_MOBILE_NUMBER_SHORT";
inline constexpr char MSG_ACTIVATION_KEY_SHORT[] = "MSG_ACTIVATION_KEY_SHORT";
inline constexpr char MSG_NATIONALCODE_SHORT_LENGTH[] = "MSG_NATIONALCODE_SHORT_LENGTH";
inline constexpr char SwitchExit[] = "SwitchExit";

// PIN step.
inline constexpr char TXT_PIN[] = "TXT_PIN";
// NavigateParamKey has a constant of the same name, which PasswordViewController reads as a
// navigation parameter; this one is the text it then shows.
inline constexpr char TITLE_ACCOUNT_PASSWORD[] = "TITLE_ACCOUNT_PASSWORD";
// Returned by checkPass for a card PIN in tarvin and welkarin: 4 and 13 characters get this
// message, 5 and 12 do not.
inline constexpr char MSG_PASSWORD_BETWEEN_5_12[] = "MSG_PASSWORD_BETWEEN_5_12";
// The limit behind this message is the minimum passed to checkPass, so changing the key or its
// text does not change the rule.
inline constexpr char MSG_ACCOUNT_PASSWORD_LESSS_6[] = "MSG_ACCOUNT_PASSWORD_LESSS_6";

// Confirm and wait screens.
inline constexpr char TITLE_CONFRIM_TO_SEND[] = "TITLE_CONFRIM_TO_SEND";
inline constexpr char TITLE_ARE_YOU_SURE[] = "TITLE_ARE_YOU_SURE";
inline constexpr char TITLE_KEY_WAIT[] = "TITLE_KEY_WAIT";
inline constexpr char MSG_WAIT_FOR_RESPONSE[] = "MSG_WAIT_FOR_RESPONSE";

// Main menu.
inline constexpr char TITLE_COMMAND_LIST[] = "TITLE_COMMAND_LIST";
inline constexpr char TITLE_CARDS_LIST[] = "TITLE_CARDS_LIST";
inline constexpr char TITLE_ACCOUNTS_LIST[] = "TITLE_ACCOUNTS_LIST";
inline constexpr char TITILE_OTHER_SERVICE[] = "TITILE_OTHER_SERVICE";
inline constexpr char TITLE_SETTING[] = "TITLE_SETTING";
inline constexpr char TITLE_SETTINGS_LOGS[] = "TITLE_SETTINGS_LOGS";
inline constexpr char TITLE_HELP[] = "TITLE_HELP";
inline constexpr char TITLE_ABOUT[] = "TITLE_ABOUT";
inline constexpr char TITLE_RFID_LIST[] = "TITLE_RFID_LIST";
inline constexpr char TITLE_EXIT[] = "TITLE_EXIT";
inline constexpr char MSG_EXIT[] = "MSG_EXIT";
inline constexpr char TITLE_NO[] = "TITLE_NO";
inline constexpr char TITLE_YES[] = "TITLE_YES";

// Send-type screens.
inline constexpr char TITLE_SMSSendType[] = "TITLE_SMSSendType";
inline constexpr char TITLE_SMS[] = "TITLE_SMS";
inline constexpr char TITLE_GPRS[] = "TITLE_GPRS";
inline constexpr char MSG_INVALID_IP_ADDRESS[] = "MSG_INVALID_IP_ADDRESS";
inline constexpr char MENU_UPDATE_BANK_NUMBER[] = "MENU_UPDATE_BANK_NUMBER";
inline constexpr char TITLE_BANKS_NUMBERS[] = "TITLE_BANKS_NUMBERS";
// A save the store refused (the settings area's text).
inline constexpr char MSG_CHANGE_SAVE_FAILED[] = "MSG_CHANGE_SAVE_FAILED";

// Every UI key above; every edition reaches all of them.
inline QStringList uiKeys()
{
    // The array takes its length from the initialiser, so no count needs updating. A constant left
    // out here still compiles and still works on its screen, but is absent from the returned list.
    const char* const keys[] = {TXT_LOGIN_PASS,
                                BTN_LOGIN,
                                MSG_LOGIN_UNSUCESS,
                                TXT_MOBILE_NUMBER,
                                txtActivationKey,
                                NATIONAL_CODE,
                                MSG_MOBILE_NUMBER_SHORT,
                                MSG_ACTIVATION_KEY_SHORT,
                                MSG_NATIONALCODE_SHORT_LENGTH,
                                SwitchExit,
                                TXT_PIN,
                                TITLE_ACCOUNT_PASSWORD,
                                MSG_PASSWORD_BETWEEN_5_12,
                                MSG_ACCOUNT_PASSWORD_LESSS_6,
                                TITLE_CONFRIM_TO_SEND,
                                TITLE_ARE_YOU_SURE,
                                TITLE_KEY_WAIT,
                                MSG_WAIT_FOR_RESPONSE,
                                TITLE_COMMAND_LIST,
                                TITLE_CARDS_LIST,
                                TITLE_ACCOUNTS_LIST,
                                TITILE_OTHER_SERVICE,
                                TITLE_SETTING,
                                TITLE_SETTINGS_LOGS,
                                TITLE_HELP,
                                TITLE_ABOUT,
                                TITLE_RFID_LIST,
                                TITLE_EXIT,
                                MSG_EXIT,
                                TITLE_NO,
                                TITLE_YES,
                                TITLE_SMSSendType,
                                TITLE_SMS,
                                TITLE_GPRS,
                                MSG_INVALID_IP_ADDRESS,
                                MENU_UPDATE_BANK_NUMBER,
                                TITLE_BANKS_NUMBERS,
                                MSG_CHANGE_SAVE_FAILED};
    QStringList list;
    // QLatin1String takes one character from each byte up to the terminating null, which fits
    // these plain ASCII names. The list holds QString copies, not pointers to the arrays.
    for (const char* key : keys)
        list << QLatin1String(key);
    // Each call builds a new list in the order of the array, so a caller may change its own
    // without affecting another.
    return list;
}

} // namespace LoginKeys
