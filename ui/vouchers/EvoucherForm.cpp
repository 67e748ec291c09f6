#include "ui/vouchers/EvoucherForm.h"

#include "ui/vouchers/VoucherKeys.h"

namespace EvoucherForm
{

QString purchaseOperatorsKey(Edition edition)
{
    return QLatin1String(edition == Edition::tarvin ? VoucherKeys::operators_list_tarvin : VoucherKeys::operators_list);
}

QString lastThreeOperatorsKey(Edition edition)
{
    return QLatin1String(edition == Edition::sorbel ? VoucherKeys::operators_list : VoucherKeys::operators_list_tarvin);
}

QString amountsKey(Edition edition, int operatorIndex)
{
    if (operatorIndex == 0)
        return QLatin1String(VoucherKeys::voucher_amounts_Irancell);
    if (operatorIndex == 1)
        return QLatin1String(VoucherKeys::voucher_amounts_mci);
    if (edition != Edition::tarvin)
        return QLatin1String(VoucherKeys::voucher_amounts_rightel);
    return QLatin1String(operatorIndex == 2 ? VoucherKeys::voucher_amounts_tarvin_rightel
                                            : VoucherKeys::voucher_amounts_talia);
}

RequestFormOutcome purchase(Edition edition, const ListChoice& operators, const ListChoice& amounts,
                            const TopUpOperatorCode::TextLookup& uiText)
{
    const std::optional<QString> name = operators.chosen();
    const std::optional<QString> amount = amounts.chosen();
    const auto op = name ? TopUpOperatorCode::operatorOf(*name, uiText) : std::nullopt;
    if (!op || !amount || amount->isEmpty())
        return RequestFormOutcome::refuse(QLatin1String(VoucherKeys::MSG_COMPLETE_ALL_INFO));
    const QString code = TopUpOperatorCode::code(TopUpOperatorCode::Use::purchase, edition, *op);
    RequestFormOutcome outcome = RequestFormOutcome::handOver(code + QLatin1Char('#') + *amount + QLatin1Char('#'));
    outcome.informations = *name;
    return outcome;
}

RequestFormOutcome lastThree(const ListChoice& operators, const TopUpOperatorCode::TextLookup& uiText)
{
    const std::optional<QString> name = operators.chosen();
    const auto op = name ? TopUpOperatorCode::operatorOf(*name, uiText) : std::nullopt;
    if (!op)
        return RequestFormOutcome::refuse(QLatin1String(VoucherKeys::MSG_COMPLETE_ALL_INFO));
    // The last-three command has one edition-independent column.
    RequestFormOutcome outcome =
        RequestFormOutcome::handOver(TopUpOperatorCode::code(TopUpOperatorCode::Use::lastThree, Edition::sorbel, *op));
    outcome.informations = *name;
    return outcome;
}

} // namespace EvoucherForm
