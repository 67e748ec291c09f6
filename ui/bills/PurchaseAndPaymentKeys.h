/*
 * Each constant's value is its own name, and uiKeys() collects the constants again in a
 * hand-written list. Screens wrap a constant in QLatin1String and look up its text, so a value has
 * to match the resource key character for character. Nothing ties the two halves together: a
 * constant added without an entry in uiKeys() compiles and works on screen, but the key-coverage
 * test never sees it.
 */
#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the purchase form and of the loan payment screens (payee kind, payee list,
// typed payee, payment). The key-coverage test reads the list below.
namespace PurchaseAndPaymentKeys
{

// As inline variables the arrays are one object across all sources that include this header, so
// there are no duplicate definitions at link time.
inline constexpr char TITLE_PURCHASE[] = "TITLE_PURCHASE";
inline constexpr char TITLE_MERCHANT_ID[] = "TITLE_MERCHANT_ID";
inline constexpr char TXT_AMOUNT[] = "TXT_AMOUNT";

inline constexpr char TITLE_PAYMENT[] = "TITLE_PAYMENT";
inline constexpr char TITLE_CHOOSE_PAYMENT_TYPE[] = "TITLE_CHOOSE_PAYMENT_TYPE";
// The lookup uses the value and not the constant's name, so changing this spelling to match the
// upper-case keys would ask for a different resource.
inline constexpr char paymentAccount[] = "paymentAccount";
inline constexpr char paymentCard[] = "paymentCard";
inline constexpr char TITLE_ADD_CARD[] = "TITLE_ADD_CARD";
inline constexpr char TITLE_ADD_ACCOUNT[] = "TITLE_ADD_ACCOUNT";
inline constexpr char MENU_DELETE_CARD[] = "MENU_DELETE_CARD";
inline constexpr char MENU_DELETE_ACCOUNT[] = "MENU_DELETE_ACCOUNT";
inline constexpr char MENU_EDIT_CARD[] = "MENU_EDIT_CARD";
inline constexpr char MENU_EDIT_ACCOUNT[] = "MENU_EDIT_ACCOUNT";
inline constexpr char TITLE_NEW_CARD_PAYMENT[] = "TITLE_NEW_CARD_PAYMENT";
inline constexpr char TITLE_NEW_ACCOUNT_PAYMENT[] = "TITLE_NEW_ACCOUNT_PAYMENT";
inline constexpr char MSG_CARD_NUMBER_EMPTY[] = "MSG_CARD_NUMBER_EMPTY";
inline constexpr char MSG_ACCOUNT_NUMBER_EMPTY[] = "MSG_ACCOUNT_NUMBER_EMPTY";
inline constexpr char MSG_ALLOW_SAVING_PAYMENT_CARD[] = "MSG_ALLOW_SAVING_PAYMENT_CARD";
inline constexpr char MSG_ALLOW_SAVING_PAYMENT_ACCOUNT[] = "MSG_ALLOW_SAVING_PAYMENT_ACCOUNT";
inline constexpr char TITLE_NO[] = "TITLE_NO";
inline constexpr char TITLE_YES[] = "TITLE_YES";

inline constexpr char TXT_LOAN_AMOUNT[] = "TXT_LOAN_AMOUNT";
inline constexpr char TITLE_ARE_YOU_SURE[] = "TITLE_ARE_YOU_SURE";

// Inline because the body stands in a header that several sources include.
inline QStringList uiKeys()
{
    QStringList keys;
    // The arrays differ in length, but in this braced list they decay to const char*, which gives
    // the loop one element type.
    for (const char* key : {TITLE_PURCHASE,
                            TITLE_MERCHANT_ID,
                            TXT_AMOUNT,
                            TITLE_PAYMENT,
                            TITLE_CHOOSE_PAYMENT_TYPE,
                            paymentAccount,
                            paymentCard,
                            TITLE_ADD_CARD,
                            TITLE_ADD_ACCOUNT,
                            MENU_DELETE_CARD,
                            MENU_DELETE_ACCOUNT,
                            MENU_EDIT_CARD,
                            MENU_EDIT_ACCOUNT,
                            TITLE_NEW_CARD_PAYMENT,
                            TITLE_NEW_ACCOUNT_PAYMENT,
                            MSG_CARD_NUMBER_EMPTY,
                            MSG_ACCOUNT_NUMBER_EMPTY,
                            MSG_ALLOW_SAVING_PAYMENT_CARD,
                            MSG_ALLOW_SAVING_PAYMENT_ACCOUNT,
                            TITLE_NO,
                            TITLE_YES,
                            TXT_LOAN_AMOUNT,
                            TITLE_ARE_YOU_SURE})
        keys << QLatin1String(key);
    // Built anew on each call and in the order of declaration, so a caller may change its copy.
    return keys;
}

} // namespace PurchaseAndPaymentKeys
