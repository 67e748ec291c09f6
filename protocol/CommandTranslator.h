#pragma once

#include "protocol/CommandInfo.h"
#include "protocol/TranslatorContext.h"

#include <QString>

#include <memory>
#include <optional>

// Turns a command code into its display name in the translator's language, with the names of the
// context's edition and from its dictionaries. The request and reply translators derive from it.
class CommandTranslator
{
public:
    explicit CommandTranslator(const TranslatorContext& context,
                               std::shared_ptr<const CommandInfo> commandInfo = nullptr);
    virtual ~CommandTranslator() = default;

    // The name of the held record's command; a null text when no record is held.
    QString getCommandName() const;
    // The name of a code. The branches of 102, 104, 105, 106, 114 and 119 read the held record
    // (type, cardAccountType, parameter 2); without one they take the branch of an empty record.
    QString getCommandNameWithCommand(quint8 code) const;

    // The command-and-reply dictionary's text for the key in the translator's language.
    QString getResourceName(const QString& key) const;
    // The same from the UI dictionary.
    QString getUIResourceName(const QString& key) const;
    // The charge method text with every "P" replaced by the password.
    static QString getEVoucherChargeMethodWithResponse(const QString& text, const QString& chargePassword);

    std::shared_ptr<const CommandInfo> commandInfo() const { return m_commandInfo; }
    void setCommandInfo(std::shared_ptr<const CommandInfo> info) { m_commandInfo = std::move(info); }
    QString language() const { return m_language; }
    void setLanguage(const QString& language) { m_language = language; }
    // The edition whose names apply: the context's (none for a key that names no edition).
    std::optional<Edition> edition() const { return m_edition; }

private:
    std::shared_ptr<const CommandInfo> m_commandInfo;
    QString m_language;
    std::optional<Edition> m_edition;
    ResourceSource& m_texts;
};
