/*
 * Creates, finds and lists account records, building each query as a request and running it
 * through the BaseBC fetch templates. Searches by number meet in byNumber, which turns the typed
 * text into stored bytes and adds that condition to the filters its caller has set. A failed fetch
 * comes back as an empty list, so callers can't tell it from no match.
 */
#include "model/AccountBC.h"

#include "model/NumberCipher.h"

AccountInfoPtr AccountBC::createNewAccountInfo()
{
    // The id is one above the largest, pending records included: 7 gives 8, and no records gives
    // 1. Two calls before a save therefore get different ids.
    AccountInfoPtr info = insertWithNextId<AccountInfo>(AccountInfo::F::accountInfoId);
    if (info)
        info->setAccountType(quint8(1));
    return info;
}

QList<AccountInfoPtr> AccountBC::byNumber(const QString& accountNumber, FetchRequest request)
{
    if (accountNumber.isEmpty())
        return {};
    const std::optional<QByteArray> enciphered = NumberCipher::encipher(accountNumber, app().settings);
    if (!enciphered)
        return {};
    // The match relies on encipher giving the same bytes as when the record was saved; other bytes
    // for the same number would leave it unfound.
    return fetch<AccountInfo>(request.where(AccountInfo::F::accountNumber, *enciphered));
}

QList<AccountInfoPtr> AccountBC::accountInfoListByAccountNumber(const QString& accountNumber, bool saveFromAccounts)
{
    return byNumber(accountNumber, requestFor<AccountInfo>().where(AccountInfo::F::saveFromAccounts, saveFromAccounts));
}

QList<AccountInfoPtr> AccountBC::accountInfoListBySaveFromAccounts(bool saveFromAccounts)
{
    return fetch<AccountInfo>(requestFor<AccountInfo>().where(AccountInfo::F::saveFromAccounts, saveFromAccounts));
}

QList<AccountInfoPtr> AccountBC::accountInfoListByAccountName(const QString& accountTitle, bool)
{
    if (accountTitle.isEmpty())
        return {};
    return fetch<AccountInfo>(requestFor<AccountInfo>().where(AccountInfo::F::accountTitle, accountTitle));
}

QList<AccountInfoPtr> AccountBC::accountInfoListByAccountNumber(const QString& accountNumber)
{
    return byNumber(accountNumber, requestFor<AccountInfo>());
}

QList<AccountInfoPtr> AccountBC::accountInfoListByAccountNumber(const QString& accountNumber, bool saveFromAccounts,
                                                                quint8 accountType)
{
    // accountType is a byte field, so the value is wrapped as setAccountType(quint8) wraps it.
    return byNumber(accountNumber, requestFor<AccountInfo>()
                                       .where(AccountInfo::F::saveFromAccounts, saveFromAccounts)
                                       .where(AccountInfo::F::accountType, StoredObject::oneByte(accountType)));
}

QList<AccountInfoPtr> AccountBC::accountInfoListByAccountType(quint8 accountType)
{
    return fetch<AccountInfo>(
        requestFor<AccountInfo>().where(AccountInfo::F::accountType, StoredObject::oneByte(accountType)));
}

QByteArray AccountBC::getEncryptedAccountNumber(const QString& accountNumber)
{
    // Empty text isn't stopped here as it is in byNumber; it goes to the cipher too.
    return NumberCipher::encipher(accountNumber, app().settings).value_or(QByteArray());
}

QString AccountBC::getDecryptedAccountNO(const QByteArray& stored)
{
    return NumberCipher::decipher(stored, app().settings).value_or(QString());
}

QList<AccountInfoPtr> AccountBC::accountInfoList()
{
    return fetchAll<AccountInfo>();
}
