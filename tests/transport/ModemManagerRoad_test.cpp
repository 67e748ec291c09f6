// The SMS road through ModemManager's D-Bus interfaces: a small fake ModemManager on a private bus that
// this test starts (never the machine's bus) plays the modem, and the test bank plays the bank.
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/telephony/ModemManagerSmsService.h"
#include "tests/support/bank/BankCodec.h"
#include "tests/transport/TransportFixture.h"
#include "transport/IncomingSmsObserver.h"

namespace
{

// The service under test is not handed this path; the first test checks that it reports the same
// one after start().
const QString modemPath = QStringLiteral("/org/freedesktop/ModemManager1/Modem/3");

// One message object: what ModemManager shows of an SMS.
class FakeSms : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ModemManager1.Sms")
    Q_PROPERTY(QString Number READ number)
    Q_PROPERTY(QString Text READ text)
    Q_PROPERTY(uint State READ state)
public:
    // onSend decides how Send() ends: true accepts the message, false becomes a D-Bus error, and
    // an empty function counts as accepted.
    FakeSms(QString number, QString text, uint state, std::function<bool(FakeSms&)> onSend)
        : m_number(std::move(number)), m_text(std::move(text)), m_state(state), m_onSend(std::move(onSend))
    {
    }
    QString number() const { return m_number; }
    QString text() const { return m_text; }
    uint state() const { return m_state; }
    // Changes the stored value only. Nothing goes out on the bus, so complete() has to send the
    // change signal itself.
    void setState(uint state) { m_state = state; }

public slots:
    // Called over D-Bus as an exported slot. sendErrorReply() comes from QDBusContext and is valid
    // only during such a call; it replaces the normal empty reply.
    void Send()
    {
        if (m_onSend && !m_onSend(*this))
            sendErrorReply(QStringLiteral("org.freedesktop.ModemManager1.Error.Core.Failed"),
                           QStringLiteral("no network"));
    }

private:
    QString m_number;
    QString m_text;
    uint m_state;
    std::function<bool(FakeSms&)> m_onSend;
};

// The modem's Messaging interface.
class FakeMessaging : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ModemManager1.Modem.Messaging")
public:
    FakeMessaging(QDBusConnection bus, std::function<bool(FakeSms&)> onSend) : m_bus(bus), m_onSend(std::move(onSend))
    {
    }

    // A message arrives from the network.
    void receive(const QString& number, const QString& text)
    {
        // The object is registered before Added is emitted, so a client that reacts to the signal
        // at once can already read its properties.
        const QString path = add(number, text, ModemManagerSmsService::receivedState);
        emit Added(QDBusObjectPath(path), true);
    }
    // A message in several parts: announced with its first part, complete later.
    QString announce(const QString& number, const QString& text)
    {
        // State 2 marks the message as unfinished, although its Text can already be read;
        // complete() later replaces it with receivedState.
        const QString path = add(number, text, 2);
        emit Added(QDBusObjectPath(path), true);
        return path;
    }
    void complete(const QString& path)
    {
        // The last path section is the message number, counted from 1, while the vector counts
        // from 0: a path ending in SMS/3 gives index 2. The state changes before the signal goes
        // out, so a client that reads State on hearing it gets the new value.
        m_messages.at(path.section(QLatin1Char('/'), -1).toInt() - 1)->setState(ModemManagerSmsService::receivedState);
        // QtDBus does not emit PropertiesChanged for exported properties, so the signal is built
        // by hand with its three standard arguments: interface name, changed values, and names of
        // invalidated properties.
        QDBusMessage changed = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        QVariantMap properties;
        properties.insert(QStringLiteral("State"), ModemManagerSmsService::receivedState);
        changed << QStringLiteral("org.freedesktop.ModemManager1.Sms") << properties << QStringList();
        m_bus.send(changed);
    }
    // Read at each Send(), not at Create(), so switching it also affects messages that already
    // exist.
    bool refuseSends = false;

public slots:
    // Makes an outgoing message. It is not announced with Added, and nothing reaches onSend until
    // the client calls Send() on the returned path. A missing key gives an empty string.
    QDBusObjectPath Create(const QVariantMap& properties)
    {
        return QDBusObjectPath(add(properties.value(QStringLiteral("number")).toString(),
                                   properties.value(QStringLiteral("text")).toString(), 0));
    }

signals:
    void Added(const QDBusObjectPath& path, bool received);

private:
    // Serves both directions: receive() and announce() for incoming messages, Create() for
    // outgoing ones. They share one number sequence, so every message has its own path.
    QString add(const QString& number, const QString& text, uint state)
    {
        const QString path = QStringLiteral("/org/freedesktop/ModemManager1/SMS/%1").arg(m_next++);
        // A refusal is checked first, so a refused message never reaches m_onSend and the bank
        // does not see it.
        auto sms = std::make_unique<FakeSms>(number, text, state,
                                             [this](FakeSms& s) { return !refuseSends && (!m_onSend || m_onSend(s)); });
        // Both flags are needed: the slots make Send() callable, and the properties make Number,
        // Text and State readable.
        m_bus.registerObject(path, sms.get(), QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
        m_messages.push_back(std::move(sms));
        return path;
    }
    QDBusConnection m_bus;
    std::function<bool(FakeSms&)> m_onSend;
    // Owns the messages. Entries are only appended, one for each number taken from m_next;
    // removing one would break the path-to-index step in complete().
    std::vector<std::unique_ptr<FakeSms>> m_messages;
    int m_next = 1;
};

// A private session bus of this test's own.
class PrivateBus
{
public:
    // Returns false if the directory, the configuration file or the daemon fails. On success
    // address holds what connectToBus() needs. It can block for up to ten seconds on each of its
    // two waits.
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The socket is placed in the temporary directory, which replaces %1. The policy lets any
        // client own any name, which the fake needs to claim ModemManager's service name.
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                  "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">"
                                  "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                       .arg(m_dir.path())
                       .toUtf8());
        // Closing flushes the text to disk before the daemon reads it.
        file.close();
        // The printed address is read back below. With --nofork the daemon stays the process that
        // QProcess started, so terminate() reaches it.
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                       QStringLiteral("--print-address"), QStringLiteral("--nofork")});
        if (!m_daemon.waitForStarted(10000) || !m_daemon.waitForReadyRead(10000))
            return false;
        address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !address.isEmpty();
    }
    // Runs before the members are destroyed, so the daemon gets up to five seconds to exit before
    // the directory holding its socket is removed.
    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
    QString address;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

// Puts both ends in one process but on two separate connections, so every call and signal between
// service and fake modem passes through the daemon. The tests therefore wait with runUntil() for
// results.
class ModemManagerRoadTest : public TransportFixture
{
protected:
    void SetUp() override
    {
        TransportFixture::SetUp();
        ASSERT_TRUE(bus.start()) << "dbus-daemon did not start";
        modemSide =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("modem")));
        clientSide =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("client")));
        ASSERT_TRUE(modemSide->isConnected());
        ASSERT_TRUE(clientSide->isConnected());
        messaging = std::make_unique<FakeMessaging>(*modemSide, [this](FakeSms& sms) {
            // The network carries it to the bank, whose reply arrives as a new message.
            if (sms.number() != centreNumber())
                return true;
            // Without a reply from the bank the send still succeeds; the client simply hears
            // nothing back.
            if (const std::optional<QString> reply = bank.handle(QStringLiteral("modem"), sms.text())) {
                const QString text = *reply;
                // The reply is queued for the event loop, so it is not emitted from inside the
                // Send() call that caused it. Using messaging as context drops the timer if that
                // object is destroyed first.
                QTimer::singleShot(0, messaging.get(), [this, text]() {
                    // Requests go to the bare centre number, but replies come from it with a
                    // country prefix, so the service has to match the two forms.
                    messaging->receive(QStringLiteral("+98") + centreNumber(), text);
                });
            }
            return true;
        });
        ASSERT_TRUE(modemSide->registerObject(modemPath, messaging.get(),
                                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        // The name is claimed after the object is registered, so a client that sees the service
        // also finds its modem.
        ASSERT_TRUE(modemSide->registerService(QLatin1String(ModemManagerSmsService::service)));

        sms = std::make_unique<ModemManagerSmsService>(*clientSide, QString());
        bool found = false;
        bool done = false;
        // The answer comes through a callback. done separates "no answer yet" from "answered, but
        // no modem found".
        sms->start([&](bool f) {
            found = f;
            done = true;
        });
        ASSERT_TRUE(RecordingNavigator::runUntil([&] { return done; }));
        ASSERT_TRUE(found);
        handler = std::make_unique<MessageHandler>(app(), navigator, sms.get(), nullptr);
        // The factory counts the handlers it makes, which is how the tests learn how many incoming
        // messages were handed on. The handler built above is not counted.
        observer = std::make_unique<IncomingSmsObserver>(
            app(), *sms, [this]() -> std::unique_ptr<ReceivedMessageHandlerProtocol> {
                ++handlersMade;
                return std::make_unique<MessageHandler>(app(), navigator, sms.get(), nullptr);
            });
    }
    void TearDown() override
    {
        // Users go before what they use: observer and handler hold the service, the service uses
        // the client connection, and the fake uses the modem connection.
        observer.reset();
        handler.reset();
        sms.reset();
        messaging.reset();
        clientSide.reset();
        modemSide.reset();
        // Dropping the QDBusConnection objects does not close the named connections. Left open,
        // the next test's connectToBus() would get the old connection back under the same name,
        // tied to a daemon that has gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("modem"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        TransportFixture::TearDown();
    }

    PrivateBus bus;
    TestBank bank{bankSettings()};
    std::unique_ptr<QDBusConnection> modemSide;
    std::unique_ptr<QDBusConnection> clientSide;
    std::unique_ptr<FakeMessaging> messaging;
    std::unique_ptr<ModemManagerSmsService> sms;
    std::unique_ptr<MessageHandler> handler;
    std::unique_ptr<IncomingSmsObserver> observer;
    int handlersMade = 0;
};

TEST_F(ModemManagerRoadTest, aKeyExchangeAndABalanceTravelThroughTheModem)
{
    EXPECT_EQ(sms->modemPath(), modemPath); // found by listing the modems
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    handler->sendCommand(exchange);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return navigator.moves.size() == 2; }));
    EXPECT_EQ(navigator.moveList(), (QStringList{QStringLiteral("replace:CommandListViewController"),
                                                 QStringLiteral("present:ResponseViewController")}));
    ASSERT_TRUE(bank.keysOf(QStringLiteral("modem")));

    const CommandRequestInfo balance =
        cardRequest(CommandCode::balance, QStringLiteral("6037991234567890"), QStringLiteral("4321"));
    handler->sendCommand(balance);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return navigator.moves.size() == 3; }));
    ASSERT_EQ(bank.requests().size(), 2);
    // Entry 0 is the key exchange and entry 1 the balance, which must no longer travel under the
    // default key.
    EXPECT_FALSE(bank.requests().at(1).underDefaultKey);
    EXPECT_EQ(LogBC(app()).getCommandResponseInfoByLogInfo(logged(balance.trackingCode()))->response(),
              QStringLiteral("1250000"));
    EXPECT_TRUE(navigator.alerts.isEmpty());
}

TEST_F(ModemManagerRoadTest, aMessageFromAnotherSenderIsLeftAloneAndARefusedSendIsReported)
{
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    // The request is logged but not sent, so it waits for a reply that the test delivers by hand.
    ASSERT_TRUE(LogBC(app()).logRequest(exchange));
    const QString reply =
        bank.encodeReply(QStringLiteral("modem"), BankCodec::replyFields(exchange.trackingCode(), 11, QString()));
    messaging->receive(QStringLiteral("+98300000999"), reply);
    // A message from the centre, sent after it, is taken: by then the first one has been looked at.
    const CommandRequestInfo other = request(CommandCode::KeyExchange);
    ASSERT_TRUE(LogBC(app()).logRequest(other));
    messaging->receive(
        QStringLiteral("0098") + centreNumber(),
        bank.encodeReply(QStringLiteral("modem"), BankCodec::replyFields(other.trackingCode(), 11, QString())));
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return handlersMade == 1; }));
    // Both replies are well formed and answer a logged request; the sender's number decides which
    // one is taken.
    EXPECT_TRUE(waiting(exchange.trackingCode()));
    EXPECT_FALSE(waiting(other.trackingCode()));

    messaging->refuseSends = true;
    const CommandRequestInfo balance = request(CommandCode::balance);
    handler->sendCommand(balance);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return !navigator.alerts.isEmpty(); }));
    EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_ERROR_MESSAGE"));
    EXPECT_EQ(navigator.alerts.constFirst().commandCode, CommandCode::balance);
    // A failed send raises the alert but leaves the request waiting in the log.
    EXPECT_TRUE(waiting(balance.trackingCode()));
}

TEST_F(ModemManagerRoadTest, aMessageInSeveralPartsIsReadOnceItIsComplete)
{
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    ASSERT_TRUE(LogBC(app()).logRequest(exchange));
    const QString reply =
        bank.encodeReply(QStringLiteral("modem"), BankCodec::replyFields(exchange.trackingCode(), 11, QString()));
    // The path is kept so that the same message can be completed later.
    const QString path = messaging->announce(QStringLiteral("+98") + centreNumber(), reply);
    // Announced but still arriving: nothing is handed on while a later whole message is.
    const CommandRequestInfo other = request(CommandCode::KeyExchange);
    ASSERT_TRUE(LogBC(app()).logRequest(other));
    messaging->receive(
        QStringLiteral("+98") + centreNumber(),
        bank.encodeReply(QStringLiteral("modem"), BankCodec::replyFields(other.trackingCode(), 11, QString())));
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return handlersMade == 1; }));
    EXPECT_TRUE(waiting(exchange.trackingCode()));

    messaging->complete(path);
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return handlersMade == 2; }));
    EXPECT_FALSE(waiting(exchange.trackingCode()));
    // Read once only, however often its properties change afterwards.
    messaging->complete(path);
    // This whole message acts as a marker: the count reaches 3 through it alone if the repeated
    // change signal before it was ignored.
    messaging->receive(
        QStringLiteral("+98") + centreNumber(),
        bank.encodeReply(QStringLiteral("modem"), BankCodec::replyFields(other.trackingCode(), 11, QString())));
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return handlersMade == 3; }));
    // Lets events still queued run, so that a late extra handler would show in the final count.
    RecordingNavigator::drain();
    EXPECT_EQ(handlersMade, 3);
}

} // namespace

#include "ModemManagerRoad_test.moc"
