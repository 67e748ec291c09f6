/*
 * Names the text keys of the log, help and about screens and lists them for checking against the
 * dictionaries. Screens look texts up through the constants, and uiKeys() gathers those shown in
 * every edition, while helpKeys() repeats the literals that HelpListViewController.cpp keeps in
 * its topic tables. Nothing links the lists to their sources, so a new key has to be added to both
 * by hand.
 */
#pragma once

#include <QString>
#include <QStringList>

// The resource keys of the log, help and about screens. The key-coverage tests read the lists below,
// so a key used here and missing from a dictionary fails the tests instead of showing a blank.
namespace LogKeys
{

// Log chooser and log lists.
inline constexpr char TITLE_CHOOSE_LOG[] = "TITLE_CHOOSE_LOG";
inline constexpr char LIST_VIEW_CHOOSE_LOG_ALL_LOG[] = "LIST_VIEW_CHOOSE_LOG_ALL_LOG";
// Not in uiKeys(), which is meant for keys shown in every edition, so a check driven by that list
// does not cover this key.
inline constexpr char LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER[] = "LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER";
inline constexpr char TITLE_LOG_LIST[] = "TITLE_LOG_LIST";
inline constexpr char TITLE_EVOUCHER_LOG_LIST[] = "TITLE_EVOUCHER_LOG_LIST";
// Caption of the first menu entry on a log row, which deletes that entry; TITLE_DELETE_ALL
// captions the second, which deletes the whole list shown.
inline constexpr char TITLE_DELETE[] = "TITLE_DELETE";
inline constexpr char TITLE_DELETE_ALL[] = "TITLE_DELETE_ALL";

// Log entry.
inline constexpr char TITLE_LOG[] = "TITLE_LOG";
// Key of the caption over the log entry screen's button. CommandCode::rereadresponse has the same
// name but is the command that the button sends.
inline constexpr char rereadresponse[] = "rereadresponse";
inline constexpr char DATE[] = "DATE";
inline constexpr char TIME[] = "TIME";
inline constexpr char TITLE_DATE_TRANSACTION[] = "TITLE_DATE_TRANSACTION";
inline constexpr char TITLE_TIME_TRANSACTION[] = "TITLE_TIME_TRANSACTION";

// Help and about.
inline constexpr char TITLE_HELP[] = "TITLE_HELP";
inline constexpr char TITLE_ABOUT[] = "TITLE_ABOUT";
// The doubled T is part of the string that is looked up, so the value has to match the
// dictionary's spelling whatever the constant is called.
inline constexpr char TITTLEABOUT[] = "TITTLEABOUT";

// UI keys every edition shows.
inline QStringList uiKeys()
{
    // QLatin1String reads one character per byte, so the keys have to stay within Latin-1. The
    // returned list holds its own QString copies.
    return {QLatin1String(TITLE_CHOOSE_LOG),
            QLatin1String(LIST_VIEW_CHOOSE_LOG_ALL_LOG),
            QLatin1String(TITLE_LOG_LIST),
            QLatin1String(TITLE_EVOUCHER_LOG_LIST),
            QLatin1String(TITLE_DELETE),
            QLatin1String(TITLE_DELETE_ALL),
            QLatin1String(TITLE_LOG),
            QLatin1String(rereadresponse),
            QLatin1String(DATE),
            QLatin1String(TIME),
            QLatin1String(TITLE_DATE_TRANSACTION),
            QLatin1String(TITLE_TIME_TRANSACTION),
            QLatin1String(TITLE_HELP),
            QLatin1String(TITLE_ABOUT),
            QLatin1String(TITTLEABOUT)};
}

// Command-and-reply keys of the help topics (titles and paragraphs) every edition shows.
inline QStringList helpKeys()
{
    QStringList keys;
    // Nine titles come first, then the paragraphs. A key shared by several topics, such as
    // confirmhelp, is listed once. The password topics are included as well, and "ramz hesab" is a
    // single key with a blank in it.
    for (const char* key : {"balanceCard",
                            "transferFundFromCard",
                            "billFromCard",
                            "paymentpay",
                            "balanceAccount",
                            "transferFundFromAccount",
                            "typePins",
                            "changeaccountpassword",
                            "billFromAccount",
                            "balanceAccounthelp",
                            "accountHelp",
                            "selectbalancehelp",
                            "passAccounthelp",
                            "confirmhelp",
                            "transferhelp",
                            "cardhelp",
                            "selectfundhelp",
                            "destcardhelp",
                            "amounthelp",
                            "pinhelp",
                            "transferlastpin",
                            "balancehelp",
                            "choosePaymentCard",
                            "paymentConfirmationCard",
                            "enteryourPIN2",
                            "receiveYourResponse",
                            "billcardhelp",
                            "selectpaybillhelp",
                            "billhelp",
                            "payhelp",
                            "transferAccounthelp",
                            "destaccounthelp",
                            "billAccounthelp",
                            "Pinlogin",
                            "ChangePinlogin",
                            "Pin2",
                            "ramz hesab",
                            "chaccpinst1",
                            "chaccpinstart",
                            "chaccpinst2",
                            "chaccpinst3",
                            "chaccpinst4",
                            "chaccpinst5"})
        keys.append(QLatin1String(key));
    return keys;
}

} // namespace LogKeys
