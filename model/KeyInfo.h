#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// The key material of the client (KeyBC). The three keys are sealed in the store file with the per-install
// wrapping key; the mobile number is enciphered.
class KeyInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "KeyInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Sealed encKey{"encKey"};
        static constexpr StoredField::Integer keyInfoId{"keyInfoId"};
        static constexpr StoredField::Sealed macKey{"macKey"};
        static constexpr StoredField::Sealed aesKey{"aesKey"};
        static constexpr StoredField::Bytes mobileNumber{"mobileNumber"};
        static constexpr StoredField::Flag actKey{"actKey"};
        static constexpr StoredField::Text deviceId{"deviceId"};
    };
    static constexpr StoredField::Info fields[] = {F::encKey,       F::keyInfoId, F::macKey,  F::aesKey,
                                                   F::mobileNumber, F::actKey,    F::deviceId};

    QString encKey() const { return text(F::encKey); }
    void setEncKey(const QString& v) { setText(F::encKey, v); }
    qint32 keyInfoId() const { return int32(F::keyInfoId); }
    void setKeyInfoId(qint32 v) { setInt32(F::keyInfoId, v); }
    QString macKey() const { return text(F::macKey); }
    void setMacKey(const QString& v) { setText(F::macKey, v); }
    QString aesKey() const { return text(F::aesKey); }
    void setAesKey(const QString& v) { setText(F::aesKey, v); }
    QByteArray mobileNumber() const { return bytes(F::mobileNumber); }
    void setMobileNumber(const QByteArray& v) { setBytes(F::mobileNumber, v); }
    bool actKey() const { return flag(F::actKey); }
    void setActKey(bool v) { setFlag(F::actKey, v); }
    QString deviceId() const { return text(F::deviceId); }
    void setDeviceId(const QString& v) { setText(F::deviceId, v); }
};

using KeyInfoPtr = std::shared_ptr<KeyInfo>;
