#include "protocol/CommandResponseInfo.h"

#include "util/Strings.h"

QStringList CommandResponseInfo::getResponses() const
{
    return Strings::split(m_response, m_responseSplitter);
}
