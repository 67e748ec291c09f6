#include "ui/services/BillBarcode.h"

#include "util/Helper.h"

std::optional<BillBarcode> BillBarcode::fromData(const QString& data)
{
    if (data.size() < partLength)
        return std::nullopt;
    // The payment half is read by its leading digits (an optional sign first), never by a conversion
    // that can fail: a half that does not start with a digit reads as 0, and 13 digits always fit.
    const qint64 payment = Helper::integerValue(data.right(partLength));
    return BillBarcode{data.left(partLength), QString::number(payment)};
}
