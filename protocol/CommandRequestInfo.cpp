/*
 * Sets the defaults of a request, formats its numbers and turns it into a command message, with
 * keys from a key store that is created once and then kept.
 */
#include "protocol/CommandRequestInfo.h"

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "protocol/CommandBuilder.h"
#include "protocol/LogBC.h"
#include "util/Helper.h"

CommandRequestInfo::CommandRequestInfo()
{
    setType(RequestType::generalMode);
    setPaymentType(PaymentType::generalMode);
    setCardAccountType(1);
}

QString CommandRequestInfo::getFormatedCardNumber() const
{
    return Helper::getSplitedString(m_cardNumber, 4, QStringLiteral(" ")).trimmed();
}

QString CommandRequestInfo::getFormatedAccountNumber() const
{
    return m_accountNumber.trimmed();
}

QString CommandRequestInfo::getNewTrackingCode(const ApplicationContext& app)
{
    return LogBC(app).getNewTrackingCode();
}

std::shared_ptr<KeyBC> CommandRequestInfo::keyBC(const ApplicationContext& app) const
{
    if (!m_keyBC)
        m_keyBC = std::make_shared<KeyBC>(app);
    return m_keyBC;
}

QString CommandRequestInfo::getRequestedString(const ApplicationContext& app) const
{
    if (!encrypt())
        return QLatin1String("");
    const EditionSettings& settings = app.settings;
    // The store exists before the request is copied below, so the copy shares it.
    KeyBC& keys = *keyBC(app);
    CommandBuilder builder(std::make_shared<const CommandRequestInfo>(*this), settings);
    // The AES branch passes a single blank in the place of the MAC key; the other one needs both
    // keys.
    if (HlvInfo::GetEncriptionType(settings) == aesType)
        return builder.getCommandByEncKey(keys.getAesEncKey(), QStringLiteral(" "));
    return builder.getCommandByEncKey(keys.getEncKey(), keys.getMacKey());
}
