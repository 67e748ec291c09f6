#include "ui/cheques/ChequeForm.h"

#include <QSet>

#include "protocol/CommandCode.h"
#include "ui/cheques/ChequeKeys.h"
#include "ui/common/WholeAmount.h"

namespace ChequeForm
{

namespace
{

struct Operation {
    const char* code;
    const char* titleKey;
    const char* icon;
};
// The menu's fixed order.
constexpr Operation operations[] = {
    {"CC", ChequeKeys::TITLE_CHEQUE_CONFRIM_AMOUNT, "mchequeconfirm.png"},
    {"CR", ChequeKeys::TITLE_CHEQUE_ISSUE_REUQEST, "mchequerequest.png"},
    {"CP", ChequeKeys::TITLE_CHEQUE_ISSUE_REPORT, "mlast3trans.png"},
    {"CB", ChequeKeys::TITLE_CHEQUE_BLOCK, "mblock.png"},
    {"CS", ChequeKeys::TITLE_CHEQUE_STATUS, "mstatus.png"},
};

RequestFormOutcome incomplete()
{
    return RequestFormOutcome::refuse(QLatin1String(ChequeKeys::MSG_COMPLETE_ALL_INFO));
}

} // namespace

QList<MenuRow> menuRows(Edition edition, const QString& services)
{
    QList<MenuRow> rows;
    if (edition == Edition::kestrin)
        return rows;
    if (edition == Edition::sorbel) {
        const Operation& status = operations[4];
        rows.append({QLatin1String(status.titleKey), QLatin1String(status.icon)});
        return rows;
    }
    if (services.isEmpty())
        return rows;
    QSet<QString> codes;
    for (const QString& part : services.split(QLatin1Char(';'))) {
        if (part.size() >= 2)
            codes.insert(part.left(2));
    }
    for (const Operation& operation : operations) {
        if (codes.contains(QLatin1String(operation.code)))
            rows.append({QLatin1String(operation.titleKey), QLatin1String(operation.icon)});
    }
    return rows;
}

QString serialTitleKey(quint8 command)
{
    switch (command) {
    case CommandCode::cmdchequestatus:
        return QLatin1String(ChequeKeys::TITLE_CHEQUE_STATUS);
    case CommandCode::cmdchequeblock:
        return QLatin1String(ChequeKeys::TITLE_CHEQUE_BLOCK);
    case CommandCode::cmdchequeconfirmamount:
        return QLatin1String(ChequeKeys::TITLE_CHEQUE_CONFRIM_AMOUNT);
    default:
        return QString();
    }
}

bool showsSeries(Edition edition)
{
    return edition != Edition::sorbel;
}

bool showsAmount(quint8 command)
{
    return command == CommandCode::cmdchequeconfirmamount;
}

RequestFormOutcome serialStep(Edition edition, quint8 command, const QString& serial, const QString& series,
                              const QString& amountText)
{
    const qint64 amount = WholeAmount::read(amountText);
    if (serial.trimmed().isEmpty())
        return incomplete();
    if (edition != Edition::sorbel && (series.trimmed().isEmpty() || (showsAmount(command) && amount == 0)))
        return incomplete();
    QString parameters = serial + QLatin1Char('#') + series;
    if (showsAmount(command))
        parameters += QLatin1Char('#') + QString::number(amount);
    return RequestFormOutcome::handOver(parameters);
}

RequestFormOutcome bookStep(const QString& branchCode, const ListChoice& bookSizes)
{
    if (branchCode.trimmed().isEmpty() || !bookSizes.chosen())
        return incomplete();
    const QString size = bookSizes.index == 2   ? QStringLiteral("50")
                         : bookSizes.index == 1 ? QStringLiteral("25")
                                                : QStringLiteral("10");
    return RequestFormOutcome::handOver(branchCode + QLatin1Char('#') + size);
}

} // namespace ChequeForm
