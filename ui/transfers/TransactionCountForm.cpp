/*
 * Turns a list index into a count and writes the count choice into the request, ready for the PIN
 * step. It keeps no state: the caller holds the current count and the received parameters.
 */
#include "ui/transfers/TransactionCountForm.h"

#include "protocol/CommandRequestInfo.h"
#include "ui/transfers/TransferKeys.h"

namespace
{

constexpr quint8 lastTransactionsCommand = 104;

} // namespace

QString TransactionCountForm::countForIndex(int index, const QString& current)
{
    switch (index) {
    case 0:
        return QStringLiteral("3");
    case 1:
        return QStringLiteral("5");
    case 2:
        return QStringLiteral("10");
    default:
        return current;
    }
}

FormOutcome TransactionCountForm::submit(const QString& count, const QString& receivedParameters,
                                         CommandRequestInfo& request)
{
    if (count.isEmpty())
        return FormOutcome::showing(FormOutcome::inputError(TransferKeys::MSG_COMPLETE_ALL_INFO, -1));
    // Count "5" with received parameters "a#b" gives "5#a#b".
    request.setParameters(count + QLatin1Char('#') + receivedParameters);
    request.setCommand(lastTransactionsCommand);
    return FormOutcome::handingOver(QStringLiteral("PasswordViewController"));
}
