#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One entry of the request log, keyed by its tracking code. The request's card and account numbers, its
// parameters and its informations (which carry card numbers of transfers, bills and loans) are sealed in
// the store file, and so are the reply (a key exchange's reply is the bank's session keys) and a
// transfer inquiry's password; stores of earlier releases held those two in the clear.
class LogInfo : public StoredObject
{
public:
    // Names the record type in the model and in its two indexes, so changing it makes a different
    // model, which an existing store file does not open with.
    static constexpr const char* entityName = "LogInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Sealed accountNumber{"accountNumber"};
        static constexpr StoredField::Sealed cardNumber{"cardNumber"};
        static constexpr StoredField::Text chrSpltr{"chrSpltr"};
        static constexpr StoredField::Bytes command{"command"};
        static constexpr StoredField::Text commandName{"commandName"};
        static constexpr StoredField::Text descriptionField{"descriptionField"};
        static constexpr StoredField::Text destinationType{"destinationType"};
        static constexpr StoredField::Sealed information{"information"};
        static constexpr StoredField::Integer logInfoId{"logInfoId"};
        static constexpr StoredField::Sealed parameters{"parameters"};
        static constexpr StoredField::SealedSinceClear password{"password"};
        static constexpr StoredField::Text receivedDate{"receivedDate"};
        static constexpr StoredField::SealedSinceClear response{"response"};
        static constexpr StoredField::Bytes result{"result"};
        static constexpr StoredField::Text trackingCode{"trackingCode"};
        static constexpr StoredField::Bytes type{"type"};
        static constexpr StoredField::Bytes paymentType{"paymentType"};
    };
    static constexpr StoredField::Info fields[] = {
        F::accountNumber,   F::cardNumber,  F::chrSpltr,     F::command,    F::commandName, F::descriptionField,
        F::destinationType, F::information, F::logInfoId,    F::parameters, F::password,    F::receivedDate,
        F::response,        F::result,      F::trackingCode, F::type,       F::paymentType};

    QString accountNumber() const { return text(F::accountNumber); }
    void setAccountNumber(const QString& v) { setText(F::accountNumber, v); }
    QString cardNumber() const { return text(F::cardNumber); }
    void setCardNumber(const QString& v) { setText(F::cardNumber, v); }
    QString chrSpltr() const { return text(F::chrSpltr); }
    void setChrSpltr(const QString& v) { setText(F::chrSpltr, v); }
    // One byte; null while unset.
    QByteArray command() const { return bytes(F::command); }
    void setCommand(const QByteArray& v) { setBytes(F::command, v); }
    // Takes the code as a number, so 106 is stored as the single byte 0x6A. A larger integer is
    // narrowed to quint8 before the call: 300 would arrive as 44.
    void setCommand(quint8 v) { setBytes(F::command, oneByte(v)); }
    QString commandName() const { return text(F::commandName); }
    void setCommandName(const QString& v) { setText(F::commandName, v); }
    QString descriptionField() const { return text(F::descriptionField); }
    void setDescriptionField(const QString& v) { setText(F::descriptionField, v); }
    QString destinationType() const { return text(F::destinationType); }
    void setDestinationType(const QString& v) { setText(F::destinationType, v); }
    QString information() const { return text(F::information); }
    void setInformation(const QString& v) { setText(F::information, v); }
    qint32 logInfoId() const { return int32(F::logInfoId); }
    void setLogInfoId(qint32 v) { setInt32(F::logInfoId, v); }
    QString parameters() const { return text(F::parameters); }
    void setParameters(const QString& v) { setText(F::parameters, v); }
    QString password() const { return text(F::password); }
    void setPassword(const QString& v) { setText(F::password, v); }
    QString receivedDate() const { return text(F::receivedDate); }
    void setReceivedDate(const QString& v) { setText(F::receivedDate, v); }
    QString response() const { return text(F::response); }
    void setResponse(const QString& v) { setText(F::response, v); }
    // One byte; null while unset.
    QByteArray result() const { return bytes(F::result); }
    void setResult(const QByteArray& v) { setBytes(F::result, v); }
    // Zero is a value too: it is stored as one byte holding 0, which differs from the null of an
    // unset result. Test the byte array for presence before reading its byte.
    void setResult(quint8 v) { setBytes(F::result, oneByte(v)); }
    QString trackingCode() const { return text(F::trackingCode); }
    // Replies find their entry by this text through an index, so it has to match the code the
    // request was sent under. Nothing in this class checks that it is unique.
    void setTrackingCode(const QString& v) { setText(F::trackingCode, v); }
    // One byte; null while unset.
    QByteArray type() const { return bytes(F::type); }
    void setType(const QByteArray& v) { setBytes(F::type, v); }
    void setType(quint8 v) { setBytes(F::type, oneByte(v)); }
    // One byte; null while unset.
    QByteArray paymentType() const { return bytes(F::paymentType); }
    void setPaymentType(const QByteArray& v) { setBytes(F::paymentType, v); }
    void setPaymentType(quint8 v) { setBytes(F::paymentType, oneByte(v)); }
};

using LogInfoPtr = std::shared_ptr<LogInfo>;
