#include "protocol/CommandCode.h"
#include "protocol/InterbankTransfer.h"
#include "protocol/LogBC.h"
#include "tests/protocol/ProtocolStoreFixture.h"

// The CVV2 and expiry of an interbank transfer never reach the request log, whoever logs it; a Satna
// or Paya transfer's names in the same places stay.
namespace
{

class InterbankTransferTest : public ProtocolStoreFixture
{
};

} // namespace

TEST_F(InterbankTransferTest, TheLogKeepsTheRequestWithItsCardSecretsBlank)
{
    const struct {
        quint8 command;
        const char* type;
        const char* parameters;
        const char* logged;
        const char* cvv2;
        const char* expiry;
    } cases[] = {
        {106, "2", "6219861234567890#1500000#2#8642#2911#", "6219861234567890#1500000#2###", "8642", "2911"},
        {102, "2", "6219861234567890#1500000#2#8642#2911#", "6219861234567890#1500000#2###", "8642", "2911"},
        {106, "1", "0123-45-6789012-1#5#1#123#0307#", "0123-45-6789012-1#5#1###", "123", "0307"},
        // A local card: the places are there and blank already.
        {106, "2", "9900110000000001#40000#2###", "9900110000000001#40000#2###", "", ""},
        // The plain form has no such places; Satna and Paya have the receiver's names there.
        {106, "2", "6219861234567890#1500000#2#", "6219861234567890#1500000#2#", "", ""},
        {102, "4", "IR120170000000123456789012#5#4#Sara#Amini#", "IR120170000000123456789012#5#4#Sara#Amini#", "", ""},
        {102, "3", "IR120170000000123456789012#5#3#Sara#Amini#B#T#", "IR120170000000123456789012#5#3#Sara#Amini#B#T#",
         "", ""},
        // Other commands are logged as they are.
        {101, "2", "a#b#c#d#e#", "a#b#c#d#e#", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        LogBC log(app());
        CommandRequestInfo r;
        r.setCommand(c.command);
        r.setType(8);
        r.setCardNumber(QStringLiteral("6037991234567890"));
        r.setDestinationType(QLatin1String(c.type));
        r.setParameters(QLatin1String(c.parameters));
        r.setExpireDate(QLatin1String(c.expiry));
        r.setTrackingCode(log.getNewTrackingCode());
        const InterbankSecrets::Secrets secrets = InterbankTransfer::secretsOf(r);
        EXPECT_EQ(secrets.cvv2, QLatin1String(c.cvv2));
        EXPECT_EQ(secrets.expireDate, QLatin1String(c.expiry));
        ASSERT_TRUE(log.logRequest(r));
        reopen();
        LogBC reread(app());
        const LogInfoPtr entry = reread.getLogInfoByTrackNumber(r.trackingCode());
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->parameters(), QLatin1String(c.logged));

        // Put back into the request rebuilt from the log, it is the request that was sent.
        std::shared_ptr<CommandRequestInfo> rebuilt = reread.getCommandRequestInfoByLogInfo(entry);
        InterbankTransfer::restoreCardSecrets(*rebuilt, secrets);
        EXPECT_EQ(rebuilt->parameters(), QLatin1String(c.parameters));
    }
}

TEST(InterbankSecrets, HoldsByTrackingCodeUntilForgotten)
{
    InterbankSecrets held;
    held.hold(QString(), {QStringLiteral("111"), QStringLiteral("0101")});
    EXPECT_TRUE(held.isEmpty());
    held.hold(QStringLiteral("176600000000001"), {QStringLiteral("8642"), QStringLiteral("2911")});
    held.hold(QStringLiteral("176600000000002"), {QStringLiteral("123"), QStringLiteral("0307")});
    held.hold(QStringLiteral("176600000000001"), {QStringLiteral("9999"), QStringLiteral("3001")});
    ASSERT_TRUE(held.find(QStringLiteral("176600000000001")));
    EXPECT_EQ(held.find(QStringLiteral("176600000000001"))->cvv2, "9999");
    held.forget(QStringLiteral("176600000000001"));
    EXPECT_FALSE(held.find(QStringLiteral("176600000000001")));
    EXPECT_EQ(held.find(QStringLiteral("176600000000002"))->expireDate, "0307");
    held.forget(QStringLiteral("176600000000003")); // nothing held: nothing happens
    held.forget(QStringLiteral("176600000000002"));
    EXPECT_TRUE(held.isEmpty());
}
