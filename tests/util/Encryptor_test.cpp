#include <gtest/gtest.h>

#include <QByteArray>

#include <thread>
#include <vector>

#include "util/Encryptor.h"

// Expected ciphertexts were computed once with the openssl command line, e.g.
//   printf 'HALVORA' | openssl enc -des-ede-cbc -K <key> -iv 0000000000000000 | xxd -p -u
//   printf 'HALVORA' | openssl enc -aes-128-cbc -K <key> -iv 00000000000000000000000000000000 | xxd -p -u
// and the three-key form with -des-ede3-cbc and the key K1|K2|K1.
namespace
{

const QByteArray tripleDesKey = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
const QByteArray aesKey = QByteArray::fromHex("000102030405060708090A0B0C0D0E0F");

struct CipherCase {
    EncryptionType type;
    const char* plain;
    const char* cipherHex;
};

const CipherCase cipherCases[] = {
    {tripleDesType, "", "DE5167551D7BA60F"},
    {tripleDesType, "HALVORA", "FC7C8D9F35B75721"},
    {tripleDesType, "0123456789abcdef", "B4C9F01A3F7EBDAFF0115798A56AA8119749846B4E2EEF1E"},
    {aesType, "", "954F64F2E4E86E9EEE82D20216684899"},
    {aesType, "HALVORA", "8E5B30077E9BEEF16F6AA748F41B9FDB"},
    {aesType, "0123456789abcdef", "281567AB2F4CF0D73D3198225B8B83938E0D4FE286966BA47AFEAB038D2E3ACC"},
};

TEST(Encryptor, EnciphersAndDeciphersKnownVectors)
{
    for (const auto& c : cipherCases) {
        SCOPED_TRACE(c.plain);
        const Encryptor encryptor(c.type == aesType ? aesKey : tripleDesKey, c.type);
        const QByteArray plain(c.plain);
        const QByteArray cipher = QByteArray::fromHex(c.cipherHex);

        const auto encrypted = encryptor.encrypt(plain);
        ASSERT_TRUE(encrypted.has_value());
        EXPECT_EQ(encrypted->toHex().toUpper(), QByteArray(c.cipherHex));
        // Same input, same key, same output: the stores look records up by it.
        EXPECT_EQ(encryptor.encrypt(plain), encrypted);

        const auto decrypted = encryptor.decrypt(cipher);
        ASSERT_TRUE(decrypted.has_value());
        EXPECT_EQ(*decrypted, plain);
    }
}

TEST(Encryptor, NamedOperationsMatchTheChosenCipher)
{
    const Encryptor des(tripleDesKey, tripleDesType);
    EXPECT_EQ(des.tripleDES("HALVORA", Encryptor::encryptOperation), QByteArray::fromHex("FC7C8D9F35B75721"));
    EXPECT_EQ(des.tripleDES(QByteArray::fromHex("FC7C8D9F35B75721"), tripleDesKey, Encryptor::decryptOperation),
              QByteArray("HALVORA"));
    // The explicit key wins over the held one.
    const Encryptor other(aesKey, tripleDesType);
    EXPECT_EQ(other.tripleDES("HALVORA", tripleDesKey, Encryptor::encryptOperation),
              QByteArray::fromHex("FC7C8D9F35B75721"));

    const Encryptor aes(aesKey, aesType);
    EXPECT_EQ(aes.AES128("HALVORA", Encryptor::encryptOperation),
              QByteArray::fromHex("8E5B30077E9BEEF16F6AA748F41B9FDB"));
    EXPECT_EQ(aes.key(), aesKey);
    EXPECT_EQ(aes.encryptionType(), aesType);
}

TEST(Encryptor, RefusesWhatTheCipherCannotTake)
{
    const Encryptor des(tripleDesKey, tripleDesType);
    const Encryptor aes(aesKey, aesType);
    // Not whole blocks.
    EXPECT_FALSE(des.decrypt(QByteArray::fromHex("FC7C8D9F35B757")).has_value());
    EXPECT_FALSE(des.decrypt(QByteArray::fromHex("FC7C8D9F35B75721AA")).has_value());
    EXPECT_FALSE(aes.decrypt(QByteArray::fromHex("8E5B30077E9BEEF16F6AA748F41B9F")).has_value());
    // Whole blocks whose padding is wrong (openssl enc -d answers "bad decrypt" for both).
    EXPECT_FALSE(des.decrypt(QByteArray(8, '\0')).has_value());
    EXPECT_FALSE(aes.decrypt(QByteArray(16, '\0')).has_value());
    // Keys of the wrong length.
    for (const QByteArray& key : {QByteArray(), QByteArray(8, 'k'), QByteArray(24, 'k')}) {
        EXPECT_FALSE(Encryptor(key, tripleDesType).encrypt("HALVORA").has_value());
        EXPECT_FALSE(Encryptor(key, aesType).encrypt("HALVORA").has_value());
    }
}

TEST(Encryptor, DefaultsToTheBuildCipher)
{
    EXPECT_EQ(Encryptor(aesKey).encryptionType(), buildEncryptionType());
    EXPECT_EQ(encryptionTypeForCipherWord(u"AES"), aesType);
    for (const char16_t* word : {u"3DES", u"aes", u"RSA", u""})
        EXPECT_EQ(encryptionTypeForCipherWord(word), tripleDesType);
}

} // namespace

// More keys taking turns under one cipher than contexts are kept for them (a 3DES message and its MAC
// take two, stored card numbers a third): every run answers as under its key alone, in any order.
TEST(Encryptor, ManyKeysTakingTurnsEachAnswerAsAlone)
{
    for (const EncryptionType type : {aesType, tripleDesType}) {
        SCOPED_TRACE(type == aesType ? "AES" : "3DES");
        const QByteArray known = type == aesType ? aesKey : tripleDesKey;
        const QByteArray knownCipher =
            QByteArray::fromHex(type == aesType ? "8E5B30077E9BEEF16F6AA748F41B9FDB" : "FC7C8D9F35B75721");
        std::vector<QByteArray> keys{known};
        for (char k = 1; k < 7; ++k)
            keys.push_back(QByteArray(known.size(), char(0x11 * k)));
        std::vector<QByteArray> alone;
        for (const QByteArray& key : keys)
            alone.push_back(Encryptor(key, type).encrypt("HALVORA").value_or(QByteArray()));
        EXPECT_EQ(alone.front(), knownCipher);
        // Round and round, backwards, and two keys in turn between the others.
        std::vector<std::size_t> order;
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < keys.size(); ++i)
                order.push_back(i);
            for (std::size_t i = keys.size(); i-- > 0;)
                order.push_back(i);
            for (std::size_t i = 0; i < keys.size(); ++i)
                order.insert(order.end(), {0, i, 1});
        }
        for (const std::size_t i : order) {
            const Encryptor cipher(keys[i], type);
            ASSERT_EQ(cipher.encrypt("HALVORA"), alone[i]) << i;
            ASSERT_EQ(cipher.decrypt(alone[i]), QByteArray("HALVORA")) << i;
        }
    }
}

// Each run under a key answers as if it were the first: runs under changing keys, in both directions
// and after a refused one, give the known vectors every time, on this thread and on another.
TEST(Encryptor, RunsUnderChangingKeysAndAfterARefusalAnswerAsTheFirst)
{
    const QByteArray otherAesKey = QByteArray::fromHex("0F0E0D0C0B0A09080706050403020100");
    const QByteArray otherDesKey = QByteArray::fromHex("FFEEDDCCBBAA99887766554433221100");
    auto checkAll = [&] {
        for (int round = 0; round < 3; ++round) {
            for (const auto& c : cipherCases) {
                SCOPED_TRACE(c.plain);
                const QByteArray key = c.type == aesType ? aesKey : tripleDesKey;
                const Encryptor right(key, c.type);
                const Encryptor other(c.type == aesType ? otherAesKey : otherDesKey, c.type);
                const QByteArray cipher = QByteArray::fromHex(c.cipherHex);
                // Under the other key first, then a refused decipher (bad padding), a failed one
                // (not whole blocks), then the right key.
                ASSERT_TRUE(other.encrypt(c.plain).has_value());
                EXPECT_NE(other.encrypt(c.plain), cipher);
                EXPECT_FALSE(right.decrypt(QByteArray(16, '\0')).has_value());
                EXPECT_FALSE(right.decrypt(cipher.left(cipher.size() - 1)).has_value());
                EXPECT_EQ(right.encrypt(c.plain), cipher);
                EXPECT_EQ(right.decrypt(cipher), QByteArray(c.plain));
                const auto wrong = other.decrypt(cipher); // another key: bad padding, or other bytes
                EXPECT_TRUE(!wrong || *wrong != QByteArray(c.plain));
                EXPECT_EQ(right.encrypt(c.plain), cipher);
                // A key of the same value but another buffer is the same key.
                EXPECT_EQ(Encryptor(QByteArray(key.constData(), key.size()), c.type).encrypt(c.plain), cipher);
            }
        }
    };
    checkAll();
    std::thread other(checkAll);
    other.join();
    checkAll();
}
