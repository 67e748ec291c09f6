#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// The key material of the client (KeyBC). The three keys are sealed in the store file with the per-install
// wrapping key; the mobile number is enciphered.
class KeyInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "KeyInfo";

    QString encKey() const { return text("encKey"); }
    void setEncKey(const QString& v) { setText("encKey", v); }
    qint32 keyInfoId() const { return int32("keyInfoId"); }
    void setKeyInfoId(qint32 v) { setInt32("keyInfoId", v); }
    QString macKey() const { return text("macKey"); }
    void setMacKey(const QString& v) { setText("macKey", v); }
    QString aesKey() const { return text("aesKey"); }
    void setAesKey(const QString& v) { setText("aesKey", v); }
    QByteArray mobileNumber() const { return bytes("mobileNumber"); }
    void setMobileNumber(const QByteArray& v) { setBytes("mobileNumber", v); }
    bool actKey() const { return flag("actKey"); }
    void setActKey(bool v) { setFlag("actKey", v); }
    QString deviceId() const { return text("deviceId"); }
    void setDeviceId(const QString& v) { setText("deviceId", v); }
};

using KeyInfoPtr = std::shared_ptr<KeyInfo>;
