#include "ui/vouchers/DirectedTopUpForm.h"

#include "protocol/CommandCode.h"
#include "ui/vouchers/VoucherKeys.h"

namespace DirectedTopUpForm
{

bool numberAccepted(const QString& number)
{
    const qsizetype length = number.size();
    if (length == 11)
        return number.startsWith(QLatin1Char('0'));
    if (length == 12)
        return number.startsWith(QLatin1String("98"));
    return length >= 13;
}

QString sentNumber(const QString& number)
{
    if (number.size() == 11)
        return QLatin1String("98") + number.mid(1);
    if (number.size() == 12 && number.startsWith(QLatin1String("98")))
        return number;
    return QLatin1String("98") + number;
}

QString numberAfterChoice(int entry, const QString& field, const QString& registeredNumber)
{
    if (entry == 0)
        return registeredNumber;
    return field == registeredNumber ? QStringLiteral("9893") : field;
}

RequestFormOutcome numberStep(Edition edition, const QString& number)
{
    if (!numberAccepted(number))
        return RequestFormOutcome::refuse(QLatin1String(VoucherKeys::MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE));
    RequestFormOutcome outcome = RequestFormOutcome::handOver(sentNumber(number));
    outcome.nextScreen = edition == Edition::kestrin ? QStringLiteral("KestrinDirectedEvocherViewController")
                                                     : QStringLiteral("TarvinDirectedEvocherViewController");
    return outcome;
}

namespace
{

// The operator's directed code, or none (an empty list or an entry out of step with the titles).
std::optional<QString> codeOf(const ListChoice& operators, const TopUpOperatorCode::TextLookup& uiText)
{
    const std::optional<QString> name = operators.chosen();
    const auto op = name ? TopUpOperatorCode::operatorOf(*name, uiText) : std::nullopt;
    if (!op)
        return std::nullopt;
    return TopUpOperatorCode::code(TopUpOperatorCode::Use::directed, Edition::tarvin, *op);
}

RequestFormOutcome topUp(const ListChoice& operators, const QString& parameters)
{
    RequestFormOutcome outcome = RequestFormOutcome::handOver(parameters);
    outcome.command = CommandCode::directevocher;
    outcome.informations = operators.chosen().value_or(QString());
    return outcome;
}

} // namespace

RequestFormOutcome listedAmountStep(const ListChoice& operators, const ListChoice& amounts, const QString& number,
                                    const TopUpOperatorCode::TextLookup& uiText)
{
    const std::optional<QString> code = codeOf(operators, uiText);
    const std::optional<QString> amount = amounts.chosen();
    if (!code || !amount || amount->isEmpty())
        return RequestFormOutcome::refuse(QLatin1String(VoucherKeys::MSG_COMPLETE_ALL_INFO));
    return topUp(operators, *code + QLatin1Char('#') + *amount + QLatin1Char('#') + number + QLatin1Char('#'));
}

RequestFormOutcome typedAmountStep(const ListChoice& operators, const QString& amount, const QString& number,
                                   const TopUpOperatorCode::TextLookup& uiText)
{
    const std::optional<QString> code = codeOf(operators, uiText);
    if (!code)
        return RequestFormOutcome::refuse(QLatin1String(VoucherKeys::MSG_COMPLETE_ALL_INFO));
    return topUp(operators, *code + QLatin1Char('#') + amount + QLatin1Char('#') + number);
}

QString amountsKey(int operatorIndex)
{
    switch (operatorIndex) {
    case 0:
        return QLatin1String(VoucherKeys::voucher_amounts_Irancell);
    case 1:
        return QLatin1String(VoucherKeys::voucher_amounts_mci);
    case 2:
        return QLatin1String(VoucherKeys::voucher_amounts_tarvin_rightel);
    case 3:
        return QLatin1String(VoucherKeys::voucher_amounts_talia);
    default:
        return QString();
    }
}

} // namespace DirectedTopUpForm
