#pragma once

#include "protocol/TranslatorContext.h"

#include <QString>

#include <optional>

// What a bill's two identifiers say: its kind and the amount, year and period of the payment.
// The amount and the folder number are 64-bit, so any identifier a bill can carry fits.
class BillInfo
{
public:
    BillInfo() = default;
    BillInfo(const QString& amountIdentityNumber, const QString& billIdentityNumber)
        : m_amountIdentityNumber(amountIdentityNumber), m_billIdentityNumber(billIdentityNumber)
    {
    }

    // Analyses the two identifiers with the provider the factory picks for the request type
    // (RequestType); nothing when the analysis fails.
    static std::optional<BillInfo> createWithAmountIndentityNumber(const QString& amountIdentityNumber,
                                                                   const QString& billIdentityNumber,
                                                                   const TranslatorContext& context, quint8 type);
    // The same with the two-letter service code the bank returned.
    static std::optional<BillInfo> createWithAmountIndentityNumber(const QString& amountIdentityNumber,
                                                                   const QString& billIdentityNumber,
                                                                   const TranslatorContext& context,
                                                                   const QString& serviceNumber, quint8 type);

    QString amountIdentityNumber() const { return m_amountIdentityNumber; }
    void setAmountIdentityNumber(const QString& v) { m_amountIdentityNumber = v; }
    QString billIdentityNumber() const { return m_billIdentityNumber; }
    void setBillIdentityNumber(const QString& v) { m_billIdentityNumber = v; }
    QString billMessage() const { return m_billMessage; }
    void setBillMessage(const QString& v) { m_billMessage = v; }
    qint32 periodNumber() const { return m_periodNumber; }
    void setPeriodNumber(qint32 v) { m_periodNumber = v; }
    qint32 yearNumber() const { return m_yearNumber; }
    void setYearNumber(qint32 v) { m_yearNumber = v; }
    // The amount in rials.
    qint64 priceNumber() const { return m_priceNumber; }
    void setPriceNumber(qint64 v) { m_priceNumber = v; }
    // The text of the bill type key in the request's language.
    QString billType() const { return m_billType; }
    void setBillType(const QString& v) { m_billType = v; }
    QString serviceNumber() const { return m_serviceNumber; }
    void setServiceNumber(const QString& v) { m_serviceNumber = v; }
    // The folder number from the bill identifier.
    qint64 docNumber() const { return m_docNumber; }
    void setDocNumber(qint64 v) { m_docNumber = v; }
    // The type number of the bill's kind.
    qint32 billId() const { return m_billId; }
    void setBillId(qint32 v) { m_billId = v; }

private:
    QString m_amountIdentityNumber;
    QString m_billIdentityNumber;
    QString m_billMessage;
    qint32 m_periodNumber = 0;
    qint32 m_yearNumber = 0;
    qint64 m_priceNumber = 0;
    QString m_billType;
    QString m_serviceNumber;
    qint64 m_docNumber = 0;
    qint32 m_billId = 0;
};
