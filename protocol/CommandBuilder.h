#pragma once

#include "edition/EditionSettings.h"
#include "protocol/CommandRequestInfo.h"

#include <QString>

#include <memory>

// Lays out the plain command body of a request and turns it into the command message of the build's
// cipher word: "AES" (AES form, short body behind version and tracking code), "RSA" (short body in
// the 3DES form) or anything else (long body with version and tracking code, in the 3DES form).
class CommandBuilder
{
public:
    CommandBuilder(std::shared_ptr<const CommandRequestInfo> request, const EditionSettings& settings);

    // The command message under the key texts (AES: encKey is the aesKey text, macKey unused; 3DES:
    // two 32-digit hexadecimal texts). "" on any failure, with a log line that names no secret.
    QString getCommandByEncKey(const QString& encKey, const QString& macKey);
    // Command part, "|", parameter part, by the cipher word's layout.
    QString getCommandBody();

    // The layouts: long (version, tracking code, HEX(command), number, password), short
    // (HEX(command), number, password), and the parameter part.
    void createCommandString(quint8 code);
    void createCommandStringRSA(quint8 code);
    void createCommandParameters(quint8 code);
    // Appends after the separator unless nothing is built yet.
    void addToCommand(const QString& text);
    void addToCommand(QLatin1String text);
    void addToCommandWithByte(quint8 byte);
    void addToParameters(const QString& text);

    std::shared_ptr<const CommandRequestInfo> request() const { return m_request; }
    void setRequest(std::shared_ptr<const CommandRequestInfo> request) { m_request = std::move(request); }
    QString commandSplitter() const { return m_commandSplitter; }
    QString paramSplitter() const { return m_paramSplitter; }
    QString commandString() const { return m_commandString; }
    QString parameterString() const { return m_parameterString; }

private:
    bool usesShortLayout() const;
    // Fills the command and parameter parts by the cipher word's layout.
    void layOutBody();

    std::shared_ptr<const CommandRequestInfo> m_request;
    EditionSettings m_settings;
    QString m_commandSplitter = QStringLiteral("|");
    QString m_paramSplitter = QStringLiteral("#");
    QString m_commandString;
    QString m_parameterString;
};
