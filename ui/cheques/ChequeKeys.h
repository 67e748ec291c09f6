#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the cheque services. The key-coverage test reads uiKeys(), so a key used
// here and missing from a dictionary fails the tests instead of showing a blank on a phone.
namespace ChequeKeys
{

// Shared with the other forms (defined there too).
inline constexpr char MSG_COMPLETE_ALL_INFO[] = "MSG_COMPLETE_ALL_INFO";

// Cheque services.
inline constexpr char TITLE_CHEQUE_OPERATIONS[] = "TITLE_CHEQUE_OPERATIONS";
inline constexpr char TITLE_CHEQUE_CONFRIM_AMOUNT[] = "TITLE_CHEQUE_CONFRIM_AMOUNT";
inline constexpr char TITLE_CHEQUE_ISSUE_REUQEST[] = "TITLE_CHEQUE_ISSUE_REUQEST";
inline constexpr char TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM[] = "TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM";
inline constexpr char TITLE_CHEQUE_ISSUE_REPORT[] = "TITLE_CHEQUE_ISSUE_REPORT";
inline constexpr char TITLE_CHEQUE_BLOCK[] = "TITLE_CHEQUE_BLOCK";
inline constexpr char TITLE_CHEQUE_STATUS[] = "TITLE_CHEQUE_STATUS";
inline constexpr char TITLE_CHEQUE_SERIES[] = "TITLE_CHEQUE_SERIES";
inline constexpr char TITLE_CHEQUE_SERIAL[] = "TITLE_CHEQUE_SERIAL";
inline constexpr char TXT_AMOUNT[] = "TXT_AMOUNT";
inline constexpr char TITLE_CHEQUE_BRANCH[] = "TITLE_CHEQUE_BRANCH";
inline constexpr char TITLE_CHEQUE_BOOKCOUNT[] = "TITLE_CHEQUE_BOOKCOUNT";
inline constexpr char cheque_book_count[] = "cheque_book_count";

// Every UI key above; every edition holds all of them.
inline QStringList uiKeys()
{
    QStringList keys;
    for (const char* key :
         {MSG_COMPLETE_ALL_INFO, TITLE_CHEQUE_OPERATIONS, TITLE_CHEQUE_CONFRIM_AMOUNT, TITLE_CHEQUE_ISSUE_REUQEST,
          TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM, TITLE_CHEQUE_ISSUE_REPORT, TITLE_CHEQUE_BLOCK, TITLE_CHEQUE_STATUS,
          TITLE_CHEQUE_SERIES, TITLE_CHEQUE_SERIAL, TXT_AMOUNT, TITLE_CHEQUE_BRANCH, TITLE_CHEQUE_BOOKCOUNT,
          cheque_book_count})
        keys << QLatin1String(key);
    return keys;
}

} // namespace ChequeKeys
