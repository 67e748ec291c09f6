#include "ui/bills/BillBarcode.h"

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

std::optional<BillBarcode> BillBarcode::fromRead(const QString& data)
{
    QString digits;
    digits.reserve(data.size());
    for (const QChar c : data) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            digits += c;
        else if (u >= 0x06F0 && u <= 0x06F9) // Persian
            digits += QChar(char16_t(u'0' + (u - 0x06F0)));
        else if (u >= 0x0660 && u <= 0x0669) // Arabic-Indic
            digits += QChar(char16_t(u'0' + (u - 0x0660)));
        else
            return std::nullopt; // a "#" would even move the split between the two identifiers
    }
    return fromData(digits);
}
