#include "protocol/CommandResponseInfo.h"

#include "protocol/TextSplit.h"

QStringList CommandResponseInfo::getResponses() const
{
    return TextSplit::split(m_response, m_responseSplitter);
}
