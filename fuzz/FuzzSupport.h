#pragma once

#include "edition/EditionSettings.h"
#include "edition/MapResourceSource.h"
#include "model/KeyBC.h"
#include "protocol/CommandResponseInfo.h"
#include "tests/support/KnownKeys.h"
#include "tests/support/TestApplication.h"

#include <QCoreApplication>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <memory>

// What every fuzz target shares: a Qt core application, and for the reply targets the application's
// services as the tests build them (in-memory texts, a real store in a temporary folder holding one key
// record with known keys) under the known settings of the target's cipher.
namespace FuzzSupport
{

using KnownKeys::aesKeyText;
using KnownKeys::encKeyHex;
using KnownKeys::macKeyHex;
using KnownKeys::settings;

inline void initApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The client logs every refused message; at fuzzing speed that is only noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

inline TestApplication& application()
{
    static TestApplication run;
    return run;
}

inline void initStore(const char* cipher)
{
    TestApplication& run = application();
    // On a RAM disk where there is one: a save's fdatasync would otherwise be most of the time.
    if (QDir(QStringLiteral("/dev/shm")).exists())
        run.newFolderIn(QStringLiteral("/dev/shm"));
    run.settings = settings(cipher);
    run.texts = std::make_shared<MapResourceSource>();
    run.deviceId = QStringLiteral("FUZZ-DEVICE");
    run.start();
    // Nothing else reads this store: keeping it locked spares every transaction its file checks.
    if (ObjectContext* context = run.store().managedObjectContext())
        context->setHoldsLockBetweenTransactions(true);
    KeyBC keys(run.app());
    (void)keys.saveKeyWithEncKey(aesKeyText, encKeyHex, macKeyHex, aesType);
}

// One reply input: the first byte chooses between the rest taken as a whole message and the rest
// taken as deciphered fields that `encode` wraps into a well-formed message of its cipher.
template <class Encode> int decodeReply(const uint8_t* data, size_t size, const Encode& encode)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const QString message = (data[0] & 1) ? QString::fromUtf8(bytes) : encode(bytes);
    CommandResponseInfo reply;
    ReplyFailure failure;
    if (reply.initWithResponseInfo(message, application().app(), &failure)) {
        (void)reply.getResponses();
        (void)reply.getPatameter(2);
    }
    return 0;
}

} // namespace FuzzSupport
