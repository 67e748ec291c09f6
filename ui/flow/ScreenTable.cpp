/*
 * Turns a screen's class name into a new screen object, so code that moves between screens can
 * work with plain strings. makeEntries first lists the names with empty factories, then attaches
 * factories through its built helper, one call per screen plus a loop over those that
 * VoucherScreens supplies. entries() builds the table on its first call and hands out the same one
 * afterwards; create and contains both search it from the front. A new screen needs its name in
 * the list as well as a factory, because a factory for an unlisted name is dropped.
 */
#include "ui/flow/ScreenTable.h"

#include "ui/flow/AgreementViewController.h"
#include "ui/flow/ChooseSMSSendTypeViewController.h"
#include "ui/flow/CommandListViewController.h"
#include "ui/flow/ConfirmSendViewController.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/flow/GetMobileNumberViewController.h"
#include "ui/flow/GetNationalCodeInSMSTypeViewController.h"
#include "ui/flow/KeyWaitViewController.h"
#include "ui/flow/LoginViewController.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/flow/SwitchExitViewController.h"
#include "ui/flow/WKChooseSMSSendTypeViewController.h"
#include "ui/settings/ConfigurationsListViewController.h"
#include "ui/settings/BankNumberViewController.h"
#include "ui/settings/ChangeLanguageViewController.h"
#include "ui/settings/ChangeFontSizeViewController.h"
#include "ui/settings/ProgramChangePasswordViewController.h"
#include "ui/settings/EmailListViewController.h"
#include "ui/settings/EmailViewController.h"
#include "ui/settings/FaxListViewController.h"
#include "ui/settings/FaxViewController.h"
#include "ui/settings/WKFaxListViewController.h"
#include "ui/settings/WkSendFaxConfiguration.h"
#include "ui/settings/MerchantListViewController.h"
#include "ui/settings/MerchantViewController.h"
#include "ui/settings/AboutViewController.h"
#include "ui/settings/ChooseLogViewController.h"
#include "ui/settings/EvoucherLogListViewController.h"
#include "ui/settings/HelpListViewController.h"
#include "ui/settings/HelpViewController.h"
#include "ui/settings/LogListViewController.h"
#include "ui/settings/LogViewController.h"
#include "ui/flow/OtherServiceViewController.h"
#include "ui/flow/ServicesListViewController.h"
#include "ui/flow/TarvinLastAccountListViewController.h"
#include "ui/flow/TarvinLastCardListViewController.h"
#include "ui/services/PayaIquryActivityViewController.h"
#include "ui/services/TarvinTransferSatnaPayaViewController.h"
#include "ui/services/TransferMoneyShetabViewController.h"
#include "ui/services/TransferMoneyViewController.h"
#include "ui/services/TransferSatnaPayaViewController.h"
#include "ui/services/VoucherScreens.h"
#include "ui/services/BillPaymentViewController.h"
#include "ui/services/ChoosePaymentTypeViewController.h"
#include "ui/services/PaymentCardViewController.h"
#include "ui/services/PaymentViewController.h"
#include "ui/services/PaymentsCardsListViewController.h"
#include "ui/services/PurchaseViewController.h"
#include "ui/services/ReaderSampleViewController.h"
#include "ui/services/SelectTypeBillpaymentViewController.h"
#include "ui/services/AccountListViewController.h"
#include "ui/services/AccountViewController.h"
#include "ui/services/CardListViewController.h"
#include "ui/services/CardViewController.h"
#include "ui/services/ChangeAccountPasswordViewController.h"
#include "ui/services/ChangePasswordViewController.h"
#include "ui/services/GetShabaCodeViewController.h"
#include "ui/services/SelectNumlastTransViewController.h"

namespace
{

// Wraps the constructor of T in a Factory, so that the table can hold different screen classes
// under one function type. T must derive from HalvoraViewController and be constructible from an
// ApplicationContext alone; a class that breaks either rule fails to compile at its built call. No
// screen is made here: factory<AboutViewController>() only yields a function, and the object comes
// into being when create calls it.
template <class T> ScreenTable::Factory factory()
{
    // The lambda captures nothing and gets the context as an argument on each call, so the table
    // holds no reference to a context. The new object is given no parent here and the table does
    // not keep the pointer, so the caller of create has to take charge of it.
    return [](const ApplicationContext& app) -> HalvoraViewController* { return new T(app); };
}

// Builds the table in two passes: the names first, which fixes the order of the entries, then the
// factories, which are matched to the names by text. The order of the built calls therefore does
// not affect the order of the table. To add a screen, include its header, put its name in the list
// and add a built call; with the name alone, contains says true while create still gives null.
std::vector<ScreenTable::Entry> makeEntries()
{
    // Later screens get their factory here as they are built.
    const char* const names[] = {"FirstLoginViewController",
                                 "LoginViewController",
                                 "ConfirmSendViewController",
                                 "KeyWaitViewController",
                                 "CommandListViewController",
                                 "PasswordViewController",
                                 "CardListViewController",
                                 "ConfigurationsListViewController",
                                 "ChooseLogViewController",
                                 "HelpListViewController",
                                 "AboutViewController",
                                 "CardViewController",
                                 "PasswordViewController",
                                 "ServicesListViewController",
                                 "TransferMoneyViewController",
                                 "ResponseViewController",
                                 "BillPaymentViewController",
                                 "SelectTypeBillpaymentViewController",
                                 "EvoucherViewController",
                                 "PurchaseViewController",
                                 "PayaIquryActivityViewController",
                                 "PaymentsCardsListViewController",
                                 "PaymentCardViewController",
                                 "EmailListViewController",
                                 "EmailViewController",
                                 "BankNumberViewController",
                                 "ChangeLanguageViewController",
                                 "ChangeFontSizeViewController",
                                 "ProgramChangePasswordViewController",
                                 "ChooseSMSSendTypeViewController",
                                 "WKChooseSMSSendTypeViewController",
                                 "FaxListViewController",
                                 "FaxViewController",
                                 "WKFaxListViewController",
                                 "MerchantListViewController",
                                 "MerchantViewController",
                                 "LogListViewController",
                                 "LogViewController",
                                 "EvoucherLogListViewController",
                                 "HelpViewController",
                                 "PaymentViewController",
                                 "AccountListViewController",
                                 "OtherServiceViewController",
                                 "GetShabaCodeViewController",
                                 "AccountViewController",
                                 "ChequeServicesListViewController",
                                 "ChequeSerialViewController",
                                 "ChequeIssueRequestViewController",
                                 "LastThreeEvoucherChargeViewController",
                                 "ChoosePaymentTypeViewController",
                                 "EvoucherRFIDViewController",
                                 "GetMobileNumberViewController",
                                 "SwitchExitViewController",
                                 "GetNationalCodeInSMSTypeViewController",
                                 "ChangePasswordViewController",
                                 "ChangeAccountPasswordViewController",
                                 "TransferSatnaPayaViewController",
                                 "TransferMoneyShetabViewController",
                                 "TarvinLastCardListViewController",
                                 "TarvinLastAccountListViewController",
                                 "TarvinDirectedEvocherViewController",
                                 "KestrinDirectedEvocherViewController",
                                 "TarvinTypeDirectedEvocherViewController",
                                 "TarvinTransferSatnaPayaViewController",
                                 "SelectNumlastTransViewController",
                                 "AgreementViewController",
                                 "WkSendFaxConfiguration",
                                 "ReaderSampleViewController",
                                 "EvoucherRFIDSerialListViewController",
                                 "EtcViewController",
                                 "EvoucherRFIDServiceListViewController",
                                 "EvoucherRFIDChargeViewController",
                                 "EvoucherRFIDCardChargeViewController"};
    std::vector<ScreenTable::Entry> entries;
    // The empty braces give each entry an empty std::function, which tests as false. create relies
    // on that to return null for a name that is listed but has no screen attached. The names are
    // plain ASCII, so fromLatin1 converts them without loss.
    for (const char* name : names)
        entries.push_back({QString::fromLatin1(name), {}});
    // Attaches a factory to the first entry with the given name and stops there. A name that is
    // not in the list changes nothing and gives no message, so a misspelled name shows up only
    // later, when create returns null for the right one. Calling it twice with one name replaces
    // the earlier factory. It holds entries by reference and must not be used after makeEntries
    // returns.
    auto built = [&entries](const char* name, ScreenTable::Factory make) {
        for (auto& entry : entries) {
            if (entry.className == QLatin1String(name)) {
                entry.factory = std::move(make);
                return;
            }
        }
    };
    // In each call the text and the template argument have to name the same class by hand. The
    // compiler checks that the class exists but not that the text agrees with it, so a mismatched
    // pair would build and then open a different screen under that name.
    built("FirstLoginViewController", factory<FirstLoginViewController>());
    built("AgreementViewController", factory<AgreementViewController>());
    built("ResponseViewController", factory<ResponseViewController>());
    built("LoginViewController", factory<LoginViewController>());
    built("ConfirmSendViewController", factory<ConfirmSendViewController>());
    built("KeyWaitViewController", factory<KeyWaitViewController>());
    built("CommandListViewController", factory<CommandListViewController>());
    // This name stands twice in the list. The factory goes to the earlier entry, and the later one
    // keeps an empty factory. That has no effect on create, which also stops at the earlier entry.
    built("PasswordViewController", factory<PasswordViewController>());
    built("ChooseSMSSendTypeViewController", factory<ChooseSMSSendTypeViewController>());
    built("WKChooseSMSSendTypeViewController", factory<WKChooseSMSSendTypeViewController>());
    built("GetMobileNumberViewController", factory<GetMobileNumberViewController>());
    built("SwitchExitViewController", factory<SwitchExitViewController>());
    built("GetNationalCodeInSMSTypeViewController", factory<GetNationalCodeInSMSTypeViewController>());
    built("ConfigurationsListViewController", factory<ConfigurationsListViewController>());
    built("BankNumberViewController", factory<BankNumberViewController>());
    built("ChangeLanguageViewController", factory<ChangeLanguageViewController>());
    built("ChangeFontSizeViewController", factory<ChangeFontSizeViewController>());
    built("ProgramChangePasswordViewController", factory<ProgramChangePasswordViewController>());
    built("EmailListViewController", factory<EmailListViewController>());
    built("EmailViewController", factory<EmailViewController>());
    built("FaxListViewController", factory<FaxListViewController>());
    built("FaxViewController", factory<FaxViewController>());
    built("WKFaxListViewController", factory<WKFaxListViewController>());
    // Names are compared with case: this one begins with "Wk", while the fax list above begins
    // with "WK". Asking for "WKSendFaxConfiguration" would find no entry.
    built("WkSendFaxConfiguration", factory<WkSendFaxConfiguration>());
    built("MerchantListViewController", factory<MerchantListViewController>());
    built("MerchantViewController", factory<MerchantViewController>());
    built("ChooseLogViewController", factory<ChooseLogViewController>());
    built("LogListViewController", factory<LogListViewController>());
    built("LogViewController", factory<LogViewController>());
    built("EvoucherLogListViewController", factory<EvoucherLogListViewController>());
    built("HelpListViewController", factory<HelpListViewController>());
    built("HelpViewController", factory<HelpViewController>());
    built("AboutViewController", factory<AboutViewController>());
    built("ServicesListViewController", factory<ServicesListViewController>());
    built("OtherServiceViewController", factory<OtherServiceViewController>());
    built("TarvinLastCardListViewController", factory<TarvinLastCardListViewController>());
    built("TarvinLastAccountListViewController", factory<TarvinLastAccountListViewController>());
    built("TransferMoneyViewController", factory<TransferMoneyViewController>());
    built("TransferMoneyShetabViewController", factory<TransferMoneyShetabViewController>());
    built("TransferSatnaPayaViewController", factory<TransferSatnaPayaViewController>());
    built("TarvinTransferSatnaPayaViewController", factory<TarvinTransferSatnaPayaViewController>());
    built("PayaIquryActivityViewController", factory<PayaIquryActivityViewController>());
    // The voucher screens bring their own list of names and factories, so their classes need no
    // built calls here. Their names must still be in the list above to take effect. The loop binds
    // by reference so that each factory can be moved into its entry instead of copied.
    for (auto& [name, make] : VoucherScreens::factories())
        built(name, std::move(make));
    // These calls run after the voucher loop, so a name that occurred in both would end up with
    // the factory given here.
    built("BillPaymentViewController", factory<BillPaymentViewController>());
    built("SelectTypeBillpaymentViewController", factory<SelectTypeBillpaymentViewController>());
    built("ReaderSampleViewController", factory<ReaderSampleViewController>());
    built("PurchaseViewController", factory<PurchaseViewController>());
    built("ChoosePaymentTypeViewController", factory<ChoosePaymentTypeViewController>());
    built("PaymentsCardsListViewController", factory<PaymentsCardsListViewController>());
    built("PaymentCardViewController", factory<PaymentCardViewController>());
    built("PaymentViewController", factory<PaymentViewController>());
    built("CardListViewController", factory<CardListViewController>());
    built("CardViewController", factory<CardViewController>());
    built("AccountListViewController", factory<AccountListViewController>());
    built("AccountViewController", factory<AccountViewController>());
    built("GetShabaCodeViewController", factory<GetShabaCodeViewController>());
    built("ChangeAccountPasswordViewController", factory<ChangeAccountPasswordViewController>());
    built("ChangePasswordViewController", factory<ChangePasswordViewController>());
    built("SelectNumlastTransViewController", factory<SelectNumlastTransViewController>());
    return entries;
}

} // namespace

// Gives access to the one shared table. The reference stays valid while the program runs, and the
// table is const, so callers can keep the reference or walk it but cannot add screens at run time.
const std::vector<ScreenTable::Entry>& ScreenTable::entries()
{
    // A static inside the function is built on the first call, not at program start, so the table
    // does not depend on the order in which other files' globals are set up. The language
    // guarantees that it is built once even when several threads make the first call together.
    static const std::vector<Entry> table = makeEntries();
    return table;
}

// Searches from the front and lets the first entry with the name decide, even if its factory is
// empty; later entries of the same name are not tried. Each successful call makes a new object, so
// asking twice for "LoginViewController" gives two separate screens. A caller must check for null
// before using the result.
HalvoraViewController* ScreenTable::create(const QString& className, const ApplicationContext& app)
{
    for (const Entry& entry : entries()) {
        // Testing the factory first matters: calling an empty std::function throws
        // std::bad_function_call, whereas this way a listed name without a screen gives null.
        if (entry.className == className)
            return entry.factory ? entry.factory(app) : nullptr;
    }
    // An unknown or empty name ends here. The caller cannot tell this null from that of a listed
    // name without a factory; contains makes the difference visible.
    return nullptr;
}

// Tells whether the name is listed, without making a screen and without looking at the factory.
// True is therefore no promise that create will succeed, while false means that create would
// return null for the same name.
bool ScreenTable::contains(const QString& className)
{
    for (const Entry& entry : entries()) {
        if (entry.className == className)
            return true;
    }
    return false;
}
