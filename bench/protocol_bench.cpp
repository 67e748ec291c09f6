// Speed of the command protocol: building and enciphering a transfer's command message in each
// cipher (against OpenSSL alone enciphering and Base64-encoding the same bytes), decoding a reply,
// and the request log's writes and look-ups on logs of 10, 1,000 and 10,000 entries.
#include "edition/EditionSettings.h"
#include "model/KeyBC.h"
#include "model/LogInfo.h"
#include "protocol/CommandBuilder.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/LogBC.h"
#include "protocol/ReplyMessage.h"
#include "protocol/TripleDesReplyMessage.h"
#include "tests/support/KnownKeys.h"
#include "tests/support/TestApplication.h"
#include "util/Encryptor.h"
#include "util/Helper.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>
#include <memory>

namespace
{

using KnownKeys::aesKeyText;
using KnownKeys::encKeyHex;
using KnownKeys::macKeyHex;
using KnownKeys::settings;

// The request the build, log-filling and logRequest benchmarks share. The default code is written
// out again in the plain text of BM_OpenSslEncipherAndBase64, so the two have to change together.
std::shared_ptr<CommandRequestInfo> transfer(const QString& trackingCode = QStringLiteral("176609729612345"))
{
    auto r = std::make_shared<CommandRequestInfo>();
    r->setCommand(102);
    r->setType(8);
    r->setPaymentType(8);
    r->setCardNumber(QStringLiteral("6037991234567890"));
    r->setPassword(QStringLiteral("1234"));
    r->setParameters(QStringLiteral("10000000#6037997654321098#2#Ali Rezaei"));
    r->addInformation(QStringLiteral("Ali Rezaei"), false);
    r->setTrackingCode(trackingCode);
    return r;
}

// --- building a message ---------------------------------------------------------------------------

void BM_BuildMessage(benchmark::State& state, const char* cipher)
{
    // Request and settings are made once, outside the timing; the builder is made anew every turn,
    // so its construction counts in the figure.
    const auto request = transfer();
    const EditionSettings s = settings(cipher);
    const bool aes = QLatin1String(cipher) == QLatin1String("AES");
    for (auto _ : state) {
        CommandBuilder builder(request, s);
        benchmark::DoNotOptimize(builder.getCommandByEncKey(aes ? aesKeyText : encKeyHex, aes ? " " : macKeyHex));
    }
}
BENCHMARK_CAPTURE(BM_BuildMessage, AES, "AES");
BENCHMARK_CAPTURE(BM_BuildMessage, 3DES, "3DES");

// OpenSSL alone: encipher the same plain bytes and Base64-encode them, nothing else.
void BM_OpenSslEncipherAndBase64(benchmark::State& state, const char* cipher)
{
    // Body, key and buffers are prepared before the loop, which leaves only the cipher and the
    // Base64 step in the time.
    const bool aes = QLatin1String(cipher) == QLatin1String("AES");
    const EditionSettings s = settings(cipher);
    const QString body = CommandBuilder(transfer(), s).getCommandBody();
    // For AES a header with the tracking code goes in front of the body and is enciphered with it;
    // for 3DES the body stands alone.
    const QByteArray plain = (aes ? QStringLiteral("7.2.1.32250|176609729612345|") + body : body).toUtf8();
    // OpenSSL takes the key without a length and reads as much as the cipher needs. The MD5 digest
    // gives the 16 bytes of AES-128; for 3DES a 16-byte key has its first 8 bytes repeated at the
    // end, making the 24 that EDE3 reads.
    const QByteArray key = aes ? Helper::md5ByteWithStringInput(aesKeyText)
                               : Helper::hexToByte(encKeyHex) + Helper::hexToByte(encKeyHex).left(8);
    const EVP_CIPHER* evp = aes ? EVP_aes_128_cbc() : EVP_des_ede3_cbc();
    // Sixteen bytes serve both ciphers: AES reads them all, 3DES the first 8.
    const unsigned char iv[16] = {};
    // Padding adds at most one block, 16 bytes for AES and 8 for 3DES, so 32 spare bytes are
    // enough. Doubling that for the text covers Base64's four characters per three bytes and the
    // closing NUL: 100 plain bytes become 112 under AES, then 152 characters plus the NUL, in a
    // buffer of 264.
    std::vector<unsigned char> out(static_cast<size_t>(plain.size()) + 32);
    std::vector<unsigned char> text(out.size() * 2);
    for (auto _ : state) {
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int n = 0, tail = 0;
        EVP_EncryptInit_ex(ctx, evp, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), iv);
        EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<int>(plain.size()));
        // The padded last block goes right behind the n bytes already written, so the whole cipher
        // text is n + tail bytes long.
        EVP_EncryptFinal_ex(ctx, out.data() + n, &tail);
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(EVP_EncodeBlock(text.data(), out.data(), n + tail));
    }
}
BENCHMARK_CAPTURE(BM_OpenSslEncipherAndBase64, AES, "AES");
BENCHMARK_CAPTURE(BM_OpenSslEncipherAndBase64, 3DES, "3DES");

// --- decoding a reply -----------------------------------------------------------------------------

const QString replyFields = QStringLiteral("176609729612345|10|Ali Rezaei~10000000~123456789~0~~|14050927102040");

void BM_DecodeReply_AES(benchmark::State& state)
{
    const Encryptor cipher(Helper::md5ByteWithStringInput(aesKeyText), aesType);
    // The prefix stays in clear, outside the Base64 text. The message is made once, so the loop
    // times deciphering only.
    const QString message = QStringLiteral("13#") +
                            Helper::encodeToBase64(*cipher.AES128(replyFields.toUtf8(), Encryptor::encryptOperation));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplyMessage::decipher(message, aesKeyText));
}
BENCHMARK(BM_DecodeReply_AES);

void BM_DecodeReply_3DES(benchmark::State& state)
{
    const QByteArray plain = replyFields.toUtf8();
    // The raw reply is one leading byte, then the MAC, then the cipher text, all Base64-encoded as
    // one piece. The MAC is taken over the plain fields, not over the cipher text.
    QByteArray raw(1, char(0x09));
    raw += Helper::createEncMac(plain, macKeyHex, tripleDesType);
    raw += *Encryptor(Helper::hexToByte(encKeyHex), tripleDesType).tripleDES(plain, Encryptor::encryptOperation);
    const QString message = Helper::encodeToBase64(raw);
    const QByteArray defaultKey = settings("3DES").tripleDesKey;
    for (auto _ : state)
        benchmark::DoNotOptimize(TripleDesReplyMessage::decipher(message, encKeyHex, macKeyHex, defaultKey));
}
BENCHMARK(BM_DecodeReply_3DES);

// --- the request log ------------------------------------------------------------------------------

QString codeOf(qint64 i)
{
    // Different numbers give different codes of the same 15-digit width: codeOf(7) is
    // 176609729600007.
    return QStringLiteral("%1").arg(176609729600000LL + i, 15, 10, QLatin1Char('0'));
}

// A store in its own folder holding `entries` logged requests (codes 0 .. entries-1), reopened so
// that nothing is cached in memory.
class LogOfSize
{
public:
    explicit LogOfSize(int entries) : m_entries(entries)
    {
        m_run.deviceId = QStringLiteral("BENCH-DEVICE");
        m_run.start();
        ObjectContext* context = m_run.store().managedObjectContext();
        const auto request = transfer();
        for (int i = 0; i < entries; ++i) {
            auto entry = context->insert<LogInfo>();
            // Ids count from 1 but codes from 0, so the last entry of a log of 10 has id 10 and
            // codeOf(9).
            entry->setLogInfoId(i + 1);
            entry->setTrackingCode(codeOf(i));
            entry->setCommand(quint8(102));
            entry->setType(quint8(8));
            entry->setPaymentType(quint8(8));
            entry->setCardNumber(request->cardNumber());
            entry->setParameters(request->parameters());
            entry->setDestinationType(QStringLiteral("2"));
            entry->setInformation(request->informations());
            entry->setResponse(QString());
            entry->setReceivedDate(QStringLiteral("14050927102040"));
        }
        if (!m_run.store().saveContext())
            std::abort(); // a benchmark over a log that was never written measures nothing
        m_run.store().close();
        // Opening here, in the constructor, keeps its cost out of the callers' timed loops.
        m_run.store().managedObjectContext(); // opened again, with the tracking-code index
    }
    // The number written at construction; requests logged afterwards do not change it.
    int entries() const { return m_entries; }
    const ApplicationContext& app() const { return m_run.app(); }

private:
    TestApplication m_run;
    int m_entries;
};

void BM_GetLogInfoByTrackNumber(benchmark::State& state)
{
    LogOfSize log(static_cast<int>(state.range(0)));
    LogBC bc(log.app());
    qint64 i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bc.getLogInfoByTrackNumber(codeOf(i)));
        // Steps of 7 spread the look-ups over the log, and every code asked for exists. As 7
        // shares no factor with the sizes used, each entry comes up once before any repeats: 0, 7,
        // 4, 1, 8, 5, 2, 9, 6, 3 for a log of 10. A size divisible by 7 would reach only a seventh
        // of the entries.
        i = (i + 7) % log.entries();
    }
}
BENCHMARK(BM_GetLogInfoByTrackNumber)->Arg(10)->Arg(1000)->Arg(10000);

void BM_LogRequest(benchmark::State& state)
{
    LogOfSize log(static_cast<int>(state.range(0)));
    LogBC bc(log.app());
    // Starts just past the codes in the log, so every turn logs a new one, codeOf(10) first on a
    // log of 10. The benchmark's argument is therefore the size before the first turn. Building
    // the request is part of the time.
    qint64 next = log.entries();
    for (auto _ : state)
        benchmark::DoNotOptimize(bc.logRequest(*transfer(codeOf(next++))));
}
BENCHMARK(BM_LogRequest)->Arg(10)->Arg(1000)->Arg(10000);

void BM_LogResponse(benchmark::State& state)
{
    LogOfSize log(static_cast<int>(state.range(0)));
    LogBC bc(log.app());
    CommandResponseInfo reply;
    reply.setResult(10);
    reply.setResponse(QStringLiteral("Ali Rezaei~10000000"));
    reply.setResponseDateTime(QStringLiteral("14050927102040"));
    qint64 i = 0;
    // One reply object is reused with only its code changed. On a log of 10 the eleventh turn is
    // back at codeOf(0), so later turns answer entries that already had a reply.
    for (auto _ : state) {
        reply.setTrackingCode(codeOf(i));
        benchmark::DoNotOptimize(bc.logResponse(reply));
        i = (i + 7) % log.entries();
    }
}
BENCHMARK(BM_LogResponse)->Arg(10)->Arg(1000)->Arg(10000);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Drops all Qt log messages, so that printing them neither adds to the timings nor mixes with
    // the results.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
