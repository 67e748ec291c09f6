#pragma once

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

#include "model/ApplicationContext.h"
#include "model/LogInfo.h"
#include "ui/common/ListItemInfo.h"

class CommandRequestInfo;
class CommandResponseInfo;
class NavigateDelegate;
class TableView;
class TableViewCell;
struct EditionSettings;

// The rows of a logged request as the result screen and the log entry screen show them: the lines of
// the request and reply translators, the date and time rows, and the cells they are drawn in. Both
// screens build and draw their rows here, so the two never disagree.
namespace ResultRows
{

// The lines of both translators, request first. `complete` is false when the reply lacks a field its
// layout reads; `replyLines` then holds the lines read up to that field.
struct Lines {
    QList<ListItemInfo> requestLines;
    QList<ListItemInfo> replyLines;
    bool complete = true;
};
Lines translate(const ApplicationContext& app, const QString& language, const CommandRequestInfo& request,
                const CommandResponseInfo& reply);

// Whether a reply's date-time is a Persian date as the bank writes it (shown without conversion) in
// this edition: every edition but sorbel from major version 5 on.
bool repliesDatedInPersian(const EditionSettings& settings);

// Whether the client wrote the entry's date itself: no reply has come (result absent) or the request
// was cancelled on the device (result 1). Such a date is a Persian date already.
bool dateWrittenByClient(const LogInfoPtr& entry);
// The same from the entry's result.
bool dateWrittenByClient(const QByteArray& result);

// The date ("yyyy/MM/dd") and time ("HH:mm:ss") a log entry is shown with. A blank date-time gives
// the current Persian date and time; a date the client wrote (also the eight-digit date it gives a
// reply that brings none) is shown as it stands; a bank's
// date-time is converted as the edition reads it (`persianReplyDates`); a conversion that gives
// nothing gives the current date and time.
struct DateTime {
    QString date;
    QString time;
};
DateTime dateTimeOf(const QString& dateTime, bool writtenByClient, bool persianReplyDates, const Clock& clock);
// The date alone, by the same rule (a time that cannot be read does not matter here).
QString dateOf(const QString& dateTime, bool writtenByClient, bool persianReplyDates, const Clock& clock);

// The date and time rows, appended when the reply's date-time is not blank. The commands in
// `transactionCommands` take the transaction labels, the others "DATE" and "TIME".
void appendDateTimeRows(QList<ListItemInfo>& rows, const DateTime& when, quint8 command,
                        const QSet<quint8>& transactionCommands, const std::function<QString(const QString&)>& uiText);

// Which rows show nothing, one point high.
enum class Hidden { blankValue, blankTitle };

// How the rows are drawn.
struct Look {
    Hidden hidden = Hidden::blankValue;
    int fontSize = 2; // FontSize::normal
    bool persian = true;
    QColor labelColour;
    NavigateDelegate* router = nullptr; // the fonts; the labels' own when null
};

bool isSeparator(const ListItemInfo& row);
bool isHidden(const ListItemInfo& row, Hidden hidden);
// 1 point for a hidden row, else 120 with font size 3 and 42 otherwise. A separator keeps its
// height: it shows as a gap.
double heightOf(const ListItemInfo& row, const Look& look);
// The row's cell: label "title:" and value, mirrored for Persian; with font size 3 the value below.
TableViewCell* cellFor(TableView* table, const ListItemInfo& row, const Look& look);

} // namespace ResultRows
