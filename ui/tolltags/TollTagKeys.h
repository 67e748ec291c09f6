#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the toll-tag screens. The key-coverage test reads uiKeys(), so a key used
// here and missing from a dictionary fails the tests instead of showing a blank on a phone.
namespace TollTagKeys
{

// Shared with the other forms (defined there too).
inline constexpr char MSG_COMPLETE_ALL_INFO[] = "MSG_COMPLETE_ALL_INFO";
inline constexpr char TITLE_CHARGE_AMOUNT[] = "TITLE_CHARGE_AMOUNT";

// Toll tags.
inline constexpr char TITLE_CHARGE_RFID[] = "TITLE_CHARGE_RFID";
inline constexpr char TITLE_RFID_LIST[] = "TITLE_RFID_LIST";
inline constexpr char TITLE_PAY_TOLL_SERIAL[] = "TITLE_PAY_TOLL_SERIAL";
inline constexpr char TITLE_PAY_TOLL_SERVICE[] = "TITLE_PAY_TOLL_SERVICE";
inline constexpr char TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER[] = "TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER";
inline constexpr char TITLE_PAY_TOLL_SERVICE_BALANCE[] = "TITLE_PAY_TOLL_SERVICE_BALANCE";
inline constexpr char TITLE_PAY_TOLL_SERVICE_EVOUCHER[] = "TITLE_PAY_TOLL_SERVICE_EVOUCHER";
inline constexpr char TITLE_PAY_TOLL_SERVICE_CHARGE[] = "TITLE_PAY_TOLL_SERVICE_CHARGE";
inline constexpr char TITLE_PAY_TOLL_SERVICE_BLOCK[] = "TITLE_PAY_TOLL_SERVICE_BLOCK";
inline constexpr char TITLE_PAY_TOLL_SERVICE_RELEASE[] = "TITLE_PAY_TOLL_SERVICE_RELEASE";
inline constexpr char paytoll_service_list[] = "paytoll_service_list";
inline constexpr char voucher_amounts_rfid[] = "voucher_amounts_rfid";
inline constexpr char RFID_Error_OtherAmount30000[] = "RFID_Error_OtherAmount30000";
inline constexpr char RFID_Error_OtherAmount10000[] = "RFID_Error_OtherAmount10000";
inline constexpr char RFID_Error_13digits[] = "RFID_Error_13digits";
inline constexpr char RFID_SERVICE_TITLE[] = "RFID_SERVICE_TITLE";
inline constexpr char R_TITLE_ADD_SERIAL[] = "R_TITLE_ADD_SERIAL";
inline constexpr char MENU_DELETE_SERIAL[] = "MENU_DELETE_SERIAL";
inline constexpr char MENU_EDIT_SERIAL[] = "MENU_EDIT_SERIAL";
inline constexpr char TITLE_PAYTOLL[] = "TITLE_PAYTOLL";
inline constexpr char TITLE_CARDS_LIST[] = "TITLE_CARDS_LIST";
inline constexpr char OtherSerials[] = "OtherSerials";

// Every UI key above; every edition holds all of them.
inline QStringList uiKeys()
{
    QStringList keys;
    for (const char* key : {MSG_COMPLETE_ALL_INFO,
                            TITLE_CHARGE_AMOUNT,
                            TITLE_CHARGE_RFID,
                            TITLE_RFID_LIST,
                            TITLE_PAY_TOLL_SERIAL,
                            TITLE_PAY_TOLL_SERVICE,
                            TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER,
                            TITLE_PAY_TOLL_SERVICE_BALANCE,
                            TITLE_PAY_TOLL_SERVICE_EVOUCHER,
                            TITLE_PAY_TOLL_SERVICE_CHARGE,
                            TITLE_PAY_TOLL_SERVICE_BLOCK,
                            TITLE_PAY_TOLL_SERVICE_RELEASE,
                            paytoll_service_list,
                            voucher_amounts_rfid,
                            RFID_Error_OtherAmount30000,
                            RFID_Error_OtherAmount10000,
                            RFID_Error_13digits,
                            RFID_SERVICE_TITLE,
                            R_TITLE_ADD_SERIAL,
                            MENU_DELETE_SERIAL,
                            MENU_EDIT_SERIAL,
                            TITLE_PAYTOLL,
                            TITLE_CARDS_LIST,
                            OtherSerials})
        keys << QLatin1String(key);
    return keys;
}

} // namespace TollTagKeys
