#pragma once

#include <memory>

#include <QString>

#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandTranslator.h"
#include "protocol/NameValueList.h"
#include "protocol/TranslatorContext.h"

// Lays a request out as the labelled lines of the confirm, result, payment and log screens: from
// which card or account, to which destination, how much, which bill. Each command has its own
// layout; a command without one gives no lines. The command's name comes from the base class.
class CommandRequestTranslator : public CommandTranslator
{
public:
    // The request is held, not copied.
    explicit CommandRequestTranslator(const TranslatorContext& context,
                                      std::shared_ptr<const CommandRequestInfo> request = nullptr);

    // The held request; null when there is none.
    std::shared_ptr<const CommandRequestInfo> getCommandRequsetInfo() const { return request_; }

    // Appends the request's lines to the list. It never fails: absent fields read as empty texts,
    // and nothing is appended without a request.
    void fetchMessages(NameValueList& list) const noexcept;

    // The separator of the request's parameter fields.
    QString chrSpltr() const { return chrSpltr_; }
    void setChrSpltr(const QString& splitter) { chrSpltr_ = splitter; }

private:
    void appendLines(NameValueList& list, const CommandRequestInfo& request) const;

    TranslatorContext context_;
    std::shared_ptr<const CommandRequestInfo> request_;
    QString chrSpltr_ = QStringLiteral("#");
};
