/*
 * Builds a bill record from its two identifiers: each overload gets a provider for the request
 * type, gives it the dictionaries and language, and returns the result of its analysis. setTexts()
 * has to come before analysis(), or the type text would be null.
 */
#include "protocol/BillInfo.h"

#include "protocol/BillAnalysisProviderFactory.h"

std::optional<BillInfo> BillInfo::createWithAmountIndentityNumber(const QString& amountIdentityNumber,
                                                                  const QString& billIdentityNumber,
                                                                  const TranslatorContext& context, quint8 type)
{
    auto provider = BillAnalysisProviderFactory::getBillAnalysisProvider(type, context.settings);
    provider->setTexts(&context.texts, context.language);
    // No service code is set here, so a provider that reads it gives type8, number 10.
    return provider->analysis(BillInfo(amountIdentityNumber, billIdentityNumber));
}

std::optional<BillInfo> BillInfo::createWithAmountIndentityNumber(const QString& amountIdentityNumber,
                                                                  const QString& billIdentityNumber,
                                                                  const TranslatorContext& context,
                                                                  const QString& serviceNumber, quint8 type)
{
    auto provider = BillAnalysisProviderFactory::getBillAnalysisProvider(type, context.settings);
    provider->setTexts(&context.texts, context.language);
    BillInfo info(amountIdentityNumber, billIdentityNumber);
    // Set before the analysis, which may take the bill's kind from it.
    info.setServiceNumber(serviceNumber);
    return provider->analysis(info);
}
