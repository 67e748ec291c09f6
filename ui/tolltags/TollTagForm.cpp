#include "ui/tolltags/TollTagForm.h"

#include "protocol/CommandCode.h"
#include "ui/tolltags/TollTagAmountRule.h"
#include "ui/tolltags/TollTagKeys.h"

namespace TollTagForm
{

namespace
{

RequestFormOutcome refusedAmount(const TollTagAmountRule::Result& amount)
{
    return RequestFormOutcome::refuse(amount.alertKey);
}

RequestFormOutcome charge(qint64 amount, const QString& serial)
{
    RequestFormOutcome outcome =
        RequestFormOutcome::handOver(QString::number(amount) + QLatin1Char('#') + serial + QLatin1Char('#'));
    outcome.command = CommandCode::evoucherrfid;
    outcome.informations = QString();
    return outcome;
}

} // namespace

std::optional<QString> thirteenCharacterSerial(const QString& typed)
{
    const QString serial = typed.trimmed();
    if (serial.size() != serialLength)
        return std::nullopt;
    return serial;
}

bool isBalance(const ListChoice& services, const TopUpOperatorCode::TextLookup& uiText)
{
    const std::optional<QString> chosen = services.chosen();
    return chosen && uiText && *chosen == uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BALANCE));
}

RequestFormOutcome chargeOrBalance(const ListChoice& services, const ListChoice& amounts,
                                   const QString& otherAmountText, const QString& serial,
                                   const TopUpOperatorCode::TextLookup& uiText)
{
    const std::optional<QString> service = services.chosen();
    const bool balance = isBalance(services, uiText);
    const bool isCharge =
        service && uiText && *service == uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_EVOUCHER));
    if (!balance && !isCharge)
        return RequestFormOutcome::refuse(QLatin1String(TollTagKeys::MSG_COMPLETE_ALL_INFO));
    qint64 amount = 0;
    if (isCharge) {
        const TollTagAmountRule::Result rule = TollTagAmountRule::amount(amounts, otherAmountText);
        if (rule.refused())
            return refusedAmount(rule);
        amount = rule.amount;
    }
    const std::optional<QString> tag = thirteenCharacterSerial(serial);
    if (!tag)
        return RequestFormOutcome::refuse(QLatin1String(TollTagKeys::RFID_Error_13digits),
                                          QStringLiteral("serialTextField"));
    if (isCharge)
        return charge(amount, *tag);
    RequestFormOutcome outcome = RequestFormOutcome::handOver(*tag + QLatin1Char('#'));
    outcome.command = CommandCode::evoucherrfidbalance;
    outcome.informations = QString();
    return outcome;
}

RequestFormOutcome serialEntry(const QString& serial, bool alreadyStored)
{
    if (alreadyStored)
        return RequestFormOutcome::nothing();
    RequestFormOutcome outcome = RequestFormOutcome::handOver(serial);
    outcome.etcSerial = serial;
    outcome.type = RequestType::cardMode;
    outcome.nextScreen = QStringLiteral("EvoucherRFIDServiceListViewController");
    return outcome;
}

bool hasRfidService(const QString& services)
{
    if (services.isEmpty())
        return false;
    for (const QString& part : services.split(QLatin1Char(';'))) {
        if (part.size() >= 2 && part.startsWith(QLatin1String("RF")))
            return true;
    }
    return false;
}

RequestFormOutcome cardCharge(const ListChoice& amounts, const QString& otherAmountText, const ListChoice& cards,
                              const QString& etcSerial)
{
    const TollTagAmountRule::Result rule = TollTagAmountRule::amount(amounts, otherAmountText);
    if (rule.refused())
        return refusedAmount(rule);
    const std::optional<QString> card = cards.chosen();
    if (!card)
        return RequestFormOutcome::refuse(QLatin1String(TollTagKeys::MSG_COMPLETE_ALL_INFO));
    RequestFormOutcome outcome = charge(rule.amount, etcSerial);
    outcome.cardNumber = *card;
    outcome.type = RequestType::cardMode;
    return outcome;
}

bool isOtherSerial(const ListChoice& serials)
{
    return serials.chosen() && serials.index == serials.entries.size() - 1;
}

RequestFormOutcome serialCharge(const ListChoice& amounts, const QString& otherAmountText, const ListChoice& serials,
                                const QString& typedSerial)
{
    const TollTagAmountRule::Result rule = TollTagAmountRule::amount(amounts, otherAmountText);
    if (rule.refused())
        return refusedAmount(rule);
    const std::optional<QString> chosen = serials.chosen();
    if (!chosen)
        return RequestFormOutcome::refuse(QLatin1String(TollTagKeys::MSG_COMPLETE_ALL_INFO));
    QString serial = *chosen;
    if (isOtherSerial(serials)) {
        const std::optional<QString> typed = thirteenCharacterSerial(typedSerial);
        if (!typed)
            return RequestFormOutcome::refuse(QLatin1String(TollTagKeys::RFID_Error_13digits),
                                              QStringLiteral("serialTextField"));
        serial = *typed;
    }
    return charge(rule.amount, serial);
}

} // namespace TollTagForm
