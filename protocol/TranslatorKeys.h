#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "edition/DictionaryNames.h"

// The resource keys of the request and reply lines, spelt exactly as the dictionaries hold them.
// Every key is one of the command-and-reply dictionary unless its group says otherwise.
// The key-coverage test reads uses() and commandNameLabels() below, so a label without a text fails
// the tests instead of showing a blank row on a phone.
namespace TranslatorKeys
{

// Request lines: card, account and destination.
inline constexpr char cardnumber[] = "cardnumber";
// Identifier and text are the same word throughout, but only the quoted text reaches the
// dictionary. Renaming an identifier changes no label; changing the text alone makes the lookup
// miss, and the label comes out empty.
inline constexpr char accountnumber[] = "accountnumber";
inline constexpr char paymentid[] = "paymentid";
inline constexpr char paymentaccountid[] = "paymentaccountid";
inline constexpr char currentversion[] = "currentversion";
// UI dictionary: the label of the Paya status inquiry.
inline constexpr char TITLE_STATUS_PAYA[] = "TITLE_STATUS_PAYA";
inline constexpr char fromcard[] = "fromcard";
inline constexpr char tocard[] = "tocard";
inline constexpr char fromaccount[] = "fromaccount";
inline constexpr char destinationIBAN[] = "destinationIBAN";
inline constexpr char toaccount[] = "toaccount";
inline constexpr char withamount[] = "withamount";
inline constexpr char rial[] = "rial";
// Several identifiers here are everyday words, such as with, name, date, action and result.
// Qualified access through TranslatorKeys keeps them apart from locals and members of the same
// name; a using-directive for the whole namespace would invite clashes.
inline constexpr char with[] = "with";
inline constexpr char destinationCardOwner[] = "destinationCardOwner";
inline constexpr char destinationAccountOwner[] = "destinationAccountOwner";
// From here to description the rows in uses() name tarvin alone. If a line of another edition
// starts to read one of these keys, its row has to be widened too, or the coverage data will not
// ask for the text in that edition.
inline constexpr char name[] = "name";
inline constexpr char family[] = "family";
inline constexpr char desbankname[] = "desbankname";
inline constexpr char description[] = "description";

// Bills, payments, purchases, cheques, top-up and toll tags.
inline constexpr char billcode[] = "billcode";
inline constexpr char paymentcode[] = "paymentcode";
inline constexpr char servicetype[] = "servicetype";
// The amount keys (withamount, amount, paymentamount, chargeamount) are separate entries with
// separate texts. Swapping one for another still compiles and still finds a text, so the mistake
// shows only as a wrong label.
inline constexpr char amount[] = "amount";
inline constexpr char TitlePaymentCardLabel[] = "TitlePaymentCardLabel";
// Declared for sorbel alone, unlike the other keys of this group, whose rows cover every edition.
inline constexpr char accinstallmentnumber[] = "accinstallmentnumber";
inline constexpr char PaymentAccountLabel[] = "PaymentAccountLabel";
inline constexpr char payername[] = "payername";
inline constexpr char payernameaccount[] = "payernameaccount";
inline constexpr char paymentamount[] = "paymentamount";
inline constexpr char merchantid[] = "merchantid";
inline constexpr char chequeSerial[] = "chequeSerial";
inline constexpr char chequeSeries[] = "chequeSeries";
inline constexpr char chequeBranch[] = "chequeBranch";
inline constexpr char chequeBookCount[] = "chequeBookCount";
// The spelling is the key. The same goes for paymentorginamount, fristpaymentdate, executiv and
// the two "asignanother" keys: a corrected spelling works only if the dictionaries change in the
// same step.
inline constexpr char opratorname[] = "opratorname";
inline constexpr char chargeamount[] = "chargeamount";
inline constexpr char evoucherrfidserial[] = "evoucherrfidserial";
inline constexpr char requestedevoucherrfid[] = "requestedevoucherrfid";

// Result messages of the failure codes.
inline constexpr char activationkeyisinvalid[] = "activationkeyisinvalid";
// The rows of this whole group cover every edition, so each edition's dictionary needs all of
// these messages.
inline constexpr char transerror[] = "transerror";
inline constexpr char mobileNotRegister[] = "mobileNotRegister";
inline constexpr char exceedTransitionLimit[] = "exceedTransitionLimit";
inline constexpr char majorversionmismatch[] = "majorversionmismatch";
inline constexpr char minorversionmismatch[] = "minorversionmismatch";
inline constexpr char merchantnotregister[] = "merchantnotregister";
inline constexpr char serviceauthority[] = "serviceauthority";
inline constexpr char invalidmerchant[] = "invalidmerchant";
inline constexpr char mobileNotActive[] = "mobileNotActive";
// Six card messages have an account twin further down: not registered, not active, service not
// active, service not registered, assigned to another, and mobile not registered. A change to the
// handling of one usually concerns its twin. incorrectpin and cardisblock have no account form
// here.
inline constexpr char cardNotRegister[] = "cardNotRegister";
inline constexpr char cardNotActive[] = "cardNotActive";
inline constexpr char cardServiceNotActive[] = "cardServiceNotActive";
inline constexpr char cardServiceNotRegister[] = "cardServiceNotRegister";
inline constexpr char cardasignanother[] = "cardasignanother";
inline constexpr char incorrectpin[] = "incorrectpin";
inline constexpr char cardMobileNotRegister[] = "cardMobileNotRegister";
inline constexpr char purchasesuccess[] = "purchasesuccess";
inline constexpr char cardisblock[] = "cardisblock";
inline constexpr char accountNotRegister[] = "accountNotRegister";
inline constexpr char accountNotActive[] = "accountNotActive";
inline constexpr char accountServiceNotActive[] = "accountServiceNotActive";
inline constexpr char accountServiceNotRegister[] = "accountServiceNotRegister";
inline constexpr char accountasignanother[] = "accountasignanother";
inline constexpr char accountMobileNotRegister[] = "accountMobileNotRegister";
inline constexpr char emailnotsend[] = "emailnotsend";
inline constexpr char exceedTransitionCountLimit[] = "exceedTransitionCountLimit";
inline constexpr char MoreThan3Loan[] = "MoreThan3Loan";

// Reply rows.
inline constexpr char result[] = "result";
inline constexpr char success[] = "success";
inline constexpr char ACTIVATION_KEY_SENT[] = "ACTIVATION_KEY_SENT";
inline constexpr char applychanges[] = "applychanges";
inline constexpr char trackingcode[] = "trackingcode";
inline constexpr char IBAN[] = "IBAN";
inline constexpr char accessbalance[] = "accessbalance";
inline constexpr char transactioncode[] = "transactioncode";
inline constexpr char lastversion[] = "lastversion";
inline constexpr char merchantcode[] = "merchantcode";
inline constexpr char merchantlocation[] = "merchantlocation";
inline constexpr char acceptpurchase[] = "acceptpurchase";
inline constexpr char chargeserial[] = "chargeserial";
inline constexpr char chargepassword[] = "chargepassword";
// Only tarvin is listed for this key, while the serial and password keys before it are listed for
// every edition.
inline constexpr char chargemethod[] = "chargemethod";
inline constexpr char completedevoucherrfid[] = "completedevoucherrfid";
// This key and the next two, currentloanamount and paymenttype, are listed for sorbel only. The
// payment and loan keys that follow, from paymentorginamount to TITLE_LOANAMOUNT, are listed for
// every edition again.
inline constexpr char dueamount[] = "dueamount";
inline constexpr char currentloanamount[] = "currentloanamount";
inline constexpr char paymenttype[] = "paymenttype";
inline constexpr char paymentorginamount[] = "paymentorginamount";
inline constexpr char paymentremainamount[] = "paymentremainamount";
inline constexpr char fristpaymentdate[] = "fristpaymentdate";
inline constexpr char TITLE_LOANAMOUNT[] = "TITLE_LOANAMOUNT";
inline constexpr char balanceAccount[] = "balanceAccount";
inline constexpr char openingdate[] = "openingdate";
// The owner's name has two forms. The two full-name keys are listed for tarvin only, the separate
// first and last name keys below for every edition, so tarvin's dictionary must hold all four.
inline constexpr char CardOwnerFullName[] = "CardOwnerFullName";
inline constexpr char AccountOwnerFullName[] = "AccountOwnerFullName";
inline constexpr char AccountOwnerName[] = "AccountOwnerName";
inline constexpr char AccountOwnerLastName[] = "AccountOwnerLastName";
// Not interchangeable with status on the next line: this key is listed for tarvin only, status for
// every edition.
inline constexpr char accountstatus[] = "accountstatus";
inline constexpr char status[] = "status";
inline constexpr char Installmentfraction[] = "Installmentfraction";
inline constexpr char AccountType[] = "AccountType";
inline constexpr char Pelam[] = "Pelam";
inline constexpr char refund[] = "refund";
inline constexpr char executiv[] = "executiv";
inline constexpr char active[] = "active";
// Capitals belong to the key as much as the letters do, so Blocked keeps its capital beside the
// lower-case active.
inline constexpr char Blocked[] = "Blocked";
inline constexpr char requisition[] = "requisition";
inline constexpr char invalid[] = "invalid";
inline constexpr char cancellation[] = "cancellation";

// Statements and record lists.
inline constexpr char removal[] = "removal";
inline constexpr char deposit[] = "deposit";
inline constexpr char PS[] = "PS";
inline constexpr char NP[] = "NP";
inline constexpr char DB[] = "DB";
inline constexpr char TB[] = "TB";
inline constexpr char PR[] = "PR";
inline constexpr char response[] = "response";
inline constexpr char noreportfound[] = "noreportfound";
// bill, buy, transferto and withdrawal are listed for sorbel and kestrin only. withdrawal is a key
// of its own beside removal, which every edition needs; using it in a line of a third edition
// would call for a wider row.
inline constexpr char bill[] = "bill";
inline constexpr char buy[] = "buy";
inline constexpr char transferto[] = "transferto";
inline constexpr char withdrawal[] = "withdrawal";
inline constexpr char action[] = "action";
inline constexpr char date[] = "date";
inline constexpr char zaman[] = "zaman";
inline constexpr char BillAmount[] = "BillAmount";
inline constexpr char BillAmountReturn[] = "BillAmountReturn";
inline constexpr char oldstatus[] = "oldstatus";
inline constexpr char newstatus[] = "newstatus";
inline constexpr char datechangestatus[] = "datechangestatus";

// Keys that other areas define and these lines read as well: the command names of 101 and 125 serve
// as reply labels, and the cancel button's text is the message of a request cancelled on the device.
inline constexpr char balance[] = "balance";
// Neither this key nor balance has a row in uses(). A check that walks uses() alone passes them
// by, which is why commandNameLabels() has to be read as well.
inline constexpr char evoucherrfidbalance[] = "evoucherrfidbalance";
// UI dictionary.
inline constexpr char BTN_CANCEL[] = "BTN_CANCEL";

// One key, its dictionary and the editions whose lines reach it (none listed: every edition).
struct KeyUse {
    // Points at one of the arrays above, which live as long as the program, so a row owns nothing
    // and the pointer stays valid after the list is gone. Comparing two such pointers with ==
    // compares addresses; compare the texts to match a key that comes from elsewhere.
    const char* key;
    // Must agree with the lookup that the lines use: Resources for keys read through text(), UI
    // for keys read through uiText(). With the wrong kind, a check would search a dictionary that
    // the line does not read.
    DictionaryNames::Kind kind;
    QList<Edition> editions;
};

// Builds a new list on each call, one row per key, in the order of the declarations above. Keeping
// that order makes a forgotten row easy to spot when the two are compared side by side.
inline QList<KeyUse> uses()
{
    using K = DictionaryNames::Kind;
    // Left empty on purpose, since an empty list stands for every edition. A reader must test for
    // empty first: contains() on this list is false for each edition, which would turn
    // "everywhere" into "nowhere".
    const QList<Edition> all;
    const QList<Edition> tarvin{Edition::tarvin};
    const QList<Edition> sorbel{Edition::sorbel};
    // A key shared by some editions gets one row with a combined list, not one row per edition.
    // bill, for example, is required in both sorbel and kestrin through this single list.
    const QList<Edition> sorbelKestrin{Edition::sorbel, Edition::kestrin};
    // The braces fill KeyUse by position: key, dictionary, editions. A row without the third value
    // would still be valid and would mean every edition, so an edition-bound key must name its
    // list. {dueamount, K::Resources, sorbel} asks for a text in sorbel's command-and-reply
    // dictionary and nowhere else.
    return {
        {cardnumber, K::Resources, all},
        {accountnumber, K::Resources, all},
        {paymentid, K::Resources, all},
        {paymentaccountid, K::Resources, all},
        {currentversion, K::Resources, all},
        {TITLE_STATUS_PAYA, K::UI, all},
        {fromcard, K::Resources, all},
        {tocard, K::Resources, all},
        {fromaccount, K::Resources, all},
        {destinationIBAN, K::Resources, all},
        {toaccount, K::Resources, all},
        {withamount, K::Resources, all},
        {rial, K::Resources, all},
        {with, K::Resources, all},
        {destinationCardOwner, K::Resources, all},
        {destinationAccountOwner, K::Resources, all},
        {name, K::Resources, tarvin},
        {family, K::Resources, tarvin},
        {desbankname, K::Resources, tarvin},
        {description, K::Resources, tarvin},
        {billcode, K::Resources, all},
        {paymentcode, K::Resources, all},
        {servicetype, K::Resources, all},
        {amount, K::Resources, all},
        {TitlePaymentCardLabel, K::Resources, all},
        {accinstallmentnumber, K::Resources, sorbel},
        {PaymentAccountLabel, K::Resources, all},
        {payername, K::Resources, all},
        {payernameaccount, K::Resources, all},
        {paymentamount, K::Resources, all},
        {merchantid, K::Resources, all},
        {chequeSerial, K::Resources, all},
        {chequeSeries, K::Resources, all},
        {chequeBranch, K::Resources, all},
        {chequeBookCount, K::Resources, all},
        {opratorname, K::Resources, all},
        {chargeamount, K::Resources, all},
        {evoucherrfidserial, K::Resources, all},
        {requestedevoucherrfid, K::Resources, all},
        {activationkeyisinvalid, K::Resources, all},
        {transerror, K::Resources, all},
        {mobileNotRegister, K::Resources, all},
        {exceedTransitionLimit, K::Resources, all},
        {majorversionmismatch, K::Resources, all},
        {minorversionmismatch, K::Resources, all},
        {merchantnotregister, K::Resources, all},
        {serviceauthority, K::Resources, all},
        {invalidmerchant, K::Resources, all},
        {mobileNotActive, K::Resources, all},
        {cardNotRegister, K::Resources, all},
        {cardNotActive, K::Resources, all},
        {cardServiceNotActive, K::Resources, all},
        {cardServiceNotRegister, K::Resources, all},
        {cardasignanother, K::Resources, all},
        {incorrectpin, K::Resources, all},
        {cardMobileNotRegister, K::Resources, all},
        {purchasesuccess, K::Resources, all},
        {cardisblock, K::Resources, all},
        {accountNotRegister, K::Resources, all},
        {accountNotActive, K::Resources, all},
        {accountServiceNotActive, K::Resources, all},
        {accountServiceNotRegister, K::Resources, all},
        {accountasignanother, K::Resources, all},
        {accountMobileNotRegister, K::Resources, all},
        {emailnotsend, K::Resources, all},
        {exceedTransitionCountLimit, K::Resources, all},
        {MoreThan3Loan, K::Resources, all},
        {result, K::Resources, all},
        {success, K::Resources, all},
        {ACTIVATION_KEY_SENT, K::Resources, all},
        {applychanges, K::Resources, all},
        {trackingcode, K::Resources, all},
        {IBAN, K::Resources, all},
        {accessbalance, K::Resources, all},
        {transactioncode, K::Resources, all},
        {lastversion, K::Resources, all},
        {merchantcode, K::Resources, all},
        {merchantlocation, K::Resources, all},
        {acceptpurchase, K::Resources, all},
        {chargeserial, K::Resources, all},
        {chargepassword, K::Resources, all},
        {chargemethod, K::Resources, tarvin},
        {completedevoucherrfid, K::Resources, all},
        {dueamount, K::Resources, sorbel},
        {currentloanamount, K::Resources, sorbel},
        {paymenttype, K::Resources, sorbel},
        {paymentorginamount, K::Resources, all},
        {paymentremainamount, K::Resources, all},
        {fristpaymentdate, K::Resources, all},
        {TITLE_LOANAMOUNT, K::Resources, all},
        {balanceAccount, K::Resources, tarvin},
        {openingdate, K::Resources, all},
        {CardOwnerFullName, K::Resources, tarvin},
        {AccountOwnerFullName, K::Resources, tarvin},
        {AccountOwnerName, K::Resources, all},
        {AccountOwnerLastName, K::Resources, all},
        {accountstatus, K::Resources, tarvin},
        {status, K::Resources, all},
        {Installmentfraction, K::Resources, all},
        {AccountType, K::Resources, all},
        {Pelam, K::Resources, all},
        {refund, K::Resources, all},
        {executiv, K::Resources, all},
        {active, K::Resources, all},
        {Blocked, K::Resources, all},
        {requisition, K::Resources, all},
        {invalid, K::Resources, all},
        {cancellation, K::Resources, all},
        {removal, K::Resources, all},
        {deposit, K::Resources, all},
        {PS, K::Resources, all},
        {NP, K::Resources, all},
        {DB, K::Resources, all},
        {TB, K::Resources, all},
        {PR, K::Resources, all},
        {response, K::Resources, all},
        {noreportfound, K::Resources, all},
        {bill, K::Resources, sorbelKestrin},
        {buy, K::Resources, sorbelKestrin},
        {transferto, K::Resources, sorbelKestrin},
        {withdrawal, K::Resources, sorbelKestrin},
        {action, K::Resources, all},
        {date, K::Resources, all},
        {zaman, K::Resources, all},
        {BillAmount, K::Resources, all},
        {BillAmountReturn, K::Resources, all},
        {oldstatus, K::Resources, all},
        {newstatus, K::Resources, all},
        {datechangestatus, K::Resources, all},
        {BTN_CANCEL, K::UI, all},
    };
}

// The command names that serve as reply labels too; the command codes' area defines their texts.
inline QStringList commandNameLabels()
{
    // These keys carry no edition list or dictionary kind, unlike the rows of uses(). A further
    // command name used as a reply label is added here, with its text left to the command codes'
    // area, so that the text is not defined twice.
    return {QLatin1String(balance), QLatin1String(evoucherrfidbalance)};
}

} // namespace TranslatorKeys
