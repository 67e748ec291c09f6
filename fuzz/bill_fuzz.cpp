// Bill analysis on any pair of identifiers: the input up to its first newline is the bill
// identifier, the rest the payment identifier.
#include "fuzz/FuzzSupport.h"
#include "protocol/BillAnalysisProvider.h"
#include "protocol/BillAnalysisProviderFromHlv.h"
#include "util/Helper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype newline = all.indexOf(QLatin1Char('\n'));
    const QString bill = newline < 0 ? all : all.left(newline);
    const QString payment = newline < 0 ? QString() : all.mid(newline + 1);

    BillAnalysisProvider local;
    const auto info = local.analysis(BillInfo(payment, bill));
    if (!info)
        abort(); // the local analysis always gives a record
    BillInfo coded(payment, bill);
    coded.setServiceNumber(bill.left(2));
    if (!BillAnalysisProviderFromHlv().analysis(coded))
        abort();
    (void)Helper::checkBillId(bill);
    (void)Helper::checkPaymentID(payment, bill);
    return 0;
}
