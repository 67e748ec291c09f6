/*
 * Keeps the client's key records and treats the last one fetched as current. Getters fetch the
 * records again on each call, while the setters change the current record and save the shared
 * context. A key exchange runs in stages: the reply is parsed and checked, the mobile number is
 * enciphered, and only then are the old records swapped for one new record. The default keys come
 * from the edition's settings, both for an empty store and for an activation.
 */
#include "model/KeyBC.h"

#include <QDebug>

#include "edition/HlvInfo.h"
#include "model/NumberCipher.h"
#include "model/UserBC.h"
#include "platform/device/DeviceIdentifier.h"
#include "util/Helper.h"
#include "util/Strings.h"

namespace
{
// Trims only for the test; a field that passes is kept with its spaces.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The optional third "&" field counts only when it is not blank.
QString mobileNumberField(const QStringList& fields)
{
    return fields.size() > 2 && !isBlank(fields[2]) ? fields[2] : QString(QLatin1String(""));
}
} // namespace

// The result is dropped, so a failed fetch or save does not show here; later reads then give null
// texts.
KeyBC::KeyBC(const ApplicationContext& app) : BaseBC(app)
{
    (void)currentOrDefaultRecord();
}

KeyInfoPtr KeyBC::currentOrDefaultRecord()
{
    ObjectContext* context = managedObjectContext();
    const ObjectContext::FetchResult existing = context->fetch(requestFor<KeyInfo>());
    // A failed fetch is not taken for an empty store. Inserting the default here could put it
    // after real keys, and the last record is the one in use.
    if (!existing.ok) {
        logFetchError(existing.error);
        return nullptr;
    }
    if (!existing.objects.isEmpty()) {
        const QList<KeyInfoPtr> records = context->cast<KeyInfo>(existing.objects);
        app().store.holdKeyRecords(records);
        return records.isEmpty() ? nullptr : records.last();
    }
    // In the AES form one text fills all three key fields; in the 3DES form encKey and macKey
    // share the same hex text.
    if (HlvInfo::GetEncriptionType(app().settings) == aesType) {
        const QString key = defaultAesKeyText();
        (void)saveKeyWithEncKey(key, key, key, aesType);
    } else {
        const QString key = defaultTripleDesKeyHex();
        (void)saveKeyWithEncKey(QString(QLatin1String("")), key, key, tripleDesType);
    }
    // Read back as any later read would see it (also when the save failed).
    return currentKeyRecord();
}

KeyInfoPtr KeyBC::currentKeyRecordWithDefault(const ApplicationContext& app)
{
    // The private constructor leaves the store alone, so the lookup runs once here; the public one
    // would already have run it during construction.
    return KeyBC(app, NoDefaultRecord{}).currentOrDefaultRecord();
}

KeyBC KeyBC::initForApplicationLaunching(const ApplicationContext& app)
{
    return KeyBC(app, NoDefaultRecord{});
}

QString KeyBC::defaultAesKeyText() const
{
    // Without a default AES key in the settings the text is null, and the default record is still
    // written with it.
    return HlvInfo::GetDefaultAESkey(app().settings).value_or(QString());
}

QString KeyBC::defaultTripleDesKeyHex() const
{
    // The same hex form that parseBase64Key gives, so readers of encKey meet one format whether
    // the key is the default or an exchanged one.
    return Helper::byteToHex(HlvInfo::GetDefaultKey(app().settings));
}

// The key type has no effect on what is stored; the caller chooses which key fields to fill.
bool KeyBC::saveKeyWithEncKey(const QString& aesKey, const QString& encKey, const QString& macKey, EncryptionType)
{
    KeyInfoPtr record = insertWithNextId<KeyInfo>(KeyInfo::F::keyInfoId);
    if (!record)
        return false;
    record->setAesKey(aesKey);
    record->setEncKey(encKey);
    record->setMacKey(macKey);
    record->setActKey(false);
    return saveCurrentContext();
}

bool KeyBC::saveKeyWithEncKey(const QString& aesKey, const QString& encKey, const QString& macKey,
                              const QString& mobileNumber, EncryptionType)
{
    // Found before the insert, because the lookup may save the settings record and would otherwise
    // do so with a half-filled key record pending.
    const QString deviceId = createDeviceId(QString());
    KeyInfoPtr record = insertWithNextId<KeyInfo>(KeyInfo::F::keyInfoId);
    if (!record)
        return false;
    record->setAesKey(aesKey);
    record->setEncKey(encKey);
    record->setMacKey(macKey);
    record->setActKey(false);
    record->setDeviceId(deviceId);
    record->setMobileNumber(getEncryptedMobileNumber(mobileNumber));
    return saveCurrentContext();
}

QList<KeyInfoPtr> KeyBC::keyInfoList()
{
    return fetchAll<KeyInfo>();
}

KeyInfoPtr KeyBC::currentKeyRecord()
{
    const QList<KeyInfoPtr> records = keyInfoList();
    app().store.holdKeyRecords(records);
    return records.isEmpty() ? nullptr : records.last();
}

QString KeyBC::getEncKey()
{
    const KeyInfoPtr r = currentKeyRecord();
    return r ? r->encKey() : QString();
}

QString KeyBC::getAesEncKey()
{
    const KeyInfoPtr r = currentKeyRecord();
    return r ? r->aesKey() : QString();
}

QString KeyBC::getMacKey()
{
    const KeyInfoPtr r = currentKeyRecord();
    return r ? r->macKey() : QString();
}

QString KeyBC::getDeviceId()
{
    const KeyInfoPtr r = currentKeyRecord();
    return r ? r->deviceId() : QString();
}

// The device's own identifier wins over the text. With a device that gives "D1",
// createDeviceId("T1") returns "D1"; "T1" is used only when the device gives nothing.
QString KeyBC::createDeviceId(const QString& text)
{
    const QString fromDevice = app().device.current();
    if (!fromDevice.isEmpty())
        return fromDevice;
    if (!text.isEmpty())
        return text;
    const UserInfoPtr settings = UserBC(app()).getUserInfo();
    return settings ? settings->rePass() : QString();
}

QString KeyBC::getMobileNumber()
{
    const KeyInfoPtr r = currentKeyRecord();
    return r ? getDecryptedMobileNumber(r->mobileNumber()) : QString();
}

// Works in two saves: the key and flag first, then the mobile number. If the first fails, the
// number is not touched; if only the second fails, the result is false although the key reset is
// already stored. One key field is reset according to the type, and macKey stays as it was.
bool KeyBC::saveActivationKey(const QString&, const QString& mobileNumber, EncryptionType keyType)
{
    if (const KeyInfoPtr r = currentKeyRecord()) {
        if (keyType == aesType)
            r->setAesKey(defaultAesKeyText());
        else
            r->setEncKey(defaultTripleDesKeyHex());
        r->setActKey(false);
    }
    // Saves like every other writer, also when there is no record to change.
    return saveCurrentContext() && saveMobileNumber(mobileNumber);
}

bool KeyBC::saveDeviceId(const QString& text)
{
    const QString deviceId = createDeviceId(text);
    if (const KeyInfoPtr r = currentKeyRecord())
        r->setDeviceId(deviceId);
    return saveCurrentContext();
}

// Fields beyond the third are ignored. A 16-byte key arrives as 24 Base64 characters with padding
// and leaves as 32 hex digits.
std::optional<KeyBC::KeyExchangeReply> KeyBC::parseBase64Key(const QString& reply)
{
    const QStringList fields = Strings::split(reply, QStringLiteral("&"));
    if (fields.size() < 2)
        return std::nullopt;
    const QByteArray encKey = Helper::decodeFromBase64(fields[0]);
    const QByteArray macKey = Helper::decodeFromBase64(fields[1]);
    // Two-key 3DES: anything but 16 bytes would leave the client with a key no message can use.
    if (encKey.size() != 16 || macKey.size() != 16)
        return std::nullopt;
    return KeyExchangeReply{QString(QLatin1String("")), Helper::byteToHex(encKey), Helper::byteToHex(macKey),
                            mobileNumberField(fields)};
}

std::optional<KeyBC::KeyExchangeReply> KeyBC::parseAesKey(const QString& reply)
{
    const QStringList fields = Strings::split(reply, QStringLiteral("&"));
    if (fields.size() < 2)
        return std::nullopt;
    // The mac key shares the second "&" field with the enc key. "A&B#C&123" gives aesKey A, encKey
    // B, macKey C and mobile number 123. The keys are tested only for being present and not blank,
    // not for their length.
    const QStringList keys = Strings::split(fields[1], QStringLiteral("#"));
    if (keys.size() < 2 || isBlank(fields[0]) || isBlank(keys[0]) || isBlank(keys[1]))
        return std::nullopt;
    return KeyExchangeReply{fields[0], keys[0], keys[1], mobileNumberField(fields)};
}

bool KeyBC::saveBase64Key(const QString& reply)
{
    return replaceAllKeys(parseBase64Key(reply));
}

bool KeyBC::saveAesKey(const QString& reply)
{
    return replaceAllKeys(parseAesKey(reply));
}

bool KeyBC::replaceAllKeys(const std::optional<KeyExchangeReply>& parsed)
{
    if (!parsed) {
        qWarning("key exchange reply refused: malformed");
        return false;
    }
    // The dereference selects the overload that does the replacing; passing the optional itself
    // would call this method again without end.
    return replaceAllKeys(*parsed);
}

bool KeyBC::replaceAllKeys(const KeyExchangeReply& reply)
{
    // Enciphered before the store is touched, so a cipher failure leaves the old keys in use. The
    // other writers store empty bytes in that case.
    const std::optional<QByteArray> mobile = NumberCipher::encipher(reply.mobileNumber, app().settings);
    if (!mobile) {
        qWarning("key exchange not stored: the number cipher has no key");
        return false;
    }
    // Taken before anything changes: finding the identifier may itself save the settings record.
    const QString deviceId = createDeviceId(QString());
    ObjectContext* context = managedObjectContext();
    // Read before the insert, so the list to remove cannot contain the new record.
    const ObjectContext::FetchResult existing = context->fetch(requestFor<KeyInfo>());
    if (!existing.ok) {
        logFetchError(existing.error);
        return false;
    }
    // Counted while the old records still exist, so the new id lies above theirs: with a highest
    // id of 4 the new record gets 5.
    const qint32 id =
        maxIdWithEntityName(QLatin1String(KeyInfo::entityName), QLatin1String(KeyInfo::F::keyInfoId.name)) + 1;
    // Inserted before the removals, so a failed insert returns with the old records still in
    // place.
    KeyInfoPtr record = context->insert<KeyInfo>();
    if (!record)
        return false;
    for (const auto& old : existing.objects)
        context->remove(old);
    record->setKeyInfoId(id);
    record->setAesKey(reply.aesKey);
    record->setEncKey(reply.encKey);
    record->setMacKey(reply.macKey);
    record->setMobileNumber(*mobile);
    record->setActKey(false);
    record->setDeviceId(deviceId);
    // One save: the old records go and the new one comes in the same transaction.
    return context->save();
}

// With no current record the number is not kept anywhere, yet the save still runs and its result
// is returned.
bool KeyBC::saveMobileNumber(const QString& mobileNumber)
{
    if (const KeyInfoPtr r = currentKeyRecord())
        r->setMobileNumber(getEncryptedMobileNumber(mobileNumber));
    return saveCurrentContext();
}

QByteArray KeyBC::getEncryptedMobileNumber(const QString& mobileNumber) const
{
    // A cipher failure becomes empty bytes, which getDecryptedMobileNumber reads back as no
    // number.
    return NumberCipher::encipher(mobileNumber, app().settings).value_or(QByteArray());
}

QString KeyBC::getDecryptedMobileNumber(const QByteArray& stored) const
{
    // Empty bytes stand for a number never stored, so the cipher is not asked to decipher them.
    if (stored.isEmpty())
        return QString();
    return NumberCipher::decipher(stored, app().settings).value_or(QString());
}
