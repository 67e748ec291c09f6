#include "platform/telephony/ModemManagerSmsService.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDebug>
#include <QTimer>
#include <QXmlStreamReader>

namespace
{

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Runs `then` with the reply of an asynchronous call, on this thread.
void whenAnswered(const QDBusPendingCall& call, QObject* context, std::function<void(const QDBusMessage&)> then)
{
    // The watcher is a child of the context, so if the context is destroyed before the reply
    // comes, the watcher goes with it and `then` never runs.
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [then = std::move(then)](QDBusPendingCallWatcher* w) {
                         const QDBusMessage reply = w->reply();
                         // Deleted later, not at once, because the watcher is still emitting the
                         // signal that led here.
                         w->deleteLater();
                         then(reply);
                     });
}

// True for an error reply and also for an invalid message, so callers may read the arguments only
// after this says false.
bool failed(const QDBusMessage& reply)
{
    return reply.type() != QDBusMessage::ReplyMessage;
}

} // namespace

ModemManagerSmsService::ModemManagerSmsService(const QDBusConnection& bus, const QString& modemPath, QObject* parent)
    : SmsService(parent), m_bus(bus), m_modemPath(modemPath)
{
    // The signal's argument types must be known before the first connect to it.
    qRegisterMetaType<QDBusObjectPath>();
}

ModemManagerSmsService::~ModemManagerSmsService() = default;

void ModemManagerSmsService::withModem(std::function<void(bool found)> next)
{
    if (!m_modemPath.isEmpty()) {
        next(true);
        return;
    }
    // The modems are the child nodes of ModemManager's modem folder.
    QDBusMessage introspect = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(modemFolder),
                                                             QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                             QStringLiteral("Introspect"));
    whenAnswered(m_bus.asyncCall(introspect), this, [this, next = std::move(next)](const QDBusMessage& reply) {
        if (m_modemPath.isEmpty() && !failed(reply) && !reply.arguments().isEmpty()) {
            QXmlStreamReader xml(reply.arguments().constFirst().toString());
            int depth = 0;
            while (!xml.atEnd() && m_modemPath.isEmpty()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    ++depth;
                    const QString name = xml.attributes().value(QLatin1String("name")).toString();
                    if (depth == 2 && xml.name() == QLatin1String("node") && !name.isEmpty() &&
                        !name.contains(QLatin1Char('/')))
                        m_modemPath = QLatin1String(modemFolder) + QLatin1Char('/') + name;
                } else if (xml.isEndElement()) {
                    --depth;
                }
            }
        }
        if (m_modemPath.isEmpty())
            qWarning() << "ModemManager lists no modem";
        next(!m_modemPath.isEmpty());
    });
}

void ModemManagerSmsService::start(std::function<void(bool found)> ready)
{
    // Listening is set up before `ready` is told, so a caller that acts on it already has the
    // subscription tried.
    withModem([this, ready = std::move(ready)](bool found) {
        if (found)
            listen();
        if (ready)
            ready(found);
    });
}

void ModemManagerSmsService::listen()
{
    if (m_listening)
        return;
    m_listening =
        m_bus.connect(QLatin1String(service), m_modemPath, QLatin1String(messagingInterface), QStringLiteral("Added"),
                      QStringLiteral("ob"), this, SLOT(onAdded(QDBusObjectPath, bool)));
    if (!m_listening)
        qWarning() << "cannot listen to ModemManager's messages:" << m_bus.lastError().message();
}

void ModemManagerSmsService::sendSms(const QString& number, const QString& text, SendDone done)
{
    auto finish = [this, done](bool accepted) {
        QTimer::singleShot(0, this, [done, accepted]() {
            if (done)
                done(accepted);
        });
    };
    if (number.isEmpty() || text.isEmpty()) {
        finish(false);
        return;
    }
    withModem([this, number, text, finish](bool found) {
        if (!found) {
            finish(false);
            return;
        }
        QDBusMessage create = QDBusMessage::createMethodCall(
            QLatin1String(service), m_modemPath, QLatin1String(messagingInterface), QStringLiteral("Create"));
        QVariantMap properties;
        properties.insert(QStringLiteral("number"), number);
        properties.insert(QStringLiteral("text"), text);
        create << properties;
        whenAnswered(m_bus.asyncCall(create), this, [this, finish](const QDBusMessage& created) {
            if (failed(created) || created.arguments().isEmpty()) {
                qWarning() << "ModemManager refused to create the message:" << created.errorName();
                finish(false);
                return;
            }
            const QString path = qvariant_cast<QDBusObjectPath>(created.arguments().constFirst()).path();
            if (path.isEmpty()) {
                finish(false);
                return;
            }
            QDBusMessage send = QDBusMessage::createMethodCall(QLatin1String(service), path,
                                                               QLatin1String(smsInterface), QStringLiteral("Send"));
            whenAnswered(m_bus.asyncCall(send), this, [finish](const QDBusMessage& sent) {
                if (failed(sent))
                    qWarning() << "ModemManager refused to send the message:" << sent.errorName();
                finish(!failed(sent));
            });
        });
    });
}

void ModemManagerSmsService::onAdded(const QDBusObjectPath& path, bool received)
{
    // Added also announces messages created locally, such as those from sendSms(); `received` is
    // false for them, so a message being sent is not reported as incoming.
    if (!received || path.path().isEmpty())
        return;
    readMessage(path.path());
}

void ModemManagerSmsService::readMessage(const QString& path)
{
    if (m_delivered.contains(path))
        return;
    QDBusMessage getAll =
        QDBusMessage::createMethodCall(QLatin1String(service), path, propertiesInterface, QStringLiteral("GetAll"));
    getAll << QString::fromLatin1(smsInterface);
    whenAnswered(m_bus.asyncCall(getAll), this, [this, path](const QDBusMessage& reply) {
        if (failed(reply) || reply.arguments().isEmpty()) {
            qWarning() << "cannot read an incoming message:" << reply.errorName();
            return;
        }
        QVariantMap properties;
        reply.arguments().constFirst().value<QDBusArgument>() >> properties;
        deliver(path, properties);
    });
}

void ModemManagerSmsService::deliver(const QString& path, const QVariantMap& properties)
{
    // Two reads of one message can overlap, both started before either reply. The first reply
    // emits the message and the second stops here.
    if (m_delivered.contains(path))
        return;
    // A missing State reads as 0, so such a message is treated as still arriving.
    const uint state = properties.value(QStringLiteral("State")).toUInt();
    if (state != receivedState) {
        // Still arriving (a message in several parts): read it again when its state changes.
        if (!m_pending.contains(path)) {
            m_pending.insert(path);
            m_bus.connect(QLatin1String(service), path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                          SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
        }
        return;
    }
    // Only a message that had to wait has a subscription to undo; one that was whole at its first
    // read was never in m_pending.
    if (m_pending.remove(path))
        m_bus.disconnect(QLatin1String(service), path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                         SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    // Recorded before the signal goes out, so a receiver that runs the event loop cannot cause a
    // second delivery.
    m_delivered.insert(path);
    emit messageReceived(properties.value(QStringLiteral("Number")).toString(),
                         properties.value(QStringLiteral("Text")).toString());
}

void ModemManagerSmsService::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                 const QStringList& invalidated)
{
    Q_UNUSED(changed);
    Q_UNUSED(invalidated);
    // The signal carries changes of any interface on the object; only those of the message itself
    // can complete it.
    if (interface != QLatin1String(smsInterface))
        return;
    // The signal does not say which object sent it: read every message still waiting.
    const QSet<QString> waiting = m_pending;
    // With two messages waiting, one change reads both: the complete one is emitted, the other
    // stays pending with its single subscription.
    for (const QString& path : waiting)
        readMessage(path);
}
