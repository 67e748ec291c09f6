#pragma once

#include <QString>

#include <optional>

// What a bill's barcode says: its first 13 characters are the bill identifier, as they stand; its
// last 13, read as a number, are the payment identifier (leading zeros dropped). Between 13 and 25
// characters the two overlap.
struct BillBarcode {
    static constexpr int partLength = 13;

    QString billId;
    QString paymentId;

    // Nothing for a read too short to hold a bill identifier.
    static std::optional<BillBarcode> fromData(const QString& data);
    // A barcode reader's read: a bill barcode holds digits only (Persian and Arabic-Indic ones are
    // taken as ASCII); anything else in it (letters, "-", "#") makes it none.
    static std::optional<BillBarcode> fromRead(const QString& data);

    // The request parameters the bill form reads back: bill identifier "#" payment identifier.
    QString parameters() const { return billId + QLatin1Char('#') + paymentId; }
};
