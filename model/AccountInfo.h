#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One account: the user's own or a payee. The number is kept enciphered (AccountBC).
class AccountInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "AccountInfo";

    qint32 accountInfoId() const { return int32("accountInfoId"); }
    void setAccountInfoId(qint32 v) { setInt32("accountInfoId", v); }
    QByteArray accountNumber() const { return bytes("accountNumber"); }
    void setAccountNumber(const QByteArray& v) { setBytes("accountNumber", v); }
    QString accountTitle() const { return text("accountTitle"); }
    void setAccountTitle(const QString& v) { setText("accountTitle", v); }
    // One byte; null while unset.
    QByteArray accountType() const { return bytes("accountType"); }
    void setAccountType(const QByteArray& v) { setBytes("accountType", v); }
    void setAccountType(quint8 v) { setBytes("accountType", oneByte(v)); }
    bool saveFromAccounts() const { return flag("saveFromAccounts"); }
    void setSaveFromAccounts(bool v) { setFlag("saveFromAccounts", v); }
    QString services() const { return text("services"); }
    void setServices(const QString& v) { setText("services", v); }
};

using AccountInfoPtr = std::shared_ptr<AccountInfo>;
