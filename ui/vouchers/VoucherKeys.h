#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the e-voucher and top-up screens. The key-coverage test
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
inline constexpr char operators_list_tarvin[] = "operators_list_tarvin";
inline constexpr char voucher_amounts_Irancell[] = "voucher_amounts_Irancell";
inline constexpr char voucher_amounts_mci[] = "voucher_amounts_mci";
inline constexpr char voucher_amounts_tarvin_rightel[] = "voucher_amounts_tarvin_rightel";
inline constexpr char voucher_amounts_rightel[] = "voucher_amounts_rightel";
inline constexpr char voucher_amounts_talia[] = "voucher_amounts_talia";

// Directed top-up.
inline constexpr char TXT_MOBILE_NUMBER[] = "TXT_MOBILE_NUMBER";
inline constexpr char MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE[] = "MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE";
inline constexpr char mobilenumber_list[] = "mobilenumber_list";
inline constexpr char operatorsforDirectEvo_list_tarvin[] = "operatorsforDirectEvo_list_tarvin";
inline constexpr char operator_list_kestrin[] = "operator_list_kestrin";

// Every UI key above; every edition holds all of them.
inline QStringList uiKeys()
{
    QStringList keys;
    for (const char* key : {MSG_COMPLETE_ALL_INFO,
                            TITLE_EVOUCHER,
                            TITLE_VENDORS,
                            TITLE_CHARGE_AMOUNT,
                            TITLE_LAST_E_VOUCHER_TRANSACTIONS,
                            TITLE_IRANCELL,
                            TITLE_MCI,
                            TITLE_RIGHTEL,
                            TITLE_TALIA,
                            operators_list,
                            operators_list_tarvin,
                            voucher_amounts_Irancell,
                            voucher_amounts_mci,
                            voucher_amounts_tarvin_rightel,
                            voucher_amounts_rightel,
                            voucher_amounts_talia,
                            TXT_MOBILE_NUMBER,
                            MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE,
                            mobilenumber_list,
                            operatorsforDirectEvo_list_tarvin,
                            operator_list_kestrin})
        keys << QLatin1String(key);
    return keys;
}

} // namespace VoucherKeys
