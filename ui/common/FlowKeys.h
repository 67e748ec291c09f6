#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "edition/Edition.h"

// The resource keys of the router, the first-run screens and the shared screen patterns, in one
// place per dictionary kind. The key-coverage test reads the lists below, so a key used here and
// missing from a dictionary fails the build's tests instead of showing a blank on a phone.
namespace FlowKeys
{

// UI dictionary (screen texts, alert and action-sheet texts).
inline constexpr char TITLE_OK[] = "TITLE_OK";
inline constexpr char BTN_OK[] = "BTN_OK";
inline constexpr char BTN_CANCEL[] = "BTN_CANCEL";
inline constexpr char ERROR_TITLE[] = "ERROR_TITLE";

// Language choice and the rules sheet.
inline constexpr char acceptrules[] = "acceptrules";

// Terms of registering a card or an account.
inline constexpr char AGREEMENT[] = "AGREEMENT";
inline constexpr char TITLE_AGREEMENT[] = "TITLE_AGREEMENT";
inline constexpr char TITLE_AGREEMENTACOUNT[] = "TITLE_AGREEMENTACOUNT";
inline constexpr char BTN_CARD_OK[] = "BTN_CARD_OK";

// Application password set-up.
inline constexpr char WK_FIRST_LOGIN_TEXT[] = "WK_FIRST_LOGIN_TEXT";
inline constexpr char TXT_PASSWORD[] = "TXT_PASSWORD";
inline constexpr char TXT_REPEAT_PASSWORD[] = "TXT_REPEAT_PASSWORD";
inline constexpr char BTNLOGIN[] = "BTNLOGIN";
inline constexpr char MSG_PASSWORD_LENTGH_INVALIDE[] = "MSG_PASSWORD_LENTGH_INVALIDE";
inline constexpr char TITLE_NOT_PASSWORD_EQ[] = "TITLE_NOT_PASSWORD_EQ";
// Shown when the password could not be stored: the user stays on the screen and can try again.
inline constexpr char MSG_PASSWORD_SAVE_FAILED[] = "MSG_PASSWORD_SAVE_FAILED";

// The bank's welcome text, one per edition.
inline constexpr char TARVIN_WELCOME[] = "TARVIN_WELCOME";
inline constexpr char SORBEL_WELCOME[] = "SORBEL_WELCOME";
inline constexpr char KESTRIN_WELCOME[] = "KESTRIN_WELCOME";
inline constexpr char WK_WELCOME[] = "WK_WELCOME";

// Command-and-reply dictionary: the right-hand back button's stand-in title.
inline constexpr char buttonback[] = "buttonback";

// The welcome key of an edition; a key that names no edition gives the sorbel text.
inline QString welcomeKey(std::optional<Edition> edition)
{
    switch (edition.value_or(Edition::sorbel)) {
    case Edition::tarvin:
        return QLatin1String(TARVIN_WELCOME);
    case Edition::kestrin:
        return QLatin1String(KESTRIN_WELCOME);
    case Edition::welkarin:
        return QLatin1String(WK_WELCOME);
    case Edition::sorbel:
        break;
    }
    return QLatin1String(SORBEL_WELCOME);
}

// Every UI key above; every edition reaches all of them.
inline QStringList uiKeys()
{
    QStringList keys;
    for (const char* key : {TITLE_OK,
                            BTN_OK,
                            BTN_CANCEL,
                            ERROR_TITLE,
                            acceptrules,
                            AGREEMENT,
                            TITLE_AGREEMENT,
                            TITLE_AGREEMENTACOUNT,
                            BTN_CARD_OK,
                            WK_FIRST_LOGIN_TEXT,
                            TXT_PASSWORD,
                            TXT_REPEAT_PASSWORD,
                            BTNLOGIN,
                            MSG_PASSWORD_LENTGH_INVALIDE,
                            TITLE_NOT_PASSWORD_EQ,
                            MSG_PASSWORD_SAVE_FAILED,
                            TARVIN_WELCOME,
                            SORBEL_WELCOME,
                            KESTRIN_WELCOME,
                            WK_WELCOME})
        keys << QLatin1String(key);
    return keys;
}

// Every command-and-reply key above; every edition reaches all of them.
inline QStringList resourceKeys()
{
    QStringList keys;
    for (const char* key : {buttonback})
        keys << QLatin1String(key);
    return keys;
}

} // namespace FlowKeys
