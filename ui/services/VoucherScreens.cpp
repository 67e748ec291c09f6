/*
 * Pairs the names of the voucher, cheque and toll-tag screens with functions that create them. The
 * factory template produces one such function per class, and factories returns them all as a fresh
 * table. No screen is built while the table is made; that happens only when an entry is called
 * with an application context.
 */
#include "ui/services/VoucherScreens.h"

#include "ui/services/ChequeIssueRequestViewController.h"
#include "ui/services/ChequeSerialViewController.h"
#include "ui/services/ChequeServicesListViewController.h"
#include "ui/services/EtcViewController.h"
#include "ui/services/EvoucherRFIDCardChargeViewController.h"
#include "ui/services/EvoucherRFIDChargeViewController.h"
#include "ui/services/EvoucherRFIDSerialListViewController.h"
#include "ui/services/EvoucherRFIDServiceListViewController.h"
#include "ui/services/EvoucherRFIDViewController.h"
#include "ui/services/EvoucherViewController.h"
#include "ui/services/KestrinDirectedEvocherViewController.h"
#include "ui/services/LastThreeEvoucherChargeViewController.h"
#include "ui/services/TarvinDirectedEvocherViewController.h"
#include "ui/services/TarvinTypeDirectedEvocherViewController.h"

namespace
{

// T must derive from HalvoraViewController and be constructible from the context alone, otherwise
// its table entry does not compile.
template <class T> ScreenTable::Factory factory()
{
    // The lambda captures nothing, so it depends on no object's lifetime. It passes no parent, so
    // the caller receives a bare pointer and has to see to its ownership.
    return [](const ApplicationContext& app) -> HalvoraViewController* { return new T(app); };
}

} // namespace

namespace VoucherScreens
{

std::vector<std::pair<const char*, ScreenTable::Factory>> factories()
{
    // The name is typed by hand and not derived from the class, so after a rename both halves of a
    // pair need changing. The pointers stay valid because they refer to string literals.
    return {
        {"EvoucherViewController", factory<EvoucherViewController>()},
        {"LastThreeEvoucherChargeViewController", factory<LastThreeEvoucherChargeViewController>()},
        {"TarvinTypeDirectedEvocherViewController", factory<TarvinTypeDirectedEvocherViewController>()},
        {"TarvinDirectedEvocherViewController", factory<TarvinDirectedEvocherViewController>()},
        {"KestrinDirectedEvocherViewController", factory<KestrinDirectedEvocherViewController>()},
        {"ChequeServicesListViewController", factory<ChequeServicesListViewController>()},
        {"ChequeSerialViewController", factory<ChequeSerialViewController>()},
        {"ChequeIssueRequestViewController", factory<ChequeIssueRequestViewController>()},
        {"EvoucherRFIDViewController", factory<EvoucherRFIDViewController>()},
        {"EvoucherRFIDSerialListViewController", factory<EvoucherRFIDSerialListViewController>()},
        {"EtcViewController", factory<EtcViewController>()},
        {"EvoucherRFIDServiceListViewController", factory<EvoucherRFIDServiceListViewController>()},
        {"EvoucherRFIDChargeViewController", factory<EvoucherRFIDChargeViewController>()},
        {"EvoucherRFIDCardChargeViewController", factory<EvoucherRFIDCardChargeViewController>()},
    };
}

} // namespace VoucherScreens
