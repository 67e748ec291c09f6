#include "protocol/BillAnalysisProvider.h"

#include "util/Helper.h"

#include <limits>

namespace
{

// The leading integer of a text part (a non-digit reads as 0, reading stops at the first character
// that cannot continue the number).
qint64 numberOf(const QString& part)
{
    return Helper::integerValue(part);
}

qint64 thousandsToRials(qint64 thousands)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max() / 1000;
    constexpr qint64 min = std::numeric_limits<qint64>::min() / 1000;
    if (thousands > max)
        return std::numeric_limits<qint64>::max();
    if (thousands < min)
        return std::numeric_limits<qint64>::min();
    return thousands * 1000;
}

} // namespace

std::optional<BillInfo> BillAnalysisProvider::analysis(BillInfo info)
{
    // Every working field starts at 0, also when the provider is used again.
    controlNumber = servicenumber = organizationNumber = folderNumber = controlNumber1 = controlNumber2 = 0;
    periodNumber = yearNumber = 0;
    priceNumber = 0;
    strBillIdentityNumber = info.billIdentityNumber();
    strAmountIdentityNumber = info.amountIdentityNumber();

    // Bill identifier, from the right: check digit, service digit, organization code, folder number.
    QString bill = strBillIdentityNumber;
    if (bill.size() >= 1) {
        controlNumber = numberOf(bill.right(1));
        bill.chop(1);
        if (bill.size() >= 1) {
            servicenumber = numberOf(bill.right(1));
            bill.chop(1);
            if (bill.size() >= 3) {
                organizationNumber = numberOf(bill.right(3));
                bill.chop(3);
                folderNumber = numberOf(bill);
            }
        }
    }

    // Payment identifier, from the right: two check digits, period, year digit, amount in thousands.
    QString payment = strAmountIdentityNumber;
    if (payment.size() >= 2) {
        controlNumber2 = numberOf(payment.right(1));
        controlNumber1 = numberOf(payment.mid(payment.size() - 2, 1));
        payment.chop(2);
        if (payment.size() >= 2) {
            periodNumber = static_cast<qint32>(numberOf(payment.right(2)));
            payment.chop(2);
            if (payment.size() >= 1) {
                yearNumber = static_cast<qint32>(numberOf(payment.right(1)));
                payment.chop(1);
                priceNumber = thousandsToRials(numberOf(payment));
            }
        }
    }

    const Kind kind = kindOfServiceDigit(servicenumber);
    info.setBillType(typeText(kind.key));
    info.setBillId(kind.number);
    info.setPeriodNumber(periodNumber);
    info.setYearNumber(yearNumber);
    info.setPriceNumber(priceNumber);
    info.setDocNumber(folderNumber);
    return info;
}
