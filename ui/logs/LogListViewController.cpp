/*
 * Lists the stored log entries newest first and lets the user open or delete them. reloadData()
 * fills m_rows through loadRows(), and the table callbacks and menu actions address entries by
 * their position in it, so rows and table have to be refreshed together. A LogRowPresenter turns a
 * row into text and icon, while LogBC supplies whole entries and the context they are removed
 * from. Subclasses vary the list through loadRows() and listKind().
 */
#include "ui/logs/LogListViewController.h"

#include <QDebug>
#include <QLabel>

#include <algorithm>

#include "protocol/LogBC.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/logs/LogKeys.h"

LogListViewController::LogListViewController(const ApplicationContext& app, QObject* parent)
    : ListScreenBase(app, parent)
{
}

// Defined here, where LogBC is a complete type: the header only declares it, and the unique_ptr's
// deleter needs the full class.
LogListViewController::~LogListViewController() = default;

LogBC& LogListViewController::logBC()
{
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(app());
    return *m_logBC;
}

LogRowPresenter& LogListViewController::presenter()
{
    const QString current = language();
    // A presenter is bound to one language, so a change of language builds a new one. Building it
    // on first use, not in the constructor, also lets a subclass's listKind() take effect.
    if (!m_presenter || m_presenterLanguage != current) {
        m_presenter = std::make_unique<LogRowPresenter>(app(), current, listKind());
        m_presenterLanguage = current;
    }
    return *m_presenter;
}

QString LogListViewController::titleKey() const
{
    return QLatin1String(LogKeys::TITLE_LOG_LIST);
}

void LogListViewController::viewDidLoad()
{
    ListScreenBase::viewDidLoad();
    tableView()->setMakesRowsAsShown(true);
}

void LogListViewController::viewWillAppear(bool animated)
{
    ListScreenBase::viewWillAppear(animated);
    reloadData();
}

QList<LogRow> LogListViewController::loadRows()
{
    return logBC().logRows();
}

QList<LogInfoPtr> LogListViewController::logInfoList()
{
    return logBC().logInfosOf(m_rows);
}

void LogListViewController::reloadData()
{
    m_rows = loadRows();
    std::reverse(m_rows.begin(), m_rows.end());
    // The qualified call reaches the base class; an unqualified one would land in the override
    // below, which just returns the stored m_rowHeight.
    m_rowHeight = ListScreenBase::heightForRow(tableView(), IndexPath{});
    if (tableView())
        tableView()->reloadData();
}

QList<LogInfoPtr> LogListViewController::reverseArray(const QList<LogInfoPtr>& entries)
{
    return QList<LogInfoPtr>(entries.crbegin(), entries.crend());
}

QString LogListViewController::shownText(const QString& rowText)
{
    // The blanks around the line break mean nothing on screen, and Qt draws a right-aligned Persian
    // line with a trailing blank one blank too far right, cutting its first letter.
    QStringList lines = rowText.split(QLatin1Char('\n'));
    // The presenter's "Name \n 1399/05/01" becomes "Name\n1399/05/01".
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char('\n'));
}

int LogListViewController::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    return static_cast<int>(m_rows.size());
}

TableViewCell* LogListViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = QStringLiteral("Cell");
    auto* cell = qobject_cast<HalvoraTableViewCell*>(table->dequeueReusableCell(identifier));
    if (!cell)
        cell = new HalvoraTableViewCell(TableViewCell::Style::Subtitle, identifier, language(), indexPath.section);
    // A reused cell still carries its earlier row's language and index. The menu actions get their
    // index from the cell, so a stale one would delete another entry.
    cell->setLanguage(language());
    cell->setIndex(indexPath.section);
    cell->setDelegate(this);
    // value() gives a default row for a position outside the list, where at() would require a
    // valid one.
    const LogRow entry = m_rows.value(indexPath.section);
    QLabel* label = cell->textLabel();
    label->setText(shownText(presenter().text(entry)));
    label->setWordWrap(true);
    if (navigateDelegate())
        label->setFont(navigateDelegate()->retrieveFontForTableViewCell(3, true, false));
    cell->setImage(ScreenLook::image(presenter().icon(entry)));
    cell->setAccessory(TableViewCell::Accessory::DisclosureIndicator);
    return cell;
}

double LogListViewController::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
    return m_rowHeight;
}

void LogListViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    const LogRow entry = m_rows.value(indexPath.section);
    if (entry.isNull() || !navigateDelegate())
        return;
    navigateDelegate()->navigateToViewController(
        QStringLiteral("LogViewController"), false, false,
        {{QLatin1String(NavigateParamKey::logid), QString::number(entry.logInfoId())}});
}

QString LogListViewController::firstMenuTitle()
{
    return uiText(QLatin1String(LogKeys::TITLE_DELETE));
}

QString LogListViewController::secondMenuTitle()
{
    return uiText(QLatin1String(LogKeys::TITLE_DELETE_ALL));
}

void LogListViewController::tableViewCellDidSelectFirstMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                                   QObject* menuController)
{
    Q_UNUSED(cell);
    Q_UNUSED(menuController);
    // Nothing is deleted when no whole entry is found for the row. The list is read again either
    // way, so positions match the store once more.
    if (const LogInfoPtr entry = logBC().logInfoOf(m_rows.value(index)))
        deleteLogInfo(entry);
    reloadData();
}

void LogListViewController::tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                                    QObject* menuController)
{
    Q_UNUSED(cell);
    Q_UNUSED(index);
    Q_UNUSED(menuController);
    deleteAll();
}

bool LogListViewController::deleteLogInfo(const LogInfoPtr& entry)
{
    // The entry must not be null. Refreshing the list is left to the caller.
    logBC().managedObjectContext()->remove(entry);
    if (logBC().saveCurrentContext())
        return true;
    qWarning().noquote() << "error is"
                         << "the deletion could not be saved"
                         << "deleteLogInfo";
    return false;
}

void LogListViewController::deleteAll()
{
    // The entries come from m_rows, so one logged since the last reload is not removed. A single
    // save after the loop covers them all.
    for (const LogInfoPtr& entry : logInfoList())
        logBC().managedObjectContext()->remove(entry);
    if (!logBC().saveCurrentContext()) {
        // The entries are still in the file: the list stays and shows what it holds.
        qWarning().noquote() << "error is"
                             << "the deletion could not be saved"
                             << "deleteAll";
        reloadData();
        return;
    }
    // Emptied once the save has succeeded, since the rows name entries that are gone from the
    // store.
    m_rows.clear();
    if (navigateDelegate())
        navigateDelegate()->popCurrentViewController();
}
