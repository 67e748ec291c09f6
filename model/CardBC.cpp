/*
 * Card records are made, looked up and translated between plain number and stored bytes here.
 * Look-ups by number meet in byNumber, which adds the enciphered number to whatever conditions the
 * caller's request already has; the rest query their attribute directly.
 */
#include "model/CardBC.h"

#include "model/NumberCipher.h"

// Unlike a new account, a new card gets no type: cardType stays unset until the caller sets it.
CardInfoPtr CardBC::createNewCardInfo()
{
    return insertWithNextId<CardInfo>(CardInfo::F::cardInfoId);
}

QList<CardInfoPtr> CardBC::byNumber(const QString& cardNumber, FetchRequest request)
{
    if (cardNumber.isEmpty())
        return {};
    const std::optional<QByteArray> enciphered = NumberCipher::encipher(cardNumber, app().settings);
    // An enciphering failure looks to the caller like no match.
    if (!enciphered)
        return {};
    // The request came by value, so adding the condition leaves the caller's own untouched.
    return fetch<CardInfo>(request.where(CardInfo::F::cardNumber, *enciphered));
}

QList<CardInfoPtr> CardBC::cardInfoListByCardNumber(const QString& cardNumber, bool saveFromCards)
{
    return byNumber(cardNumber, requestFor<CardInfo>().where(CardInfo::F::saveFromCards, saveFromCards));
}

QList<CardInfoPtr> CardBC::cardInfoListBySaveFromCards(bool saveFromCards)
{
    return fetch<CardInfo>(requestFor<CardInfo>().where(CardInfo::F::saveFromCards, saveFromCards));
}

QList<CardInfoPtr> CardBC::cardInfoListByCardName(const QString& cardTitle, bool)
{
    if (cardTitle.isEmpty())
        return {};
    return fetch<CardInfo>(requestFor<CardInfo>().where(CardInfo::F::cardTitle, cardTitle));
}

QList<CardInfoPtr> CardBC::cardInfoListByCardNumber(const QString& cardNumber)
{
    return byNumber(cardNumber, requestFor<CardInfo>());
}

QList<CardInfoPtr> CardBC::cardInfoListByCardNumber(const QString& cardNumber, bool saveFromCards, quint8 cardType)
{
    // With type 2 the last condition compares cardType with the single byte 0x02, as
    // setCardType(quint8) stores it.
    return byNumber(cardNumber, requestFor<CardInfo>()
                                    .where(CardInfo::F::saveFromCards, saveFromCards)
                                    .where(CardInfo::F::cardType, StoredObject::oneByte(cardType)));
}

QList<CardInfoPtr> CardBC::cardInfoListByCardType(quint8 cardType)
{
    return fetch<CardInfo>(requestFor<CardInfo>().where(CardInfo::F::cardType, StoredObject::oneByte(cardType)));
}

QByteArray CardBC::getEncryptedCardNumber(const QString& cardNumber)
{
    // A refusal becomes an empty array, so callers must check for that before storing the result.
    return NumberCipher::encipher(cardNumber, app().settings).value_or(QByteArray());
}

QString CardBC::getDecryptedCardNO(const QByteArray& stored)
{
    return NumberCipher::decipher(stored, app().settings).value_or(QString());
}

QList<CardInfoPtr> CardBC::cardInfoList()
{
    return fetchAll<CardInfo>();
}
