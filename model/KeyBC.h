#pragma once

#include <optional>

#include "model/BaseBC.h"
#include "model/KeyInfo.h"
#include "util/EncryptionType.h"

// The key store: the current key record (the last one stored) holds the keys that encipher commands
// and decipher replies, the mobile number as the bank knows it, the device identifier bound at the key
// exchange and the activation-pending flag. New records start with actKey false.
class KeyBC : public BaseBC
{
public:
    // The fields of a key-exchange reply once it has been checked.
    struct KeyExchangeReply {
        QString aesKey;
        QString encKey;
        QString macKey;
        QString mobileNumber; // empty when the reply carries none
    };

    // Inserts the default key record (and saves) when the store holds no key record.
    explicit KeyBC(const ApplicationContext& app);
    // Opens the store without inserting anything: the start-up's test whether a key record exists.
    static KeyBC initForApplicationLaunching(const ApplicationContext& app);
    // The current key record as constructing a KeyBC and then reading it gives (the default record
    // inserted and saved first when the store holds none), from one fetch where a record exists: a
    // reply reads its keys this way. Null when the fetch failed.
    static KeyInfoPtr currentKeyRecordWithDefault(const ApplicationContext& app);

    // A record with the three key texts (the first is stored as aesKey) and the next id, saved; false
    // when the record could not be made or saved (so for every saving operation below).
    [[nodiscard]] bool saveKeyWithEncKey(const QString& aesKey, const QString& encKey, const QString& macKey,
                                         EncryptionType keyType);
    // The same with the device identifier and the mobile number, in one save.
    [[nodiscard]] bool saveKeyWithEncKey(const QString& aesKey, const QString& encKey, const QString& macKey,
                                         const QString& mobileNumber, EncryptionType keyType);
    // Every key record, in store order; empty (and a log line) when the fetch fails.
    QList<KeyInfoPtr> keyInfoList();

    // The current record's fields; null texts when the store holds no record.
    QString getEncKey();
    QString getAesEncKey();
    QString getMacKey();
    QString getDeviceId();

    // The device's identifier; when the device gives none: the settings record's rePass for an empty
    // text, else the text itself.
    QString createDeviceId(const QString& text);
    // The current record's mobile number, deciphered; empty when there is none.
    QString getMobileNumber();

    // The activation reply's effect on the current record: the default key back (aesKey for the AES
    // key type, encKey otherwise), actKey cleared, then the mobile number stored. The activation text
    // is not used.
    [[nodiscard]] bool saveActivationKey(const QString& activationKey, const QString& mobileNumber,
                                         EncryptionType keyType);
    // The current record's device identifier set to createDeviceId(text), saved.
    [[nodiscard]] bool saveDeviceId(const QString& text);

    // The key exchange, 3DES form ("<enc key Base64>&<mac key Base64>[&<mobile>]", each key 16 bytes,
    // stored as upper-case hex) and AES form ("<aes key>&<enc key>#<mac key>[&<mobile>]", stored as
    // received). The reply is checked first; then every key record is replaced by one new record in a
    // single save. A malformed reply changes nothing and gives false.
    [[nodiscard]] bool saveBase64Key(const QString& reply);
    [[nodiscard]] bool saveAesKey(const QString& reply);
    static std::optional<KeyExchangeReply> parseBase64Key(const QString& reply);
    static std::optional<KeyExchangeReply> parseAesKey(const QString& reply);

    // Enciphers the text into the current record and saves; true when the save happened.
    [[nodiscard]] bool saveMobileNumber(const QString& mobileNumber);
    // The mobile number under the edition's 3DES key (the same bytes on every device).
    QByteArray getEncryptedMobileNumber(const QString& mobileNumber) const;
    QString getDecryptedMobileNumber(const QByteArray& stored) const;

    // The key texts of the default key record for the edition's cipher.
    QString defaultAesKeyText() const;
    QString defaultTripleDesKeyHex() const;

private:
    struct NoDefaultRecord {
    };
    KeyBC(const ApplicationContext& app, NoDefaultRecord) : BaseBC(app) {}

    KeyInfoPtr currentKeyRecord();
    // The default record inserted when there is no key record; then the current record.
    KeyInfoPtr currentOrDefaultRecord();
    bool replaceAllKeys(const KeyExchangeReply& reply);
    bool replaceAllKeys(const std::optional<KeyExchangeReply>& parsed);
};
