/*
 * Gives typed access to one stored account record. The class has no data members of its own:
 * getters and setters pass a descriptor from F to the StoredObject accessor of the matching kind.
 * AccountBC builds its queries from the same descriptors, so stored and searched attributes agree.
 */
#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One account: the user's own or a payee. The number is kept enciphered (AccountBC).
class AccountInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "AccountInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Integer accountInfoId{"accountInfoId"};
        static constexpr StoredField::Bytes accountNumber{"accountNumber"};
        static constexpr StoredField::Text accountTitle{"accountTitle"};
        static constexpr StoredField::Bytes accountType{"accountType"};
        static constexpr StoredField::Flag saveFromAccounts{"saveFromAccounts"};
        static constexpr StoredField::Text services{"services"};
    };
    // An attribute added to F must be listed here too, or the model built from this list lacks it.
    static constexpr StoredField::Info fields[] = {F::accountInfoId, F::accountNumber,    F::accountTitle,
                                                   F::accountType,   F::saveFromAccounts, F::services};

    qint32 accountInfoId() const { return int32(F::accountInfoId); }
    void setAccountInfoId(qint32 v) { setInt32(F::accountInfoId, v); }
    QByteArray accountNumber() const { return bytes(F::accountNumber); }
    // Stores the bytes as given: the caller enciphers first, as
    // AccountBC::getEncryptedAccountNumber does, or a search by number won't match.
    void setAccountNumber(const QByteArray& v) { setBytes(F::accountNumber, v); }
    QString accountTitle() const { return text(F::accountTitle); }
    void setAccountTitle(const QString& v) { setText(F::accountTitle, v); }
    // One byte; null while unset.
    QByteArray accountType() const { return bytes(F::accountType); }
    void setAccountType(const QByteArray& v) { setBytes(F::accountType, v); }
    // The type queries in AccountBC use the same oneByte form, so a 1 set here is found by a query
    // for 1.
    void setAccountType(quint8 v) { setBytes(F::accountType, oneByte(v)); }
    bool saveFromAccounts() const { return flag(F::saveFromAccounts); }
    void setSaveFromAccounts(bool v) { setFlag(F::saveFromAccounts, v); }
    QString services() const { return text(F::services); }
    void setServices(const QString& v) { setText(F::services, v); }
};

using AccountInfoPtr = std::shared_ptr<AccountInfo>;
