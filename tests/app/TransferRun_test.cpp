// A card transfer to a card of another issuer, as the user goes through it in welkarin: the real
// screens offscreen, the real message handler and request log, the loopback SMS service and the test
// bank over a real local socket. The inquiry (106) goes out with the CVV2 and expiry, the log keeps
// neither, the bank's reply brings the confirm screen of the transfer (102), which goes out with them
// merged back, and the result screen follows.
#include <mutex>

#include "model/InterbankSecrets.h"
#include "protocol/LogBC.h"
#include "tests/app/ClientRunFixture.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/transfers/TransferMoneyShetabViewController.h"

namespace
{

constexpr char pin[] = "73917391";
constexpr char cvv2[] = "8642";
constexpr char expiry[] = "2911";
constexpr char sourceCard[] = "6037991234567890";
constexpr char destinationCard[] = "6219861234567890";

// Every line the client writes to the system log while the test runs.
QStringList& loggedLines()
{
    static QStringList lines;
    return lines;
}
std::mutex& logMutex()
{
    static std::mutex m;
    return m;
}
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        std::lock_guard<std::mutex> lock(logMutex());
        loggedLines() << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

class TransferRunTest : public ClientRunTest
{
protected:
    // A welkarin client whatever this build's edition (its card transfer asks CVV2 and expiry), in the
    // cipher its deployment starts with.
    TransferRunTest() { test.settings = TestApplication::buildOf(Edition::welkarin, QStringLiteral("3DES")); }

    void SetUp() override
    {
        ClientRunTest::SetUp();
        loggedLines().clear();
        previousHandler = qInstallMessageHandler(collect);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        ClientRunTest::TearDown();
    }
};

} // namespace

TEST_F(TransferRunTest, InterbankCardTransferInquiresConfirmsSendsWithTheCvv2AndLogsNoSecret)
{
    activatedOnTheMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    const int before = m_bank->requests().size();

    // The card's service menu opens the Shetab form with the card, the destination type and 106.
    auto* menu = qobject_cast<HalvoraViewController*>(top());
    ASSERT_NE(menu, nullptr);
    CommandRequestInfo& chosen = menu->navigateDelegate()->getCommandRequestInfo();
    chosen.setType(8);
    chosen.setCardNumber(QLatin1String(sourceCard));
    chosen.setDestinationType(QStringLiteral("2"));
    chosen.setCommand(106);
    menu->navigateDelegate()->navigateToViewController(QStringLiteral("TransferMoneyShetabViewController"), false,
                                                       true);
    auto* form = topAs<TransferMoneyShetabViewController>();
    ASSERT_NE(form, nullptr);
    typeInto(form->destinationCardTextField(), QLatin1String(destinationCard));
    typeInto(form->amountTextField(), QStringLiteral("1500000"));
    ASSERT_TRUE(form->interbankGroupShown());
    typeInto(form->form().Cvv2TextField, QLatin1String(cvv2));
    typeInto(form->form().YearTextField, QStringLiteral("29"));
    typeInto(form->form().MounthTextField, QStringLiteral("11"));
    tap(form->okButton());

    // The PIN step, then the inquiry's confirm screen.
    auto* pinStep = topAs<PasswordViewController>();
    ASSERT_NE(pinStep, nullptr);
    typeInto(pinStep->pinTextField(), QLatin1String(pin));
    tap(pinStep->okButton());
    auto* confirmInquiry = topAs<ConfirmSendViewController>();
    ASSERT_NE(confirmInquiry, nullptr);
    TestBank::Answer owner;
    owner.response = QStringLiteral("ALI REZAEI");
    m_bank->scriptNext(106, owner);
    tap(confirmInquiry->okButton());

    // The bank's reply opens the transfer's confirm screen; confirmed, the PIN step sends it.
    ASSERT_TRUE(RecordingNavigator::runUntil([this] {
        auto* confirm = qobject_cast<ConfirmSendViewController*>(top());
        return confirm && confirm->navigateDelegate()->getCommandRequestInfo().command() == 102;
    })) << (top() ? top()->className().toStdString() : "no screen");
    ASSERT_EQ(m_bank->requests().size(), before + 1);
    const TestBank::Request inquiry = m_bank->requests().last();
    EXPECT_EQ(inquiry.command, 106);
    EXPECT_EQ(inquiry.parameters.mid(0, 5), (QStringList{destinationCard, "1500000", "2", cvv2, expiry}));
    const QString tracking = inquiry.trackingCode;
    {
        LogBC log(app());
        const LogInfoPtr entry = log.getLogInfoByTrackNumber(tracking);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->parameters(), "6219861234567890#1500000#2###");
    }
    auto* confirmTransfer = topAs<ConfirmSendViewController>();
    tap(confirmTransfer->okButton());
    pinStep = topAs<PasswordViewController>();
    ASSERT_NE(pinStep, nullptr);
    typeInto(pinStep->pinTextField(), QLatin1String(pin));
    tap(pinStep->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return qobject_cast<ResponseViewController*>(presented()); }));

    ASSERT_EQ(m_bank->requests().size(), before + 2);
    const TestBank::Request transfer = m_bank->requests().last();
    EXPECT_EQ(transfer.command, 102);
    EXPECT_EQ(transfer.trackingCode, tracking);
    EXPECT_EQ(transfer.number, sourceCard);
    EXPECT_EQ(transfer.password, pin);
    EXPECT_EQ(transfer.parameters.mid(0, 5), (QStringList{destinationCard, "1500000", "2", cvv2, expiry}));
    EXPECT_TRUE(app().interbankSecrets->isEmpty()) << "the sent transfer took its secrets along";
    tap(qobject_cast<ResponseViewController*>(presented())->okButton());

    // Afterwards: neither the request log (read back from the file) nor the system log holds the
    // CVV2, the expiry or the PIN.
    m_delegate->applicationWillTerminate();
    m_delegate.reset();
    settle();
    test.store().close();
    LogBC log(app());
    const QList<LogInfoPtr> entries = log.logInfoList();
    ASSERT_FALSE(entries.isEmpty());
    for (const LogInfoPtr& entry : entries) {
        for (const QString& text : {entry->parameters(), entry->information(), entry->password(), entry->response(),
                                    entry->descriptionField(), entry->cardNumber(), entry->accountNumber()}) {
            EXPECT_FALSE(text.contains(QLatin1String(cvv2))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String(expiry))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String(pin))) << text.toStdString();
        }
    }
    const LogInfoPtr sent = log.getLogInfoByTrackNumber(tracking);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->command(), QByteArray(1, char(102)));
    EXPECT_EQ(sent->parameters(), "6219861234567890#1500000#2###");
    const QByteArray file = fileBytes();
    for (const char* secret : {cvv2, expiry, pin})
        EXPECT_FALSE(file.contains(secret)) << secret;
    std::lock_guard<std::mutex> lock(logMutex());
    for (const QString& line : loggedLines()) {
        for (const char* secret : {cvv2, expiry, pin})
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
    }
}
