#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One card: the user's own (registered from the card list) or a payee saved by the payment screens.
// The number is kept enciphered (CardBC); the CVV2 is sealed in the store file.
class CardInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "CardInfo";

    qint32 cardInfoId() const { return int32("cardInfoId"); }
    void setCardInfoId(qint32 v) { setInt32("cardInfoId", v); }
    QByteArray cardNumber() const { return bytes("cardNumber"); }
    void setCardNumber(const QByteArray& v) { setBytes("cardNumber", v); }
    QString cardTitle() const { return text("cardTitle"); }
    void setCardTitle(const QString& v) { setText("cardTitle", v); }
    // One byte; null while unset.
    QByteArray cardType() const { return bytes("cardType"); }
    void setCardType(const QByteArray& v) { setBytes("cardType", v); }
    void setCardType(quint8 v) { setBytes("cardType", oneByte(v)); }
    QString cvv2() const { return text("cvv2"); }
    void setCvv2(const QString& v) { setText("cvv2", v); }
    QString expireDate() const { return text("expireDate"); }
    void setExpireDate(const QString& v) { setText("expireDate", v); }
    bool saveFromCards() const { return flag("saveFromCards"); }
    void setSaveFromCards(bool v) { setFlag("saveFromCards", v); }
    QString services() const { return text("services"); }
    void setServices(const QString& v) { setText("services", v); }
};

using CardInfoPtr = std::shared_ptr<CardInfo>;
