#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One card: the user's own (registered from the card list) or a payee saved by the payment screens.
// The number is kept enciphered (CardBC); the CVV2 is sealed in the store file.
class CardInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "CardInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Integer cardInfoId{"cardInfoId"};
        static constexpr StoredField::Bytes cardNumber{"cardNumber"};
        static constexpr StoredField::Text cardTitle{"cardTitle"};
        static constexpr StoredField::Bytes cardType{"cardType"};
        static constexpr StoredField::Sealed cvv2{"cvv2"};
        static constexpr StoredField::Text expireDate{"expireDate"};
        static constexpr StoredField::Flag saveFromCards{"saveFromCards"};
        static constexpr StoredField::Text services{"services"};
    };
    static constexpr StoredField::Info fields[] = {F::cardInfoId, F::cardNumber, F::cardTitle,     F::cardType,
                                                   F::cvv2,       F::expireDate, F::saveFromCards, F::services};

    qint32 cardInfoId() const { return int32(F::cardInfoId); }
    void setCardInfoId(qint32 v) { setInt32(F::cardInfoId, v); }
    QByteArray cardNumber() const { return bytes(F::cardNumber); }
    void setCardNumber(const QByteArray& v) { setBytes(F::cardNumber, v); }
    QString cardTitle() const { return text(F::cardTitle); }
    void setCardTitle(const QString& v) { setText(F::cardTitle, v); }
    // One byte; null while unset.
    QByteArray cardType() const { return bytes(F::cardType); }
    void setCardType(const QByteArray& v) { setBytes(F::cardType, v); }
    void setCardType(quint8 v) { setBytes(F::cardType, oneByte(v)); }
    QString cvv2() const { return text(F::cvv2); }
    void setCvv2(const QString& v) { setText(F::cvv2, v); }
    QString expireDate() const { return text(F::expireDate); }
    void setExpireDate(const QString& v) { setText(F::expireDate, v); }
    bool saveFromCards() const { return flag(F::saveFromCards); }
    void setSaveFromCards(bool v) { setFlag(F::saveFromCards, v); }
    QString services() const { return text(F::services); }
    void setServices(const QString& v) { setText(F::services, v); }
};

using CardInfoPtr = std::shared_ptr<CardInfo>;
