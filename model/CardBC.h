#pragma once

#include "model/BaseBC.h"
#include "model/CardInfo.h"

// The user's cards and the payee cards. Numbers are stored enciphered (NumberCipher); a query on a
// number enciphers the text and compares bytes. Queries on a number or title give nothing, without
// asking the store, for an empty text.
class CardBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // A record with the next id, pending: the caller fills it and saves.
    CardInfoPtr createNewCardInfo();
    QList<CardInfoPtr> cardInfoListByCardNumber(const QString& cardNumber, bool saveFromCards);
    QList<CardInfoPtr> cardInfoListBySaveFromCards(bool saveFromCards);
    // Every record with the title; the flag takes no part.
    QList<CardInfoPtr> cardInfoListByCardName(const QString& cardTitle, bool saveFromCards);
    QList<CardInfoPtr> cardInfoListByCardNumber(const QString& cardNumber);
    QList<CardInfoPtr> cardInfoListByCardNumber(const QString& cardNumber, bool saveFromCards, quint8 cardType);
    QList<CardInfoPtr> cardInfoListByCardType(quint8 cardType);
    // The bytes as stored (empty when the cipher refuses).
    QByteArray getEncryptedCardNumber(const QString& cardNumber);
    // The number text; empty for bytes that are no cipher text under the key.
    QString getDecryptedCardNO(const QByteArray& stored);
    QList<CardInfoPtr> cardInfoList();

private:
    QList<CardInfoPtr> byNumber(const QString& cardNumber, FetchRequest request);
};
