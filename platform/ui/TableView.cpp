/*
 * Stacks rows of delegate-given heights on one content widget and fills them with cells that
 * circulate between rows and pools keyed by reuse identifier. reloadData() starts a cycle: it
 * releases the cells, measures every row, then has makeCell() ask the data source, either for the
 * whole list or, through fillShownRows(), for the rows near the view. layoutRows() settles
 * positions and the content's size, and runs again on a resize or when a fitted cell's content
 * changes. A click is traced back from cell to row path, then goes to the signal and the delegate.
 */
#include "platform/ui/TableView.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

TableViewDataSource::~TableViewDataSource() = default;

int TableViewDataSource::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    return 1;
}

TableViewDelegate::~TableViewDelegate() = default;

double TableViewDelegate::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(indexPath);
    return table->rowHeight();
}

void TableViewDelegate::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
}

TableView::TableView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("tableContent"));
    setWidget(m_content);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_onlyShown)
            fillShownRows();
    });
}

// Only stores the mode; no cell is made or released here. Call it before reloadData(), which
// builds the rows by it.
void TableView::setMakesRowsAsShown(bool onlyShown)
{
    m_onlyShown = onlyShown;
}

TableView::~TableView() = default;

int TableView::numberOfRows(int section) const
{
    return (section >= 0 && section < m_rowCounts.size()) ? m_rowCounts[section] : 0;
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier)
{
    auto it = m_pools.find(identifier);
    while (it != m_pools.end() && !it->isEmpty()) {
        // Pooled pointers turn null when their cell is deleted elsewhere, so the loop drops those
        // until a live one turns up. Showing it undoes the hide() of releaseCell(); otherwise
        // makeCell() would take the cell for one hidden on purpose.
        QPointer<TableViewCell> cell = it->takeLast();
        if (cell) {
            cell->setVisible(true);
            return cell;
        }
    }
    return nullptr;
}

void TableView::releaseCell(Row& row)
{
    if (!row.cell)
        return;
    row.cell->hide();
    // makeCell() connects anew on each use; a connection left here would make one click on a
    // reused cell select its row twice.
    disconnect(row.cell, &TableViewCell::clicked, this, nullptr);
    disconnect(row.cell, &TableViewCell::contentChanged, this, nullptr);
    m_pools[row.cell->reuseIdentifier()].append(row.cell);
    row.cell = nullptr;
}

void TableView::reloadData()
{
    // Cells in use go back to their pools.
    for (Row& row : m_rows)
        releaseCell(row);
    m_rows.clear();
    m_rowCounts.clear();
    m_shownBegin = m_shownEnd = 0;
    if (!m_dataSource) {
        layoutRows();
        return;
    }
    const int sections = std::max(0, m_dataSource->numberOfSections(this));
    int y = 0;
    for (int section = 0; section < sections; ++section) {
        const int rows = std::max(0, m_dataSource->numberOfRows(this, section));
        m_rowCounts.append(rows);
        for (int r = 0; r < rows; ++r) {
            const IndexPath path{section, r};
            // 44.4 points give 44 pixels, 0.3 gives 1, and 0 or a negative height gives 0.
            const double points = m_delegate ? m_delegate->heightForRow(this, path) : m_rowHeight;
            // 1 point = 1 pixel; a positive height never rounds down to nothing.
            const int height = points <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(points)));
            m_rows.append(Row{path, QRect(0, y, 0, height), nullptr, height});
            y += height;
        }
    }
    if (m_onlyShown) {
        // Laid out first: a shorter content can move the scroll position, from which
        // fillShownRows() picks its rows.
        layoutRows();
        fillShownRows();
        return;
    }
    for (Row& row : m_rows)
        makeCell(row);
    layoutRows();
}

void TableView::setRowsFitTheirCells(bool fit)
{
    if (m_fitCells == fit)
        return;
    m_fitCells = fit;
    layoutRows();
}

void TableView::makeCell(Row& row)
{
    TableViewCell* cell = m_dataSource ? m_dataSource->cellForRow(this, row.path) : nullptr;
    if (!cell)
        return;
    // The data source may have hidden the cell on purpose (a hidden row keeps its height).
    const bool explicitlyHidden = cell->testAttribute(Qt::WA_WState_ExplicitShowHide) && cell->isHidden();
    // The hidden check above has to come before this, because setParent() hides the widget.
    if (cell->parentWidget() != m_content)
        cell->setParent(m_content);
    // A data source may return a cell it kept itself instead of dequeuing it; left in a pool, that
    // cell could be handed to a second row.
    for (auto& pool : m_pools)
        pool.removeAll(QPointer<TableViewCell>(cell));
    cell->setVisible(!explicitlyHidden);
    connect(cell, &TableViewCell::clicked, this, [this, cell] { cellClicked(cell); });
    connect(cell, &TableViewCell::contentChanged, this, [this] {
        if (m_fitCells && !m_onlyShown)
            layoutRows();
    });
    row.cell = cell;
    row.rect.setWidth(viewport()->width());
    cell->setGeometry(row.rect);
}

void TableView::fillShownRows()
{
    // The band in view, widened by one view's height each way so a scroll finds its rows made.
    const int margin = std::max(1, viewport()->height());
    // With a 400 pixel view scrolled to 1000 the band runs from 600 to 1800; rows of 44 then give
    // [13, 41), as row 13 ends at 616 and row 41 starts at 1804.
    const int top = verticalScrollBar()->value() - margin;
    const int bottom = verticalScrollBar()->value() + viewport()->height() + margin;
    // Rows lie top to bottom: the first row reaching into the band, then every row starting in it.
    const auto first = std::partition_point(m_rows.begin(), m_rows.end(),
                                            [top](const Row& row) { return row.rect.y() + row.rect.height() <= top; });
    const auto last =
        std::partition_point(first, m_rows.end(), [bottom](const Row& row) { return row.rect.y() < bottom; });
    const qsizetype begin = first - m_rows.begin();
    const qsizetype end = last - m_rows.begin();
    // Rows leaving the band give up their cells before new ones are made, so the pools can serve
    // the rows coming in.
    for (qsizetype i = m_shownBegin; i < m_shownEnd && i < m_rows.size(); ++i) {
        if (i < begin || i >= end)
            releaseCell(m_rows[i]);
    }
    for (qsizetype i = begin; i < end; ++i) {
        if (!m_rows[i].cell)
            makeCell(m_rows[i]);
    }
    m_shownBegin = begin;
    m_shownEnd = end;
}

void TableView::layoutRows()
{
    // Setting a cell's geometry may make it ask for a new layout; that one comes after this.
    if (m_layingOut)
        return;
    m_layingOut = true;
    const int width = viewport()->width();
    int y = 0;
    for (Row& row : m_rows) {
        // Each pass starts from the delegate's height, so a grown row can shrink again: 44 asked
        // and 60 needed gives 60, then 44 once the text is short.
        int height = row.height;
        // A row of no height stays hidden; a cell hidden on purpose keeps the delegate's height.
        // Rows made as shown keep the delegate's heights: a row growing as it came into view would move
        // the rows below it under the user's finger.
        if (m_fitCells && !m_onlyShown && height > 0 && row.cell && !row.cell->isHidden())
            height = std::max(height, row.cell->fittingHeight(width));
        row.rect = QRect(0, y, width, height);
        if (row.cell)
            row.cell->setGeometry(row.rect);
        y += height;
    }
    // Comes after the rows are placed: a new size can move the scroll bar, whose valueChanged may
    // run fillShownRows() on these rectangles.
    m_content->resize(width, std::max(y, 0));
    m_layingOut = false;
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    layoutRows();
    if (m_onlyShown)
        fillShownRows();
}

TableViewCell* TableView::cellForRow(const IndexPath& indexPath) const
{
    for (const Row& row : m_rows) {
        if (row.path == indexPath)
            return row.cell;
    }
    return nullptr;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const
{
    for (const Row& row : m_rows) {
        if (row.cell && row.cell == cell)
            return row.path;
    }
    return std::nullopt;
}

QRect TableView::rectForRow(const IndexPath& indexPath) const
{
    for (const Row& row : m_rows) {
        if (row.path == indexPath)
            return row.rect;
    }
    return QRect();
}

void TableView::scrollToRow(const IndexPath& indexPath)
{
    // An unknown path gives a null rectangle and a row of no height an invalid one; both are
    // ignored. Half the height as margin round the centre brings in the whole row.
    const QRect r = rectForRow(indexPath);
    if (r.isValid())
        ensureVisible(r.center().x(), r.center().y(), 0, r.height() / 2);
}

void TableView::setBackgroundColor(const QColor& color)
{
    const bool clear = color.alpha() == 0;
    for (QWidget* w : {static_cast<QWidget*>(this), viewport(), m_content}) {
        w->setAutoFillBackground(!clear);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, color);
        w->setPalette(p);
    }
}

void TableView::cellClicked(TableViewCell* cell)
{
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path)
        return;
    // The path is a copy, so a slot may reload the table here before the delegate is told.
    emit rowSelected(*path);
    if (m_delegate)
        m_delegate->didSelectRow(this, *path);
}
