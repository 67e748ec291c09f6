/*
 * Maps a service digit or service code to a type key and number, and looks the key's text up in
 * the dictionaries given to setTexts().
 */
#include "protocol/BillAnalysisProviderBase.h"

#include "edition/ResourceManager.h"

// Digits outside 1 to 5 give type6, including the 0 left by an identifier too short to hold one.
BillAnalysisProviderBase::Kind BillAnalysisProviderBase::kindOfServiceDigit(qint64 digit)
{
    switch (digit) {
    case 1:
        return {"type1", 7};
    case 2:
        return {"type2", 2};
    case 3:
        return {"type3", 5};
    case 4:
        return {"type4", 3};
    case 5:
        return {"type5", 4};
    default:
        return {"type6", 6};
    }
}

BillAnalysisProviderBase::Kind BillAnalysisProviderBase::kindOfServiceCode(const QString& code)
{
    static const struct {
        const char* code;
        Kind kind;
    } table[] = {
        {"WA", {"type1", 7}}, {"EL", {"type2", 2}}, {"GA", {"type3", 5}},  {"TC", {"type4", 3}},
        {"MC", {"type5", 4}}, {"MN", {"type6", 6}}, {"PL", {"type7", 10}},
    };
    for (const auto& row : table)
        if (code == QLatin1String(row.code))
            return row.kind;
    // The comparison is case-sensitive, so "wa" ends here.
    return {"type8", 10};
}

QString BillAnalysisProviderBase::typeText(const char* key) const
{
    if (!m_texts)
        return QString();
    return ResourceManager::getResourceName(*m_texts, QLatin1String(key), m_language);
}
