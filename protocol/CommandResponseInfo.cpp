#include "protocol/CommandResponseInfo.h"

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "protocol/PushSubCode.h"
#include "protocol/TripleDesReplyMessage.h"
#include "util/DateHelper.h"
#include "util/Helper.h"
#include "util/Strings.h"

#include <limits>
#include <optional>

namespace
{

// A field's integer value as the reply's one-byte fields read it: a C int conversion, low 8 bits.
quint8 lowByte(const QString& field)
{
    // Clamping comes first so that a huge value cannot wrap: "300" gives 44, "-1" gives 255, and
    // "3000000000" is held at 2147483647 and also gives 255.
    const qint64 value = std::clamp<qint64>(Helper::integerValue(field), std::numeric_limits<qint32>::min(),
                                            std::numeric_limits<qint32>::max());
    return static_cast<quint8>(static_cast<quint32>(value) & 0xFF);
}

// The result field as the bank writes it: a whole number from 0 to 255, digits only. Anything else
// (a sign, a fraction, trailing letters, a larger number) is no result at all, never the number its
// first digits or its low byte would make.
std::optional<quint8> resultByte(const QString& field)
{
    if (field.isEmpty() || field.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > 255)
        return std::nullopt;
    return static_cast<quint8>(value);
}

} // namespace

QStringList CommandResponseInfo::getResponses() const
{
    return Strings::split(m_response, m_responseSplitter);
}

bool CommandResponseInfo::initWithResponseInfo(const QString& message, const ApplicationContext& app,
                                               ReplyFailure* failure)
{
    const EditionSettings& settings = app.settings;
    // Today's date stands in for a reply that brings none; read only then (most replies bring theirs).
    const auto today = [&app] { return DateHelper::getCurrentShamsiDate(app.clock).remove(QLatin1Char('/')); };
    if (message.isNull()) {
        m_responseDateTime = today();
        return true;
    }

    // One read of the key record gives every key the reply needs.
    const KeyInfoPtr keys = KeyBC::currentKeyRecordWithDefault(app);
    const DecipheredReply deciphered =
        HlvInfo::GetEncriptionType(settings) == aesType
            ? ReplyMessage::decipher(message, keys ? keys->aesKey() : QString())
            : TripleDesReplyMessage::decipher(message, keys ? keys->encKey() : QString(),
                                              keys ? keys->macKey() : QString(), HlvInfo::GetDefaultKey(settings));
    if (deciphered.failure) {
        m_responseDateTime = today();
        if (failure)
            *failure = *deciphered.failure;
        return false;
    }

    const QStringList parts = deciphered.text.split(m_commandSpliter);
    const qsizetype count = parts.size();
    std::optional<quint8> result;
    if (count >= 2) {
        result = resultByte(parts.at(1));
        if (!result) {
            // A malformed reply is refused before it reaches the log: nothing of it is taken for a success.
            m_responseDateTime = today();
            if (failure)
                *failure = ReplyFailure{QStringLiteral("InvalidReply"),
                                        QStringLiteral("result is not a number from 0 to 255")};
            return false;
        }
    }
    m_commandParts = parts;
    if (count >= 1)
        setTrackingCode(m_commandParts.at(0));
    if (result)
        m_result = *result;
    if (count >= 3)
        m_response = m_commandParts.at(2);
    m_responseDateTime = count >= 4 ? m_commandParts.at(3).trimmed() : today();

    LogBC log(app);
    if (count < 5) {
        if (const LogInfoPtr entry = log.getLogInfoByTrackNumber(trackingCode())) {
            const QByteArray command = entry->command();
            setCommand(command.isEmpty() ? 0 : static_cast<quint8>(command.at(0)));
            setInformations(entry->information());
            m_matched = entry;
        }
        return true;
    }

    // A message pushed by the bank: it names its own command and is logged as a new request.
    setCommand(lowByte(m_commandParts.at(4)));
    auto pushed = std::make_shared<CommandRequestInfo>();
    pushed->setCommand(command());
    pushed->setTrackingCode(trackingCode());
    const QStringList responses = getResponses();
    if (command() == CommandCode::purchasepush && responses.size() >= 4) {
        const QString code = log.getNewTrackingCode();
        setTrackingCode(code);
        pushed->setTrackingCode(code);
        const qint64 subCode = Helper::integerValue(responses.at(0));
        if (subCode == PushSubCode::pushSingleField) {
            pushed->setType(RequestType::cardMode);
            pushed->setParameters(responses.at(1));
        } else if (subCode == PushSubCode::pushFullPurchase && responses.size() >= 5) {
            pushed->setType(RequestType::cardMode);
            pushed->setParameters(responses.mid(0, 5).join(m_paramSpliter));
        }
    }
    // Its reply is matched to it through the log entry: without one the message belongs to nothing.
    m_matched = log.logRequest(*pushed);
    if (!m_matched) {
        if (failure)
            *failure =
                ReplyFailure{QStringLiteral("LogFailed"), QStringLiteral("the pushed message could not be logged")};
        return false;
    }
    m_request = pushed;
    return true;
}
