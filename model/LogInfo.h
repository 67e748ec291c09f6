#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One entry of the request log, keyed by its tracking code. The request's card and account numbers, its
// parameters and its informations (which carry card numbers of transfers, bills and loans) are sealed in
// the store file.
class LogInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "LogInfo";

    QString accountNumber() const { return text("accountNumber"); }
    void setAccountNumber(const QString& v) { setText("accountNumber", v); }
    QString cardNumber() const { return text("cardNumber"); }
    void setCardNumber(const QString& v) { setText("cardNumber", v); }
    QString chrSpltr() const { return text("chrSpltr"); }
    void setChrSpltr(const QString& v) { setText("chrSpltr", v); }
    // One byte; null while unset.
    QByteArray command() const { return bytes("command"); }
    void setCommand(const QByteArray& v) { setBytes("command", v); }
    void setCommand(quint8 v) { setBytes("command", oneByte(v)); }
    QString commandName() const { return text("commandName"); }
    void setCommandName(const QString& v) { setText("commandName", v); }
    QString descriptionField() const { return text("descriptionField"); }
    void setDescriptionField(const QString& v) { setText("descriptionField", v); }
    QString destinationType() const { return text("destinationType"); }
    void setDestinationType(const QString& v) { setText("destinationType", v); }
    QString information() const { return text("information"); }
    void setInformation(const QString& v) { setText("information", v); }
    qint32 logInfoId() const { return int32("logInfoId"); }
    void setLogInfoId(qint32 v) { setInt32("logInfoId", v); }
    QString parameters() const { return text("parameters"); }
    void setParameters(const QString& v) { setText("parameters", v); }
    QString password() const { return text("password"); }
    void setPassword(const QString& v) { setText("password", v); }
    QString receivedDate() const { return text("receivedDate"); }
    void setReceivedDate(const QString& v) { setText("receivedDate", v); }
    QString response() const { return text("response"); }
    void setResponse(const QString& v) { setText("response", v); }
    // One byte; null while unset.
    QByteArray result() const { return bytes("result"); }
    void setResult(const QByteArray& v) { setBytes("result", v); }
    void setResult(quint8 v) { setBytes("result", oneByte(v)); }
    QString trackingCode() const { return text("trackingCode"); }
    void setTrackingCode(const QString& v) { setText("trackingCode", v); }
    // One byte; null while unset.
    QByteArray type() const { return bytes("type"); }
    void setType(const QByteArray& v) { setBytes("type", v); }
    void setType(quint8 v) { setBytes("type", oneByte(v)); }
    // One byte; null while unset.
    QByteArray paymentType() const { return bytes("paymentType"); }
    void setPaymentType(const QByteArray& v) { setBytes("paymentType", v); }
    void setPaymentType(quint8 v) { setBytes("paymentType", oneByte(v)); }
};

using LogInfoPtr = std::shared_ptr<LogInfo>;
