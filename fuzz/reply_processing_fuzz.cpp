// The whole processing of a reply, side effects included: a request is logged, the reply to it (well
// formed in the build of either cipher, its command, result, response and the request's fields the
// fuzzer's) goes through the message handler, which logs it, changes the stores as its command says
// and opens the next screen, over a real store holding a key record with known keys, a settings
// record, an SMS-centre number, a card, an account and a toll-tag serial.
//
// Each input runs inside one unit of work, and whatever it changed is put back before the unit ends:
// what it added is dropped unwritten, a changed record gets its values back (written as an update
// when the unit ends), and a record type that lost a record is written back whole, in its order. So
// every input meets the same store, and most inputs write nothing to the file at all.
#include "fuzz/FuzzSupport.h"
#include "fuzz/SqliteHeap.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/EtcBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/LogBC.h"
#include "tests/support/RecordingNavigator.h"
#include "transport/MessageHandler.h"
#include "util/Encryptor.h"
#include "util/Helper.h"

#include <QDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

const QString tracking = QStringLiteral("176700000054321");
const QString cardNumber = QStringLiteral("5022291234567890");
const QString accountNumber = QStringLiteral("0101234567001");
const QByteArray trackingBytes = tracking.toLatin1();

// A number from 0 to 255 in decimal, as QByteArray::number writes it.
void appendNumber(QByteArray& out, int value)
{
    if (value >= 100)
        out.append(char('0' + value / 100));
    if (value >= 10)
        out.append(char('0' + value / 10 % 10));
    out.append(char('0' + value % 10));
}

// Every command whose reply the handler treats on its own, and a few that it does not.
const quint8 commands[] = {
    CommandCode::ActivationKeyExchange,
    CommandCode::KeyExchange,
    CommandCode::TITLE_UPDATE_SERVICE,
    CommandCode::TITLE_PAY_TOLL_SERVICE_RELEASE,
    CommandCode::TITLE_PAY_TOLL_SERVICE_BLOCK,
    CommandCode::evoucherrfidserialbalance,
    CommandCode::evoucherrfid,
    CommandCode::savecardaccountrequest,
    CommandCode::fundrequestverify,
    CommandCode::fundrequest,
    CommandCode::updatephonessuccess,
    CommandCode::cmdUpdateConfigs,
    CommandCode::purchaseverify,
    CommandCode::paymentverify,
    CommandCode::releasecardaccount,
    CommandCode::BillPaymentVerify,
    CommandCode::billrequest,
    CommandCode::balance,
    CommandCode::evoucher,
};

// A fault of this target, not of the client: said on stderr (the client's messages are silenced) and
// ended as a crash, so the input that led to it is kept.
[[noreturn]] void storeDiverged(const EntityDescription& entity)
{
    std::fprintf(stderr, "the fuzzing store's %s records were not put back as they were\n",
                 entity.name.toLatin1().constData());
    std::abort();
}

// One record's values in the order of its type's attributes.
QVariantList rowOf(const StoredObject& record, const EntityDescription& entity)
{
    QVariantList row;
    for (const AttributeDescription& a : entity.attributes)
        row << record.value(a.name);
    return row;
}

// One cipher's run: the services over a store of their own and the handler over them.
class Road
{
public:
    explicit Road(const char* cipher) : m_aes(QLatin1String(cipher) == QLatin1String("AES"))
    {
        if (QDir(QStringLiteral("/dev/shm")).exists())
            m_run.newFolderIn(QStringLiteral("/dev/shm"));
        m_run.settings = FuzzSupport::settings(cipher);
        m_run.texts = std::make_shared<MapResourceSource>();
        m_run.deviceId = QStringLiteral("FUZZ-DEVICE");
        m_run.start();
        ObjectContext* context = m_run.store().managedObjectContext();
        // Nothing else reads this store: keeping it locked spares every transaction its file checks.
        context->setHoldsLockBetweenTransactions(true);
        const ApplicationContext& app = m_run.app();
        KeyBC keys(app);
        for (const KeyInfoPtr& record : keys.keyInfoList())
            context->remove(record);
        (void)keys.saveKeyWithEncKey(FuzzSupport::aesKeyText, FuzzSupport::encKeyHex, FuzzSupport::macKeyHex,
                                     m_aes ? aesType : tripleDesType);
        (void)keys.saveMobileNumber(QStringLiteral("09121234567"));
        UserBC users(app);
        users.getUserInfo()->setSendType(QStringLiteral("sms"));
        SmsCenterPhoneBC numbers(app);
        const SmsCenterPhoneInfoPtr centre = numbers.createNewSmsCenterInfo();
        centre->setCenterNumber(QStringLiteral("300000001"));
        centre->setIsActive(true);
        CardBC cards(app);
        const CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(cardNumber));
        card->setCardTitle(QStringLiteral("payee"));
        card->setCardType(quint8(2));
        card->setSaveFromCards(false);
        AccountBC accounts(app);
        const AccountInfoPtr account = accounts.createNewAccountInfo();
        account->setAccountNumber(accounts.getEncryptedAccountNumber(accountNumber));
        account->setAccountTitle(QStringLiteral("saving"));
        account->setAccountType(quint8(2));
        account->setSaveFromAccounts(false);
        EtcBC serials(app);
        serials.createNewEtcInfo()->setEtcSerialNumber(QStringLiteral("123456"));
        (void)m_run.store().saveContext();
        for (const EntityDescription& entity : context->model().entities())
            m_kinds.push_back({&entity, rows(entity), {}, true});
        holdRecords(*context);
        m_handler = std::make_unique<MessageHandler>(app, m_navigator, nullptr, nullptr);
    }

    void process(const uint8_t* data, size_t size)
    {
        const ApplicationContext& app = m_run.app();
        ObjectContext* context = m_run.store().managedObjectContext();
        bool restored = false;
        {
            ObjectContext::UnitOfWork input(*context);
            // The request: its command and type from the first bytes, its fields and the reply's
            // response from the rest, one per line.
            const quint8 command = commands[data[0] % std::size(commands)];
            const int result = (data[1] & 0x80) ? data[1] & 0x7f : 10;
            const quint8 type = (data[1] & 0x40) ? 12 : ((data[1] & 0x20) ? 8 : 4);
            const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2))
                                          .split(QLatin1Char('\n'));
            auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };
            CommandRequestInfo request;
            request.setCommand(command);
            request.setType(type);
            request.setTrackingCode(tracking);
            request.setParameters(line(1));
            request.setCardNumber((data[1] & 0x10) ? line(2) : cardNumber);
            request.setAccountNumber((data[1] & 0x10) ? line(2) : accountNumber);
            request.setCardTitle(line(3));
            request.setAccountTitle(line(3));
            const LogInfoPtr logged = LogBC(app).logRequest(request);
            const bool pushed = (data[1] & 0x08) != 0;
            // The reply's fields written into one buffer, not a new string for every piece joined.
            const QString response = line(0);
            QByteArray fields;
            fields.reserve(tracking.size() + response.size() * 3 + 40);
            fields.append(trackingBytes).append('|');
            appendNumber(fields, result);
            fields.append('|').append(response.toUtf8()).append("|14051009101500");
            if (pushed)
                appendNumber(fields.append('|'), command);
            m_handler->processMsg(encode(fields), QString(), command);
            m_navigator.moves.clear();
            m_navigator.alerts.clear();
            restored = putBack(*context, logged);
        }
        if (restored) {
            holdRecords(*context);
            // The store holds the key records it read last, which may be the ones just let go: it is
            // given those read again now, so the old ones are freed by this input, not by the next.
            // After an input that allocated more than it freed, libFuzzer scans the whole heap for a
            // leak, and here that was a third of the time.
            (void)KeyBC::currentKeyRecordWithDefault(app);
        }
    }

private:
    QString encode(const QByteArray& fields) const
    {
        if (m_aes) {
            static const Encryptor cipher(Helper::md5ByteWithStringInput(FuzzSupport::aesKeyText), aesType);
            return QStringLiteral("13#") +
                   Helper::encodeToBase64(cipher.AES128(fields, Encryptor::encryptOperation).value_or(QByteArray()));
        }
        static const Encryptor cipher(Helper::hexToByte(FuzzSupport::encKeyHex), tripleDesType);
        QByteArray raw(1, char(0x09));
        raw += Helper::createEncMac(fields, FuzzSupport::macKeyHex, tripleDesType);
        raw += cipher.tripleDES(fields, Encryptor::encryptOperation).value_or(QByteArray());
        return Helper::encodeToBase64(raw);
    }

    std::vector<QVariantList> rows(const EntityDescription& entity)
    {
        std::vector<QVariantList> out;
        const ObjectContext::FetchResult found =
            m_run.store().managedObjectContext()->fetch(FetchRequest{entity.name, {}, 0});
        for (const auto& record : found.objects)
            out.push_back(rowOf(*record, entity));
        return out;
    }

    // The stored records stay in memory between inputs, their sealed values opened once: the context
    // hands out the same objects while someone holds them. Each is held beside its row as it was, so
    // what an input changed is seen on the records themselves. The types written back are let go and
    // read from the file again: the store must hold what it held before, or the inputs that follow
    // would meet another store.
    void holdRecords(ObjectContext& context)
    {
        for (Kind& kind : m_kinds) {
            if (kind.written)
                kind.held.clear();
        }
        m_heldCount = 0;
        for (Kind& kind : m_kinds) {
            if (kind.written) {
                const ObjectContext::FetchResult found = context.fetch(FetchRequest{kind.entity->name, {}, 0});
                kind.held.assign(found.objects.cbegin(), found.objects.cend());
                if (kind.held.size() != kind.kept.size())
                    storeDiverged(*kind.entity);
                for (std::size_t r = 0; r < kind.held.size(); ++r) {
                    if (rowOf(*kind.held[r], *kind.entity) != kind.kept[r])
                        storeDiverged(*kind.entity);
                }
                kind.written = false;
            }
            m_heldCount += kind.held.size();
        }
    }

    // Every record type back to the records it held before the input; true when some were written
    // back.
    bool putBack(ObjectContext& context, const LogInfoPtr& logged)
    {
        // The log entry of the request, which the reply filled in: new, so dropped unwritten. Most
        // inputs change nothing else.
        context.remove(logged);
        if (!context.hasChanges())
            return false;
        // The context keeps track of the stored records someone holds (all of them, held here) and
        // the new ones: more than those held means new records to drop, type by type until none is left.
        for (Kind& kind : m_kinds) {
            if (context.recordsInMemory() <= m_heldCount)
                break;
            const ObjectContext::FetchResult found = context.fetch(FetchRequest{kind.entity->name, {}, 0});
            for (const auto& record : found.objects) {
                if (record->isInserted())
                    context.remove(record);
            }
        }
        bool rewritten = false;
        for (Kind& kind : m_kinds) {
            const EntityDescription& entity = *kind.entity;
            const bool lost = std::any_of(kind.held.cbegin(), kind.held.cend(),
                                          [](const auto& record) { return record->isDeleted(); });
            if (lost) {
                const ObjectContext::FetchResult found = context.fetch(FetchRequest{entity.name, {}, 0});
                for (const auto& record : found.objects)
                    context.remove(record);
                for (const QVariantList& row : kind.kept) {
                    const std::shared_ptr<StoredObject> record = context.insert(entity.name);
                    for (int i = 0; i < entity.attributes.size(); ++i)
                        record->setValue(entity.attributes[i].name, row.at(i));
                }
                kind.written = rewritten = true;
                continue;
            }
            for (std::size_t r = 0; r < kind.held.size(); ++r) {
                StoredObject& record = *kind.held[r];
                if (!record.hasChanges())
                    continue;
                for (int i = 0; i < entity.attributes.size(); ++i) {
                    const QString& name = entity.attributes[i].name;
                    if (record.value(name) != kind.kept[r].at(i))
                        record.setValue(name, kind.kept[r].at(i));
                }
                kind.written = true;
            }
            rewritten = rewritten || kind.written;
        }
        return rewritten;
    }

    // One record type: its records as they were before any input, the same records held, and
    // whether they were written back.
    struct Kind {
        const EntityDescription* entity;
        std::vector<QVariantList> kept;
        std::vector<std::shared_ptr<StoredObject>> held;
        bool written = false;
    };

    bool m_aes;
    TestApplication m_run;
    RecordingNavigator m_navigator;
    std::unique_ptr<MessageHandler> m_handler;
    std::vector<Kind> m_kinds;
    quint64 m_heldCount = 0;
};

Road* aesRoad = nullptr;
Road* tripleDesRoad = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The system's zone, named: with TZ unset the C library looks at /etc/localtime's file again on
    // every local-time conversion, and the log stamps every request and reply with one.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    SqliteHeap::install();
    FuzzSupport::initApplication();
    aesRoad = new Road("AES");
    tripleDesRoad = new Road("3DES");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte's low bit picks the cipher; the rest of it, the command.
    Road* road = (data[0] & 1) ? tripleDesRoad : aesRoad;
    road->process(data, size);
    return 0;
}
