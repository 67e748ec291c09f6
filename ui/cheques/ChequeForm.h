#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "edition/Edition.h"
#include "ui/common/ListChoice.h"
#include "ui/common/RequestFormOutcome.h"

// The cheque operations of an account: which the cheque menu offers, and what the cheque-serial form
// (status 92, block 94, amount confirmation 96) and the cheque-book form (95) hand to the PIN step.
namespace ChequeForm
{

// One row of the cheque menu: its title key and icon.
struct MenuRow {
    QString titleKey;
    QString icon;
};
// sorbel: the status alone; tarvin and welkarin: the operations whose codes (CC, CR, CP, CB, CS, the
// first two characters of each ";"-part of the services) the account has, in that fixed order and
// each once; kestrin: none.
QList<MenuRow> menuRows(Edition edition, const QString& services);

// The serial form's title key for the command ("" for any other command).
QString serialTitleKey(quint8 command);
// Whether the serial form shows the series (not in sorbel) and the amount (only for 96).
bool showsSeries(Edition edition);
bool showsAmount(quint8 command);

// Serial form: serial "#" series, and for 96 "#" and the amount in decimal without grouping.
// Refused with "MSG_COMPLETE_ALL_INFO": a blank serial; outside sorbel also a blank series or, for
// 96, an amount of 0.
RequestFormOutcome serialStep(Edition edition, quint8 command, const QString& serial, const QString& series,
                              const QString& amountText);
// Cheque-book form: branch code "#" book size, the size fixed by the chosen index (1 "25", 2 "50",
// any other "10"). Refused with "MSG_COMPLETE_ALL_INFO": a blank branch code or an empty size list.
RequestFormOutcome bookStep(const QString& branchCode, const ListChoice& bookSizes);

} // namespace ChequeForm
