#include "protocol/BillAnalysisProviderFactory.h"

#include "edition/HlvInfo.h"
#include "protocol/BillAnalysisProvider.h"
#include "protocol/BillAnalysisProviderFromHlv.h"
#include "protocol/CommandCode.h"

std::unique_ptr<BillAnalysisProviderBase>
BillAnalysisProviderFactory::getBillAnalysisProvider(quint8 type, const EditionSettings& settings)
{
    if (settings.is(Edition::sorbel) && HlvInfo::getVersionMajor(settings) >= 4 && type == RequestType::cardMode)
        return std::make_unique<BillAnalysisProviderFromHlv>();
    return std::make_unique<BillAnalysisProvider>();
}
