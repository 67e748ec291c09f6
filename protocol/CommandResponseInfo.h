#pragma once

#include "model/ApplicationContext.h"
#include "model/LogInfo.h"
#include "protocol/CommandInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/ReplyMessage.h"

#include <QStringList>

#include <memory>

// A decoded reply: tracking code, one-byte result, the '~'-joined response texts, the reply's date
// and time, the command it answers, and for a message pushed by the bank the request built from it.
class CommandResponseInfo : public CommandInfo
{
public:
    CommandResponseInfo() = default;

    // Reads a reply message with the current key record's keys: today's Persian date first, then the
    // deciphered fields (tracking code, result, response, date and time, and for a message pushed by
    // the bank its command). A reply takes its command and display texts from the logged request
    // with its tracking code; a pushed message becomes a new logged request. A body that cannot be
    // deciphered leaves the fields empty (so the reply matches no request). A message that must be
    // dropped (AES form without "#", 3DES form too short, with a wrong MAC or under the default key
    // once the bank's keys are stored, or a result field that is not a whole number from 0 to 255),
    // and a pushed message that cannot be logged, give false and the reason in *failure; nothing is
    // logged for it. A null message reads nothing.
    bool initWithResponseInfo(const QString& message, const ApplicationContext& app, ReplyFailure* failure = nullptr);

    // `response` split at responseSplitter ("~").
    QStringList getResponses() const;

    QStringList commandParts() const { return m_commandParts; }
    void setCommandParts(const QStringList& parts) { m_commandParts = parts; }
    QString commandSpliter() const { return m_commandSpliter; }
    void setCommandSpliter(const QString& v) { m_commandSpliter = v; }
    QString paramSpliter() const { return m_paramSpliter; }
    void setParamSpliter(const QString& v) { m_paramSpliter = v; }
    // The request built from a pushed message; null for a reply to a logged request.
    std::shared_ptr<CommandRequestInfo> request() const { return m_request; }
    void setRequest(std::shared_ptr<CommandRequestInfo> request) { m_request = std::move(request); }
    QString response() const { return m_response; }
    void setResponse(const QString& v) { m_response = v; }
    quint8 result() const { return m_result; }
    void setResult(quint8 v) { m_result = v; }
    QString responseDateTime() const { return m_responseDateTime; }
    void setResponseDateTime(const QString& v) { m_responseDateTime = v; }
    QString responseSplitter() const { return m_responseSplitter; }
    void setResponseSplitter(const QString& v) { m_responseSplitter = v; }
    // The log entry the reply was matched to while it was read: the logged request with its tracking
    // code, or the entry of a pushed message. Null when it matched none.
    LogInfoPtr matchedEntry() const { return m_matched; }

private:
    QStringList m_commandParts;
    QString m_commandSpliter = QStringLiteral("|");
    QString m_paramSpliter = QStringLiteral("#");
    std::shared_ptr<CommandRequestInfo> m_request;
    QString m_response;
    quint8 m_result = 0;
    QString m_responseDateTime;
    QString m_responseSplitter = QStringLiteral("~");
    LogInfoPtr m_matched;
};
