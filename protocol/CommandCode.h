#pragma once

#include <QtGlobal>

// The one-byte code of every command the client sends or receives. The enumerators are the
// command-name resource keys where a code has one key of its own; the lower-case names are the
// keys of the command-and-reply dictionary and must stay spelled exactly as they are.
namespace CommandCode
{
enum Value : quint8 {
    none = 0,
    ActivationKeyExchange = 9,
    directevocher = 61,
    TITLE_UPDATE_SERVICE = 63,
    TITLE_PAY_TOLL_SERVICE_RELEASE = 64,
    TITLE_PAY_TOLL_SERVICE_BLOCK = 65,
    rereadresponse = 70,
    payastaus = 80,
    treelasttrasfer = 87,
    lastbillpayments = 88,
    sendtofax = 89,
    treelasttransaction = 91,
    cmdchequestatus = 92,
    cmdchequeissuereport = 93,
    cmdchequeblock = 94,
    cmdchequeissuerequest = 95,
    cmdchequeconfirmamount = 96,
    cmdsubcide = 97,
    shebacode = 98,
    cmdthreelastevoucher = 99,
    KeyExchange = 100,
    balance = 101,
    fundrequest = 102,
    billrequest = 103,
    gettransactions = 104,
    savecardaccountrequest = 105,
    fundrequestverify = 106,
    updatephonessuccess = 107,
    cmdUpdateConfigs = 108,
    purchaseverify = 109,
    purchase = 110,
    paymentverify = 111,
    payment = 112,
    sendtomail = 113,
    blockcardaccount = 114,
    merchantconfirmation = 115,
    purchasepush = 116,
    pushsinglefield = 117,
    installmentstatus = 118,
    releasecardaccount = 119,
    changepassword = 120,
    evoucher = 121,
    BillPaymentVerify = 122,
    cmdCheckVersion = 123,
    evoucherrfid = 124,
    evoucherrfidbalance = 125,
    evoucherrfidserialbalance = 126,
};
} // namespace CommandCode

// The command-name keys, in one place. All but TITLE_GET_TRANSACTIONS are keys of the
// command-and-reply dictionary; that one is a key of the UI dictionary (the tarvin edition's
// name of 104 for credit and youth cards).
namespace CommandNameKey
{
inline constexpr const char* ActivationKeyExchange = "ActivationKeyExchange";
inline constexpr const char* directevocher = "directevocher";
inline constexpr const char* TITLE_UPDATE_SERVICE = "TITLE_UPDATE_SERVICE";
inline constexpr const char* TITLE_PAY_TOLL_SERVICE_RELEASE = "TITLE_PAY_TOLL_SERVICE_RELEASE";
inline constexpr const char* TITLE_PAY_TOLL_SERVICE_BLOCK = "TITLE_PAY_TOLL_SERVICE_BLOCK";
inline constexpr const char* payastaus = "payastaus";
inline constexpr const char* treelasttrasfer = "treelasttrasfer";
inline constexpr const char* lastbillpayments = "lastbillpayments";
inline constexpr const char* sendtofax = "sendtofax";
inline constexpr const char* treelasttransaction = "treelasttransaction";
inline constexpr const char* cmdchequestatus = "cmdchequestatus";
inline constexpr const char* cmdchequeissuereport = "cmdchequeissuereport";
inline constexpr const char* cmdchequeblock = "cmdchequeblock";
inline constexpr const char* cmdchequeissuerequest = "cmdchequeissuerequest";
inline constexpr const char* cmdchequeconfirmamount = "cmdchequeconfirmamount";
inline constexpr const char* cmdsubcide = "cmdsubcide";
inline constexpr const char* shebacode = "shebacode";
inline constexpr const char* cmdthreelastevoucher = "cmdthreelastevoucher";
inline constexpr const char* KeyExchange = "KeyExchange";
inline constexpr const char* balance = "balance";
inline constexpr const char* fundrequestaccount = "fundrequestaccount";
inline constexpr const char* fundrequest = "fundrequest";
inline constexpr const char* transfersatna = "transfersatna";
inline constexpr const char* transferpaia = "transferpaia";
inline constexpr const char* billrequest = "billrequest";
inline constexpr const char* TITLE_GET_TRANSACTIONS = "TITLE_GET_TRANSACTIONS";
inline constexpr const char* savecardrequest = "savecardrequest";
inline constexpr const char* saveaccountrequest = "saveaccountrequest";
inline constexpr const char* updatephonessuccess = "updatephonessuccess";
inline constexpr const char* cmdUpdateConfigs = "cmdUpdateConfigs";
inline constexpr const char* purchaseverify = "purchaseverify";
inline constexpr const char* purchase = "purchase";
inline constexpr const char* paymentverify = "paymentverify";
inline constexpr const char* payment = "payment";
inline constexpr const char* sendtomail = "sendtomail";
inline constexpr const char* lockcard = "lockcard";
inline constexpr const char* accountblock = "accountblock";
inline constexpr const char* merchantconfirmation = "merchantconfirmation";
inline constexpr const char* installmentstatus = "installmentstatus";
inline constexpr const char* releasecard = "releasecard";
inline constexpr const char* accountrelease = "accountrelease";
inline constexpr const char* changepassword = "changepassword";
inline constexpr const char* changeaccountpassword = "changeaccountpassword";
inline constexpr const char* evoucher = "evoucher";
inline constexpr const char* BillPaymentVerify = "BillPaymentVerify";
inline constexpr const char* cmdCheckVersion = "cmdCheckVersion";
inline constexpr const char* evoucherrfid = "evoucherrfid";
inline constexpr const char* evoucherrfidbalance = "evoucherrfidbalance";

// Every key of the command-and-reply dictionary above (TITLE_GET_TRANSACTIONS is not among them).
inline constexpr const char* resourceKeys[] = {
    ActivationKeyExchange,
    directevocher,
    TITLE_UPDATE_SERVICE,
    TITLE_PAY_TOLL_SERVICE_RELEASE,
    TITLE_PAY_TOLL_SERVICE_BLOCK,
    payastaus,
    treelasttrasfer,
    lastbillpayments,
    sendtofax,
    treelasttransaction,
    cmdchequestatus,
    cmdchequeissuereport,
    cmdchequeblock,
    cmdchequeissuerequest,
    cmdchequeconfirmamount,
    cmdsubcide,
    shebacode,
    cmdthreelastevoucher,
    KeyExchange,
    balance,
    fundrequestaccount,
    fundrequest,
    transfersatna,
    transferpaia,
    billrequest,
    savecardrequest,
    saveaccountrequest,
    updatephonessuccess,
    cmdUpdateConfigs,
    purchaseverify,
    purchase,
    paymentverify,
    payment,
    sendtomail,
    lockcard,
    accountblock,
    merchantconfirmation,
    installmentstatus,
    releasecard,
    accountrelease,
    changepassword,
    changeaccountpassword,
    evoucher,
    BillPaymentVerify,
    cmdCheckVersion,
    evoucherrfid,
    evoucherrfidbalance,
};
} // namespace CommandNameKey

// The record's `type`: whether the card number, the account number or neither goes into the body.
namespace RequestType
{
enum Value : quint8 { generalMode = 4, cardMode = 8, accountMode = 12 };
}

// The record's `paymentType`: whether the paying side is a card or an account (same values).
namespace PaymentType
{
enum Value : quint8 { generalMode = 4, cardMode = 8, accountMode = 12 };
}

// The one-byte kind of the chosen card or account.
namespace CardAccountType
{
enum Value : quint8 { creditKind = 1, paymentKind = 2, youthKind = 3, otherBankKind = 4 };
}

// The record's `destinationType`, a one-character text.
namespace DestinationType
{
inline constexpr const char* accountDestination = "1";
inline constexpr const char* cardDestination = "2";
inline constexpr const char* satnaDestination = "3";
inline constexpr const char* payaDestination = "4";
} // namespace DestinationType
