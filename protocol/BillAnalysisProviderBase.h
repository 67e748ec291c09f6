#pragma once

#include "edition/ResourceSource.h"
#include "protocol/BillInfo.h"

#include <QString>

#include <optional>

// Fills a BillInfo from what it holds; each provider reads the bill's kind its own way.
class BillAnalysisProviderBase
{
public:
    virtual ~BillAnalysisProviderBase() = default;

    // The filled record, or nothing when the analysis fails.
    virtual std::optional<BillInfo> analysis(BillInfo info) = 0;

    // The dictionaries and the language in which the bill type text is looked up; without
    // dictionaries the text is null.
    QString language() const { return m_language; }
    void setTexts(ResourceSource* texts, const QString& language)
    {
        m_texts = texts;
        m_language = language;
    }

    // The bill type key ("type1" to "type8") and type number of a service digit or service code.
    struct Kind {
        const char* key;
        qint32 number;
    };
    static Kind kindOfServiceDigit(qint64 digit);
    static Kind kindOfServiceCode(const QString& code);

protected:
    QString typeText(const char* key) const;

private:
    ResourceSource* m_texts = nullptr;
    QString m_language;
};
