#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "ui/menus/ServiceActionTable.h"

// The two small menus behind the tarvin item "transaction reports": the reports the card's or
// account's services allow (only LT brings the four transaction reports; SU subsidies, EM the
// statement by e-mail), and the dispatch of their items. LB, LE and LR bring nothing here.
namespace TarvinTransactionsMenu
{

// Title key and icon of each item, in order; an empty services text gives an empty menu.
QList<QPair<QString, QString>> cardItems(const QString& services);
QList<QPair<QString, QString>> accountItems(const QString& services);

// The dispatch rows in order; subsidies only on the account screen.
QList<ServiceActionTable::Row> rows(bool accountScreen);

} // namespace TarvinTransactionsMenu
