#include "protocol/BillInfo.h"

#include "protocol/BillAnalysisProviderFactory.h"

std::optional<BillInfo> BillInfo::createWithAmountIndentityNumber(const QString& amountIdentityNumber,
                                                                  const QString& billIdentityNumber,
                                                                  const QString& language, quint8 type,
                                                                  const EditionSettings& settings)
{
    auto provider = BillAnalysisProviderFactory::getBillAnalysisProvider(type, settings);
    provider->setLanguage(language);
    return provider->analysis(BillInfo(amountIdentityNumber, billIdentityNumber));
}

std::optional<BillInfo> BillInfo::createWithAmountIndentityNumber(const QString& amountIdentityNumber,
                                                                  const QString& billIdentityNumber,
                                                                  const QString& language, const QString& serviceNumber,
                                                                  quint8 type, const EditionSettings& settings)
{
    auto provider = BillAnalysisProviderFactory::getBillAnalysisProvider(type, settings);
    provider->setLanguage(language);
    BillInfo info(amountIdentityNumber, billIdentityNumber);
    info.setServiceNumber(serviceNumber);
    return provider->analysis(info);
}
