/*
 * Turns a request and its reply into label-and-value rows and draws them as table cells.
 * translate() makes the rows, dateTimeOf() and appendDateTimeRows() supply the date and time, and
 * heightOf() and cellFor() serve the table. Give those last two the same Look: both decide from it
 * whether a row is hidden and which of two layouts it takes, so differing looks would leave cells
 * that do not fit their rows.
 */
#include "ui/common/ResultRows.h"

#include <QLabel>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/CommandResponseTranslator.h"
#include "protocol/TranslatorContext.h"
#include "ui/common/NavigateDelegate.h"
#include "ui/common/UserSettings.h"
#include "util/DateHelper.h"

namespace ResultRows
{

namespace
{

constexpr int rowStyleDetailBelow = FontSize::large; // the font size whose rows show the value under the label

QList<ListItemInfo> rowsOf(const NameValueList& lines)
{
    QList<ListItemInfo> rows;
    for (const NameValueInfo& line : lines.valuesArray())
        rows.append(ListItemInfo(line.name(), line.value()));
    return rows;
}

// A reply without a date carries the date the client gave it: today's Persian date, eight digits
// and no time. The bank's own date-time always has its time, so such a date is never converted again.
bool isClientsReplyDate(const QString& dateTime)
{
    // "14020315" passes; "1402/3/5" also has eight characters but fails at the slash.
    if (dateTime.size() != 8)
        return false;
    for (const QChar c : dateTime) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

Lines translate(const ApplicationContext& app, const QString& language, const CommandRequestInfo& request,
                const CommandResponseInfo& reply)
{
    const TranslatorContext context = TranslatorContext::of(app, language);
    // One copy of the request serves both translators, the second through a plain pointer, so it
    // has to live until fetchMessage() returns.
    auto heldRequest = std::make_shared<const CommandRequestInfo>(request);
    NameValueList requestLines;
    CommandRequestTranslator(context, heldRequest).fetchMessages(requestLines);
    NameValueList replyLines;
    Lines lines;
    lines.complete = CommandResponseTranslator(context, std::make_shared<const CommandResponseInfo>(reply))
                         .fetchMessage(replyLines, heldRequest.get());
    lines.requestLines = rowsOf(requestLines);
    lines.replyLines = rowsOf(replyLines);
    return lines;
}

bool repliesDatedInPersian(const EditionSettings& settings)
{
    // Major version 4 gives false and 5 gives true, except for sorbel, which gives false at any
    // version.
    return !settings.is(Edition::sorbel) && HlvInfo::getVersionMajor(settings) >= 5;
}

bool dateWrittenByClient(const LogInfoPtr& entry)
{
    // A null entry counts as not written by the client, while an entry with an empty result counts
    // as written by it.
    return entry && dateWrittenByClient(entry->result());
}

bool dateWrittenByClient(const QByteArray& result)
{
    return result.isEmpty() || static_cast<quint8>(result.at(0)) == 1;
}

DateTime dateTimeOf(const QString& dateTime, bool writtenByClient, bool persianReplyDates, const Clock& clock)
{
    // Taken first as the fallback for a blank text and for one that yields no date or no time.
    const DateTime now{DateHelper::getCurrentShamsiDate(clock), DateHelper::getCurrentTime(clock)};
    if (dateTime.trimmed().isEmpty())
        return now;
    DateTime when;
    if (writtenByClient || persianReplyDates || isClientsReplyDate(dateTime)) {
        when = {DateHelper::getDateWithoutConvert(dateTime), DateHelper::getTimeWithoutConvert(dateTime)};
    } else {
        when = {DateHelper::getDate(dateTime), DateHelper::getTime(dateTime)};
    }
    // Both halves are replaced together, so a reply's date is never shown beside the clock's time.
    if (when.date.isEmpty() || when.time.isEmpty())
        return now;
    return when;
}

// Picks the conversion as dateTimeOf() does, but a missing time does not matter here: the text's
// own date is kept where dateTimeOf() would fall back to now.
QString dateOf(const QString& dateTime, bool writtenByClient, bool persianReplyDates, const Clock& clock)
{
    if (dateTime.trimmed().isEmpty())
        return DateHelper::getCurrentShamsiDate(clock);
    const QString date = (writtenByClient || persianReplyDates || isClientsReplyDate(dateTime))
                             ? DateHelper::getDateWithoutConvert(dateTime)
                             : DateHelper::getDate(dateTime);
    return date.isEmpty() ? DateHelper::getCurrentShamsiDate(clock) : date;
}

// Adds two rows, date before time; the command's membership in the set changes only their labels.
void appendDateTimeRows(QList<ListItemInfo>& rows, const DateTime& when, quint8 command,
                        const QSet<quint8>& transactionCommands, const std::function<QString(const QString&)>& uiText)
{
    const bool transaction = transactionCommands.contains(command);
    rows.append(ListItemInfo(uiText(transaction ? QStringLiteral("TITLE_DATE_TRANSACTION") : QStringLiteral("DATE")),
                             when.date));
    rows.append(ListItemInfo(uiText(transaction ? QStringLiteral("TITLE_TIME_TRANSACTION") : QStringLiteral("TIME")),
                             when.time));
}

bool isSeparator(const ListItemInfo& row)
{
    // Trimmed first, so " v " counts as well.
    return row.value().trimmed() == QLatin1String("v");
}

bool isHidden(const ListItemInfo& row, Hidden hidden)
{
    return (hidden == Hidden::blankValue ? row.value() : row.title()).trimmed().isEmpty();
}

double heightOf(const ListItemInfo& row, const Look& look)
{
    // Only hidden rows shrink. A separator keeps its full height while cellFor() hides its cell,
    // which leaves an empty gap between the rows.
    if (isHidden(row, look.hidden))
        return 1.0;
    return look.fontSize == rowStyleDetailBelow ? RowHeight::largeFontRow : RowHeight::nameValueRow;
}

TableViewCell* cellFor(TableView* table, const ListItemInfo& row, const Look& look)
{
    const bool below = look.fontSize == rowStyleDetailBelow;
    const TableViewCell::Style style = below ? TableViewCell::Style::Subtitle : TableViewCell::Style::Value1;
    // The style is fixed when a cell is created, so each style needs its own identifier; a shared
    // one could hand back a reused cell of the wrong layout.
    const QString identifier = below ? QStringLiteral("CellBelow") : QStringLiteral("Cell");
    TableViewCell* cell = table->dequeueReusableCell(identifier);
    if (!cell)
        cell = new TableViewCell(style, identifier);
    QLabel* main = cell->textLabel();
    QLabel* detail = cell->detailTextLabel();
    main->setWordWrap(true);
    detail->setWordWrap(true);
    detail->setAutoFillBackground(false);
    // A reused cell still carries its former row's texts, and the early return below would leave
    // them in place.
    main->setText(QString());
    detail->setText(QString());
    if (isHidden(row, look.hidden) || isSeparator(row)) {
        cell->setVisible(false);
        return cell;
    }
    // The cell may last have served a hidden row, so it has to be shown again.
    cell->setVisible(true);
    // A long value takes the room it needs, under its label when the two do not fit side by side.
    cell->setReadsRightToLeft(look.persian);
    // "Amount" becomes "Amount:", while a blank title gives no text rather than a lone colon.
    const QString label = row.title().trimmed().isEmpty() ? QString() : QStringLiteral("%1:").arg(row.title());
    const int cellType = static_cast<int>(style);
    const QFont labelFont =
        look.router ? look.router->retrieveFontForTableViewCell(cellType, true, true) : main->font();
    const QFont valueFont =
        look.router ? look.router->retrieveFontForTableViewCell(cellType, false, true) : main->font();
    const QString labelColour = QStringLiteral("color: %1;").arg(look.labelColour.name());
    // The editions' backgrounds are light: white values would not be read, so they take the bar's dark blue.
    const QString valueColour = QStringLiteral("color: #1c355e;");
    QLabel* labelView = main;
    QLabel* valueView = detail;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    // Side by side, the two views swap roles: the detail view takes the label and the main view
    // the value. With the value below, the main view holds the label in both languages.
    if (look.persian) {
        // Read from the right: the label stands at the right edge, its value to its left.
        labelView = below ? main : detail;
        valueView = below ? detail : main;
        if (!below)
            alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    }
    // Text, font, colour and alignment are set on every call, since a reused cell may have had the
    // roles the other way round.
    labelView->setText(label);
    labelView->setFont(labelFont);
    labelView->setStyleSheet(labelColour);
    valueView->setText(row.value());
    valueView->setFont(valueFont);
    valueView->setStyleSheet(valueColour);
    main->setAlignment(alignment);
    detail->setAlignment(alignment);
    return cell;
}

} // namespace ResultRows
