// The reply steps of the activation flow on a real store whose saves fail: a step whose keys were
// not saved breaks off and moves the flow nowhere, so what the user meets is the handler's failure
// path (back to the step before, and the alert) and never a screen that takes the keys for stored.
#include "tests/support/StoreWriteLock.h"
#include "tests/transport/TransportFixture.h"

#include <functional>

namespace
{

class ReplyStepsTest : public TransportFixture
{
protected:
    QString keys() { return KeyBC(app()).getAesEncKey() + KeyBC(app()).getEncKey(); }
};

} // namespace

TEST_F(ReplyStepsTest, aFailedActivationKeySaveBreaksOffLikeAFailedKeyExchangeSave)
{
    CommandResponseInfo exchange;
    exchange.setResult(10);
    exchange.setResponse(
        aesBuild() ? QStringLiteral("NEWKEYTEXT12345&00112233445566778899AABBCCDDEEFF#"
                                    "FFEEDDCCBBAA99887766554433221100")
                   : QString::fromLatin1(QByteArray(16, 'k').toBase64() + '&' + QByteArray(16, 'm').toBase64()));
    const QStringList activation{QStringLiteral("1"), QStringLiteral("09121234567")};
    struct Row {
        const char* name;
        std::function<ReplySteps::Step(ReplySteps&)> run;
        const char* next; // the move of the step once its keys are stored
    };
    const Row rows[] = {
        {"key exchange (100)", [&](ReplySteps& s) { return s.stepKeyExchange(true, exchange); },
         "replace:CommandListViewController"},
        {"activation (9)", [&](ReplySteps& s) { return s.stepActivation(true, activation); },
         "replace:SwitchExitViewController"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReplySteps steps(app(), navigator);
        const QString before = keys();
        navigator.moves.clear();
        {
            StoreWriteLock lock(context());
            ASSERT_TRUE(lock.locked());
            EXPECT_EQ(row.run(steps), ReplySteps::Step::failed);
            EXPECT_EQ(fatalCount, 1) << "the store reports its own failure too";
            fatalCount = 0;
        }
        EXPECT_TRUE(navigator.moves.isEmpty()) << navigator.moveList().join(QLatin1Char(' ')).toStdString();
        reopen(); // what the failed save left pending goes, as it would with the run
        EXPECT_EQ(keys(), before);

        // The same step on a store that takes writes goes on.
        EXPECT_EQ(row.run(steps), ReplySteps::Step::done);
        EXPECT_EQ(navigator.moveList(), QStringList{QLatin1String(row.next)});
    }
    EXPECT_EQ(KeyBC(app()).getMobileNumber(), QStringLiteral("09121234567"));
}
