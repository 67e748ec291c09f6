#pragma once

#include "edition/EditionSettings.h"
#include "protocol/BillAnalysisProviderBase.h"

#include <memory>

class BillAnalysisProviderFactory
{
public:
    // The server-code provider for card requests (type 8) of the sorbel edition from major version 4
    // on; the local provider otherwise.
    static std::unique_ptr<BillAnalysisProviderBase> getBillAnalysisProvider(quint8 type,
                                                                             const EditionSettings& settings);
};
