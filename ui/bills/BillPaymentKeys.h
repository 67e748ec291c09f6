#pragma once

#include <QString>
#include <QStringList>

// The UI resource keys of the bill screens: the bill form, the entry choice and the barcode reader.
// The key-coverage test reads the list below, so a key missing from a dictionary fails the tests
// instead of showing a blank.
namespace BillPaymentKeys
{

inline constexpr char TITLE_BILL_PAYMENT[] = "TITLE_BILL_PAYMENT";
inline constexpr char TXT_BILL_ID[] = "TXT_BILL_ID";
inline constexpr char TXT_BILL_PAYMENT[] = "TXT_BILL_PAYMENT";
inline constexpr char MSG_BILL_ID_INVALIDE[] = "MSG_BILL_ID_INVALIDE";
inline constexpr char MSG_BILL_PEYMENT_INVALIDE[] = "MSG_BILL_PEYMENT_INVALIDE";

// Entry choice.
inline constexpr char TITLE_BILL_BARCODE[] = "TITLE_BILL_BARCODE";
inline constexpr char TITLE_BILL_AUTOMATIC[] = "TITLE_BILL_AUTOMATIC";

// Barcode reader.
inline constexpr char TITLE_SCAN[] = "TITLE_SCAN";
inline constexpr char TITLE_HOW_SCAN[] = "TITLE_HOW_SCAN";
// A desktop has a picture of the bill more often than a camera: the reader opens an image file.
inline constexpr char TITLE_SCAN_IMAGE_FILE[] = "TITLE_SCAN_IMAGE_FILE";
inline constexpr char MSG_NO_CAMERA[] = "MSG_NO_CAMERA";
inline constexpr char MSG_NO_BILL_BARCODE[] = "MSG_NO_BILL_BARCODE";
inline constexpr char MSG_CAMERA_FAILED[] = "MSG_CAMERA_FAILED";
// The barcode reader itself could not be started, so the picture was not looked at.
inline constexpr char MSG_BARCODE_READER_FAILED[] = "MSG_BARCODE_READER_FAILED";
// A picture opened from a file: being read, not a picture it can read, too large to read.
inline constexpr char MSG_READING_PICTURE[] = "MSG_READING_PICTURE";
inline constexpr char MSG_PICTURE_UNREADABLE[] = "MSG_PICTURE_UNREADABLE";
inline constexpr char MSG_PICTURE_TOO_LARGE[] = "MSG_PICTURE_TOO_LARGE";

inline QStringList uiKeys()
{
    QStringList keys;
    for (const char* key :
         {TITLE_BILL_PAYMENT, TXT_BILL_ID, TXT_BILL_PAYMENT, MSG_BILL_ID_INVALIDE, MSG_BILL_PEYMENT_INVALIDE,
          TITLE_BILL_BARCODE, TITLE_BILL_AUTOMATIC, TITLE_SCAN, TITLE_HOW_SCAN, TITLE_SCAN_IMAGE_FILE, MSG_NO_CAMERA,
          MSG_NO_BILL_BARCODE, MSG_CAMERA_FAILED, MSG_BARCODE_READER_FAILED, MSG_READING_PICTURE,
          MSG_PICTURE_UNREADABLE, MSG_PICTURE_TOO_LARGE})
        keys << QLatin1String(key);
    return keys;
}

} // namespace BillPaymentKeys
