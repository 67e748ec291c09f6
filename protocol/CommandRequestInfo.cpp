#include "protocol/CommandRequestInfo.h"

#include "protocol/LogBC.h"
#include "util/Helper.h"

CommandRequestInfo::CommandRequestInfo()
{
    setType(4);
    setPaymentType(4);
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

QString CommandRequestInfo::getNewTrackingCode()
{
    return LogBC().getNewTrackingCode();
}
