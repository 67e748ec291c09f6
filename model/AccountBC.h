#pragma once

#include "model/AccountInfo.h"
#include "model/BaseBC.h"

// The user's accounts and the payee accounts. Numbers are stored enciphered (NumberCipher); a query on a
// number enciphers the text and compares bytes. Queries on a number or title give nothing, without
// asking the store, for an empty text.
class AccountBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // A record with the next id and accountType 1, pending: the caller fills it and saves.
    AccountInfoPtr createNewAccountInfo();
    QList<AccountInfoPtr> accountInfoListByAccountNumber(const QString& accountNumber, bool saveFromAccounts);
    QList<AccountInfoPtr> accountInfoListBySaveFromAccounts(bool saveFromAccounts);
    // Every record with the title; the flag takes no part.
    QList<AccountInfoPtr> accountInfoListByAccountName(const QString& accountTitle, bool saveFromAccounts);
    QList<AccountInfoPtr> accountInfoListByAccountNumber(const QString& accountNumber);
    QList<AccountInfoPtr> accountInfoListByAccountNumber(const QString& accountNumber, bool saveFromAccounts,
                                                         quint8 accountType);
    QList<AccountInfoPtr> accountInfoListByAccountType(quint8 accountType);
    // The bytes as stored (empty when the cipher refuses).
    QByteArray getEncryptedAccountNumber(const QString& accountNumber);
    // The number text; empty for bytes that are no cipher text under the key.
    QString getDecryptedAccountNO(const QByteArray& stored);
    QList<AccountInfoPtr> accountInfoList();

private:
    QList<AccountInfoPtr> byNumber(const QString& accountNumber, FetchRequest request);
};
