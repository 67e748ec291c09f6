#include "model/InterbankSecrets.h"

namespace
{

void wipe(QString& text)
{
    // The text's own buffer is overwritten before it goes (a shared copy is detached by fill, so
    // the copies the request records hold are theirs to drop).
    text.fill(QLatin1Char('0'));
    text.clear();
}

} // namespace

InterbankSecrets::~InterbankSecrets()
{
    for (auto& [code, secrets] : m_held) {
        wipe(secrets.cvv2);
        wipe(secrets.expireDate);
    }
}

void InterbankSecrets::hold(const QString& trackingCode, const Secrets& secrets)
{
    if (trackingCode.isEmpty())
        return;
    forget(trackingCode);
    m_held[trackingCode] = secrets;
}

std::optional<InterbankSecrets::Secrets> InterbankSecrets::find(const QString& trackingCode) const
{
    const auto found = m_held.find(trackingCode);
    if (found == m_held.end())
        return std::nullopt;
    return found->second;
}

void InterbankSecrets::forget(const QString& trackingCode)
{
    const auto found = m_held.find(trackingCode);
    if (found == m_held.end())
        return;
    wipe(found->second.cvv2);
    wipe(found->second.expireDate);
    m_held.erase(found);
}
