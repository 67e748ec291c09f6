/*
 * Turns a request into the text of one command message. getCommandByEncKey() has getCommandBody()
 * lay out the command and parameter parts, then passes the body to the AES or 3DES message
 * builder, as the cipher word says. The two parts grow in m_commandString and m_parameterString,
 * which getCommandBody() clears first; the create and add methods only append, so calling them
 * directly extends whatever is already there.
 */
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
    const QString body = getCommandBody();
    std::optional<QString> message;
    if (m_settings.cipher == QLatin1String("AES")) {
        const QString version = HlvInfo::getVersion(m_settings);
        QString plain;
        // The 2 is for the two separators added below.
        plain.reserve(version.size() + m_request->trackingCode().size() + body.size() + 2);
        plain.append(version)
            .append(QLatin1Char('|'))
            .append(m_request->trackingCode())
            .append(QLatin1Char('|'))
            .append(body);
        message = CommandMessage::build(m_request->command(), m_request->type(), plain, encKey);
    } else {
        message =
            TripleDesCommandMessage::build(m_request->type(), body, encKey, macKey, HlvInfo::GetDefaultKey(m_settings));
    }
    if (!message) {
        qWarning("error is %s %s", "CipherFailure", "the key material was refused");
        return QLatin1String("");
    }
    return *message;
}

QString CommandBuilder::getCommandBody()
{
    m_commandString.clear();
    m_parameterString.clear();
    if (!m_request)
        return QStringLiteral("|");
    const quint8 code = m_request->command();
    if (usesShortLayout())
        createCommandStringRSA(code);
    else
        createCommandString(code);
    createCommandParameters(code);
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
    // High half first and zero-padded, so the code takes two characters: 9 becomes "09", 103
    // becomes "67".
    const char hex[2] = {digits[byte >> 4], digits[byte & 0x0F]};
    addToCommand(QString::fromLatin1(hex, 2));
}

void CommandBuilder::addToParameters(const QString& text)
{
    if (!m_parameterString.isEmpty())
        m_parameterString += m_paramSplitter;
    m_parameterString += text;
}
