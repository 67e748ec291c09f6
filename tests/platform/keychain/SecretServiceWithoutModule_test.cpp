// A client whose secret-service module cannot be found or loaded: the service counts as one that does
// not answer, so secrets go to and come from the key file, and nothing crashes. (Nothing in this
// program loads the module, so each test meets the folder it names.)
#include <QTemporaryDir>

#include "platform/keychain/FileKeychain.h"
#include "platform/keychain/PlatformKeychain.h"
#include "platform/keychain/SecretServiceKeychain.h"
#include "tests/support/BrokenModule.h"

namespace
{

class SecretServiceWithoutModule : public ::testing::TestWithParam<BrokenModule>
{
protected:
    BrokenModulesFolder m_modules{QStringLiteral("libhalvora_secretservice.so"), GetParam()};
};

TEST_P(SecretServiceWithoutModule, TheServiceIsUnavailableAndTheKeyFileServes)
{
    SecretServiceKeychain service(QStringLiteral("Halvora-test"), 300);
    EXPECT_EQ(service.read(QStringLiteral("k")).status, Keychain::Status::Unavailable);
    EXPECT_FALSE(service.write(QStringLiteral("k"), "secret"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PlatformKeychain keychain(std::make_unique<SecretServiceKeychain>(QStringLiteral("Halvora-test"), 300),
                              std::make_unique<FileKeychain>(dir.path()));
    EXPECT_EQ(keychain.read(QStringLiteral("k")).status, Keychain::Status::Missing);
    ASSERT_TRUE(keychain.write(QStringLiteral("k"), "in the file"));
    const Keychain::ReadResult read = keychain.read(QStringLiteral("k"));
    EXPECT_EQ(read.status, Keychain::Status::Found);
    EXPECT_EQ(read.secret, QByteArray("in the file"));
}

INSTANTIATE_TEST_SUITE_P(Modules, SecretServiceWithoutModule, brokenModules(), brokenModuleName);

} // namespace
