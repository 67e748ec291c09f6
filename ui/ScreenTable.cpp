// The one table of the screens a router creates by class name: each name with its factory. It
// stands above the screen folders, the one place that includes them all; a screen opens another by
// its name through the router, never by including it.
#include "ui/common/ScreenTable.h"

#include "ui/bills/BillPaymentViewController.h"
#include "ui/bills/ChoosePaymentTypeViewController.h"
#include "ui/bills/PaymentCardViewController.h"
#include "ui/bills/PaymentViewController.h"
#include "ui/bills/PaymentsCardsListViewController.h"
#include "ui/bills/PurchaseViewController.h"
#include "ui/bills/ReaderSampleViewController.h"
#include "ui/bills/SelectTypeBillpaymentViewController.h"
#include "ui/cards/AccountListViewController.h"
#include "ui/cards/AccountViewController.h"
#include "ui/cards/CardListViewController.h"
#include "ui/cards/CardViewController.h"
#include "ui/cheques/ChequeIssueRequestViewController.h"
#include "ui/cheques/ChequeSerialViewController.h"
#include "ui/cheques/ChequeServicesListViewController.h"
#include "ui/flow/AgreementViewController.h"
#include "ui/flow/ChooseSMSSendTypeViewController.h"
#include "ui/flow/CommandListViewController.h"
#include "ui/flow/ConfirmSendViewController.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui/flow/GetMobileNumberViewController.h"
#include "ui/flow/GetNationalCodeInSMSTypeViewController.h"
#include "ui/flow/KeyWaitViewController.h"
#include "ui/flow/LoginViewController.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/flow/SwitchExitViewController.h"
#include "ui/flow/WKChooseSMSSendTypeViewController.h"
#include "ui/logs/AboutViewController.h"
#include "ui/logs/ChooseLogViewController.h"
#include "ui/logs/EvoucherLogListViewController.h"
#include "ui/logs/HelpListViewController.h"
#include "ui/logs/HelpViewController.h"
#include "ui/logs/LogListViewController.h"
#include "ui/logs/LogViewController.h"
#include "ui/menus/OtherServiceViewController.h"
#include "ui/menus/ServicesListViewController.h"
#include "ui/menus/TarvinLastAccountListViewController.h"
#include "ui/menus/TarvinLastCardListViewController.h"
#include "ui/settings/BankNumberViewController.h"
#include "ui/settings/ChangeFontSizeViewController.h"
#include "ui/settings/ChangeLanguageViewController.h"
#include "ui/settings/ConfigurationsListViewController.h"
#include "ui/settings/EmailListViewController.h"
#include "ui/settings/EmailViewController.h"
#include "ui/settings/FaxListViewController.h"
#include "ui/settings/FaxViewController.h"
#include "ui/settings/MerchantListViewController.h"
#include "ui/settings/MerchantViewController.h"
#include "ui/settings/ProgramChangePasswordViewController.h"
#include "ui/settings/WKFaxListViewController.h"
#include "ui/settings/WkSendFaxConfiguration.h"
#include "ui/tolltags/EtcViewController.h"
#include "ui/tolltags/EvoucherRFIDCardChargeViewController.h"
#include "ui/tolltags/EvoucherRFIDChargeViewController.h"
#include "ui/tolltags/EvoucherRFIDSerialListViewController.h"
#include "ui/tolltags/EvoucherRFIDServiceListViewController.h"
#include "ui/tolltags/EvoucherRFIDViewController.h"
#include "ui/transfers/ChangeAccountPasswordViewController.h"
#include "ui/transfers/ChangePasswordViewController.h"
#include "ui/transfers/GetShabaCodeViewController.h"
#include "ui/transfers/PayaIquryActivityViewController.h"
#include "ui/transfers/SelectNumlastTransViewController.h"
#include "ui/transfers/TarvinTransferSatnaPayaViewController.h"
#include "ui/transfers/TransferMoneyShetabViewController.h"
#include "ui/transfers/TransferMoneyViewController.h"
#include "ui/transfers/TransferSatnaPayaViewController.h"
#include "ui/vouchers/EvoucherViewController.h"
#include "ui/vouchers/KestrinDirectedEvocherViewController.h"
#include "ui/vouchers/LastThreeEvoucherChargeViewController.h"
#include "ui/vouchers/TarvinDirectedEvocherViewController.h"
#include "ui/vouchers/TarvinTypeDirectedEvocherViewController.h"

namespace
{

// Builds one table row from a screen class. The template argument fixes which constructor the
// factory runs, while the text is what create() and contains() compare, and the compiler does not
// check that the two agree. A row such as screen<LoginViewController>("CardViewController") would
// compile and open the login screen under the card screen's name, so change both together. T must
// be constructible from a const ApplicationContext reference and convert to
// HalvoraViewController*.
template <class T> ScreenTable::Entry screen(const char* className)
{
    // The lambda captures nothing: T is bound at compile time, so the factory carries no state and
    // each call makes a new object. Its explicit return type turns the T* into the base pointer
    // that the rows share. Building a row constructs no screen; that waits until the factory is
    // called. The name is copied into the QString, so the row does not depend on the passed
    // pointer afterwards.
    return {QString::fromLatin1(className),
            [](const ApplicationContext& app) -> HalvoraViewController* { return new T(app); }};
}

// To make a screen reachable by name, include its header above and add a row here. Without the row
// the class still compiles, but create() returns null for its name and contains() says false.
// Callers hold names as plain text, so renaming a class means changing its row text and those
// callers together; ReplySteps, for instance, keeps "ResponseViewController" and
// "ConfirmSendViewController" as string constants.
std::vector<ScreenTable::Entry> makeEntries()
{
    // The order of the rows does not affect which screen a name opens, because the names all
    // differ. Lookups walk from the top, so a second row with a name already listed would never be
    // reached. The braces form an initializer list whose elements are copied into the vector, so
    // Entry has to stay copyable; a move-only factory would not compile here.
    return {
        screen<FirstLoginViewController>("FirstLoginViewController"),
        screen<LoginViewController>("LoginViewController"),
        screen<ConfirmSendViewController>("ConfirmSendViewController"),
        screen<KeyWaitViewController>("KeyWaitViewController"),
        screen<CommandListViewController>("CommandListViewController"),
        screen<PasswordViewController>("PasswordViewController"),
        screen<CardListViewController>("CardListViewController"),
        screen<ConfigurationsListViewController>("ConfigurationsListViewController"),
        screen<ChooseLogViewController>("ChooseLogViewController"),
        screen<HelpListViewController>("HelpListViewController"),
        screen<AboutViewController>("AboutViewController"),
        screen<CardViewController>("CardViewController"),
        screen<ServicesListViewController>("ServicesListViewController"),
        screen<TransferMoneyViewController>("TransferMoneyViewController"),
        screen<ResponseViewController>("ResponseViewController"),
        screen<BillPaymentViewController>("BillPaymentViewController"),
        screen<SelectTypeBillpaymentViewController>("SelectTypeBillpaymentViewController"),
        screen<EvoucherViewController>("EvoucherViewController"),
        screen<PurchaseViewController>("PurchaseViewController"),
        screen<PayaIquryActivityViewController>("PayaIquryActivityViewController"),
        screen<PaymentsCardsListViewController>("PaymentsCardsListViewController"),
        screen<PaymentCardViewController>("PaymentCardViewController"),
        screen<EmailListViewController>("EmailListViewController"),
        screen<EmailViewController>("EmailViewController"),
        screen<BankNumberViewController>("BankNumberViewController"),
        screen<ChangeLanguageViewController>("ChangeLanguageViewController"),
        screen<ChangeFontSizeViewController>("ChangeFontSizeViewController"),
        screen<ProgramChangePasswordViewController>("ProgramChangePasswordViewController"),
        screen<ChooseSMSSendTypeViewController>("ChooseSMSSendTypeViewController"),
        screen<WKChooseSMSSendTypeViewController>("WKChooseSMSSendTypeViewController"),
        screen<FaxListViewController>("FaxListViewController"),
        screen<FaxViewController>("FaxViewController"),
        screen<WKFaxListViewController>("WKFaxListViewController"),
        screen<MerchantListViewController>("MerchantListViewController"),
        screen<MerchantViewController>("MerchantViewController"),
        screen<LogListViewController>("LogListViewController"),
        screen<LogViewController>("LogViewController"),
        screen<EvoucherLogListViewController>("EvoucherLogListViewController"),
        screen<HelpViewController>("HelpViewController"),
        screen<PaymentViewController>("PaymentViewController"),
        screen<AccountListViewController>("AccountListViewController"),
        screen<OtherServiceViewController>("OtherServiceViewController"),
        screen<GetShabaCodeViewController>("GetShabaCodeViewController"),
        screen<AccountViewController>("AccountViewController"),
        screen<ChequeServicesListViewController>("ChequeServicesListViewController"),
        screen<ChequeSerialViewController>("ChequeSerialViewController"),
        screen<ChequeIssueRequestViewController>("ChequeIssueRequestViewController"),
        screen<LastThreeEvoucherChargeViewController>("LastThreeEvoucherChargeViewController"),
        screen<ChoosePaymentTypeViewController>("ChoosePaymentTypeViewController"),
        screen<EvoucherRFIDViewController>("EvoucherRFIDViewController"),
        screen<GetMobileNumberViewController>("GetMobileNumberViewController"),
        screen<SwitchExitViewController>("SwitchExitViewController"),
        screen<GetNationalCodeInSMSTypeViewController>("GetNationalCodeInSMSTypeViewController"),
        screen<ChangePasswordViewController>("ChangePasswordViewController"),
        screen<ChangeAccountPasswordViewController>("ChangeAccountPasswordViewController"),
        screen<TransferSatnaPayaViewController>("TransferSatnaPayaViewController"),
        screen<TransferMoneyShetabViewController>("TransferMoneyShetabViewController"),
        screen<TarvinLastCardListViewController>("TarvinLastCardListViewController"),
        screen<TarvinLastAccountListViewController>("TarvinLastAccountListViewController"),
        screen<TarvinDirectedEvocherViewController>("TarvinDirectedEvocherViewController"),
        screen<KestrinDirectedEvocherViewController>("KestrinDirectedEvocherViewController"),
        screen<TarvinTypeDirectedEvocherViewController>("TarvinTypeDirectedEvocherViewController"),
        screen<TarvinTransferSatnaPayaViewController>("TarvinTransferSatnaPayaViewController"),
        screen<SelectNumlastTransViewController>("SelectNumlastTransViewController"),
        screen<AgreementViewController>("AgreementViewController"),
        screen<WkSendFaxConfiguration>("WkSendFaxConfiguration"),
        screen<ReaderSampleViewController>("ReaderSampleViewController"),
        screen<EvoucherRFIDSerialListViewController>("EvoucherRFIDSerialListViewController"),
        screen<EtcViewController>("EtcViewController"),
        screen<EvoucherRFIDServiceListViewController>("EvoucherRFIDServiceListViewController"),
        screen<EvoucherRFIDChargeViewController>("EvoucherRFIDChargeViewController"),
        screen<EvoucherRFIDCardChargeViewController>("EvoucherRFIDCardChargeViewController"),
    };
}

} // namespace

// Hands out the one shared list by const reference, so callers read it without a copy and cannot
// add or drop rows through it. Both create() and contains() go through here, which keeps their
// answers in step: a name that contains() accepts has a factory for create() to call.
const std::vector<ScreenTable::Entry>& ScreenTable::entries()
{
    // Built on the first call rather than at program start, so code that runs during the static
    // initialisation of another source file still gets a filled table. C++ runs this
    // initialisation once even when several threads arrive together; later calls return the same
    // vector.
    static const std::vector<Entry> table = makeEntries();
    return table;
}

// Makes a new screen for the name; two calls give two separate objects, never a cached one. The
// factory returns a plain pointer from new and sets no parent here, so the object's lifetime is
// for the caller to arrange. The result can be null and has to be tested before use.
HalvoraViewController* ScreenTable::create(const QString& className, const ApplicationContext& app)
{
    for (const Entry& entry : entries()) {
        // The comparison is exact and case-sensitive: "WKFaxListViewController" is found,
        // "WkFaxListViewController" is not, while "WkSendFaxConfiguration" is listed with a small
        // k. The first match ends the walk, so one call constructs at most one screen.
        if (entry.className == className)
            return entry.factory(app);
    }
    // Reached for a name without a row, so a mistyped name shows up as a null pointer at run time
    // and not as a compile error. ScreenNavigator's contract allows for this: pushing a class that
    // yields no screen does nothing.
    return nullptr;
}

// Tells whether create() would find a row, without running the factory. Testing a name through
// create() instead would construct a whole screen that then has to be deleted.
bool ScreenTable::contains(const QString& className)
{
    for (const Entry& entry : entries()) {
        if (entry.className == className)
            return true;
    }
    return false;
}
