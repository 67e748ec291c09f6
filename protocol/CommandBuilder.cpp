#include "protocol/CommandBuilder.h"

#include "edition/HlvInfo.h"
#include "protocol/CommandMessage.h"
#include "protocol/TripleDesCommandMessage.h"

#include <QDebug>

namespace
{

bool isKeyCommand(quint8 code)
{
    return code == 9 || code == 100;
}

} // namespace

CommandBuilder::CommandBuilder(std::shared_ptr<const CommandRequestInfo> request, const EditionSettings& settings)
    : m_request(std::move(request)), m_settings(settings)
{
}

bool CommandBuilder::usesShortLayout() const
{
    // The match is exact: "aes" would get the long layout and the 3DES form.
    return m_settings.cipher == QLatin1String("AES") || m_settings.cipher == QLatin1String("RSA");
}

QString CommandBuilder::getCommandByEncKey(const QString& encKey, const QString& macKey)
{
    if (!m_request) {
        qWarning("error is %s %s", "NoRequest", "no request to build");
        return QLatin1String("");
    }
    std::optional<QString> message;
    if (m_settings.cipher == QLatin1String("AES")) {
        layOutBody();
        const QString version = HlvInfo::getVersion(m_settings);
        const QString trackingCode = m_request->trackingCode();
        // The body goes straight behind version and tracking code: no text of its own is made.
        QString plain;
        plain.reserve(version.size() + trackingCode.size() + 2 + m_commandString.size() + m_commandSplitter.size() +
                      m_parameterString.size());
        plain.append(version)
            .append(QLatin1Char('|'))
            .append(trackingCode)
            .append(QLatin1Char('|'))
            .append(m_commandString)
            .append(m_commandSplitter)
            .append(m_parameterString);
        message = CommandMessage::build(m_request->command(), m_request->type(), plain, encKey);
    } else {
        message = TripleDesCommandMessage::build(m_request->type(), getCommandBody(), encKey, macKey,
                                                 HlvInfo::GetDefaultKey(m_settings));
    }
    if (!message) {
        qWarning("error is %s %s", "CipherFailure", "the key material was refused");
        return QLatin1String("");
    }
    return *message;
}

void CommandBuilder::layOutBody()
{
    m_commandString.clear();
    m_parameterString.clear();
    if (!m_request)
        return;
    // Room for every part at once, so that adding them does not grow the texts piece by piece.
    const CommandRequestInfo& r = *m_request;
    m_commandString.reserve(HlvInfo::getVersion(m_settings).size() + r.trackingCode().size() + r.cardNumber().size() +
                            r.accountNumber().size() + r.password().size() + 8);
    m_parameterString.reserve(r.cvv2().size() + r.expireDate().size() + r.parameters().size() + 2);
    const quint8 code = r.command();
    if (usesShortLayout())
        createCommandStringRSA(code);
    else
        createCommandString(code);
    createCommandParameters(code);
}

QString CommandBuilder::getCommandBody()
{
    layOutBody();
    if (!m_request)
        return QStringLiteral("|");
    QString body;
    body.reserve(m_commandString.size() + m_commandSplitter.size() + m_parameterString.size());
    return body.append(m_commandString).append(m_commandSplitter).append(m_parameterString);
}

void CommandBuilder::createCommandString(quint8 code)
{
    addToCommand(HlvInfo::getVersion(m_settings));
    addToCommand(m_request ? m_request->trackingCode() : QString());
    // The long layout is the short one with two fields in front.
    createCommandStringRSA(code);
}

void CommandBuilder::createCommandStringRSA(quint8 code)
{
    addToCommandWithByte(code);
    // Key commands carry neither number nor password: in the short layout, command 9 without
    // parameters gives the body "09|".
    if (!m_request || isKeyCommand(code))
        return;
    if (m_request->type() == RequestType::cardMode)
        addToCommand(m_request->cardNumber());
    else if (m_request->type() == RequestType::accountMode)
        addToCommand(m_request->accountNumber());
    // For a type that is neither card nor account, the password directly follows the code.
    addToCommand(m_request->password());
}

void CommandBuilder::createCommandParameters(quint8 code)
{
    if (!m_request)
        return;
    // This command's parameter part starts with two card fields, ahead of the request's own
    // parameters.
    if (code == 105) {
        addToParameters(m_request->cvv2());
        addToParameters(m_request->expireDate());
    }
    addToParameters(m_request->parameters());
}

void CommandBuilder::addToCommand(QLatin1String text)
{
    if (!m_commandString.isEmpty())
        m_commandString += m_commandSplitter;
    m_commandString += text;
}

void CommandBuilder::addToCommand(const QString& text)
{
    // The test looks at what is built so far, not at the new text, so a later empty field keeps
    // its place: an empty password leaves a trailing "|".
    if (!m_commandString.isEmpty())
        m_commandString += m_commandSplitter;
    m_commandString += text;
}

void CommandBuilder::addToCommandWithByte(quint8 byte)
{
    static const char digits[] = "0123456789ABCDEF";
    const char hex[2] = {digits[byte >> 4], digits[byte & 0x0F]};
    addToCommand(QLatin1String(hex, 2));
}

void CommandBuilder::addToParameters(const QString& text)
{
    if (!m_parameterString.isEmpty())
        m_parameterString += m_paramSplitter;
    m_parameterString += text;
}
