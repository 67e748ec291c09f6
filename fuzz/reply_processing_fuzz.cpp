// The whole processing of a reply, side effects included: a request is logged, the reply to it (well
// formed in the build of either cipher, its command, result, response and the request's fields the
// fuzzer's) goes through the message handler, which logs it, changes the stores as its command says
// and opens the next screen, over a real store holding a key record with known keys, a settings
// record, an SMS-centre number, a card, an account and a toll-tag serial.
//
// Each input runs inside one unit of work, and whatever it changed is put back before the unit ends:
// what it added is dropped unwritten, and a changed or deleted record is written back as it was. So
// every input meets the same store, and most inputs write nothing to the file at all.
#include "fuzz/FuzzSupport.h"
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

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

const QString tracking = QStringLiteral("176700000054321");
const QString cardNumber = QStringLiteral("5022291234567890");
const QString accountNumber = QStringLiteral("0101234567001");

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

// One record as a row of texts, to tell whether an input changed it.
QStringList rowOf(const StoredObject& record, const EntityDescription& entity)
{
    QStringList row;
    for (const AttributeDescription& a : entity.attributes) {
        const QVariant v = record.value(a.name);
        row << (v.isValid() ? QString::fromLatin1(v.toByteArray().toHex()) : QStringLiteral("-"));
    }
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
            m_kept.push_back({&entity, rows(entity)});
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
            const QStringList lines =
                QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2)).split(QLatin1Char('\n'));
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
            (void)LogBC(app).logRequest(request);
            const bool pushed = (data[1] & 0x08) != 0;
            const QString fields = tracking + QLatin1Char('|') + QString::number(result) + QLatin1Char('|') + line(0) +
                                   QStringLiteral("|14051009101500") +
                                   (pushed ? QLatin1Char('|') + QString::number(command) : QString());
            m_handler->processMsg(encode(fields.toUtf8()), QString(), command);
            m_navigator.moves.clear();
            m_navigator.alerts.clear();
            restored = putBack(*context);
        }
        if (restored)
            holdRecords(*context); // the records written back are new objects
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

    std::vector<QStringList> rows(const EntityDescription& entity)
    {
        std::vector<QStringList> out;
        const ObjectContext::FetchResult found =
            m_run.store().managedObjectContext()->fetch(FetchRequest{entity.name, {}, 0});
        for (const auto& record : found.objects)
            out.push_back(rowOf(*record, entity));
        return out;
    }

    // The stored records stay in memory between inputs, their sealed values opened once: the context
    // hands out the same objects while someone holds them.
    void holdRecords(ObjectContext& context)
    {
        m_held.clear();
        for (const auto& [entity, kept] : m_kept) {
            const ObjectContext::FetchResult found = context.fetch(FetchRequest{entity->name, {}, 0});
            m_held.append(found.objects);
        }
    }

    // Every record type back to the records it held before the input; true when some were written back.
    bool putBack(ObjectContext& context)
    {
        // The request and reply logged (new, so dropped unwritten); most inputs change nothing else.
        const ObjectContext::FetchResult logged = context.fetch(FetchRequest{QLatin1String(LogInfo::entityName), {}, 0});
        for (const auto& record : logged.objects)
            context.remove(record);
        if (!context.hasChanges())
            return false;
        for (const auto& [entity, kept] : m_kept) {
            const ObjectContext::FetchResult found = context.fetch(FetchRequest{entity->name, {}, 0});
            std::vector<QStringList> now;
            for (const auto& record : found.objects)
                now.push_back(rowOf(*record, *entity));
            if (now == kept)
                continue;
            for (const auto& record : found.objects)
                context.remove(record);
            for (const QStringList& row : kept) {
                const std::shared_ptr<StoredObject> record = context.insert(entity->name);
                for (int i = 0; i < entity->attributes.size(); ++i) {
                    if (row.at(i) == QLatin1String("-"))
                        continue;
                    const QByteArray bytes = QByteArray::fromHex(row.at(i).toLatin1());
                    const AttributeKind kind = entity->attributes[i].kind;
                    record->setValue(entity->attributes[i].name,
                                     kind == AttributeKind::Bytes ? QVariant(bytes) : QVariant(QString::fromUtf8(bytes)));
                }
            }
        }
        return true;
    }

    bool m_aes;
    TestApplication m_run;
    RecordingNavigator m_navigator;
    std::unique_ptr<MessageHandler> m_handler;
    std::vector<std::pair<const EntityDescription*, std::vector<QStringList>>> m_kept;
    QList<std::shared_ptr<StoredObject>> m_held;
};

Road* aesRoad = nullptr;
Road* tripleDesRoad = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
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
