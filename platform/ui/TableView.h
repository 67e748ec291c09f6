#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <optional>

#include "platform/ui/TableViewCell.h"

class TableView;

struct IndexPath {
    int section = 0;
    int row = 0;
    bool operator==(const IndexPath&) const = default;
};

// What a table shows. Screens implement it; the table does not own it.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource();
    virtual int numberOfSections(TableView* table); // default 1
    virtual int numberOfRows(TableView* table, int section) = 0;
    // A cell for the row: a reused one (TableView::dequeueReusableCell) or a new one; the table takes it.
    virtual TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) = 0;
};

// How a table's rows behave. All optional.
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate();
    // Row height in points (1 point = 1 pixel); the default is the table's rowHeight(). Down to 1 point;
    // 0 or less gives a row of no height.
    virtual double heightForRow(TableView* table, const IndexPath& indexPath);
    virtual void didSelectRow(TableView* table, const IndexPath& indexPath);
};

// A small table on a QScrollArea: sections of rows stacked top to bottom, each row as high as the
// delegate says, cells reused by identifier across reloads. Most lists here are short, so every row
// has a cell while it is loaded; a list that can grow long asks for cells only as its rows are shown.
class TableView : public QScrollArea
{
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* dataSource() const { return m_dataSource; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    TableViewDelegate* delegate() const { return m_delegate; }

    // Only the rows in view, and a view's height above and below, have cells; rows scrolled out hand
    // theirs back to the pools. For lists of any length (the request log). Rows then keep the
    // delegate's heights (rowsFitTheirCells does not apply). Off by default.
    void setMakesRowsAsShown(bool onlyShown);
    bool makesRowsAsShown() const { return m_onlyShown; }

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double points) { m_rowHeight = points; }

    // When on, a row is at least as high as the delegate says and higher where its cell needs more to
    // show its whole text at the table's width (TableViewCell::fittingHeight); the rows below move
    // down. Rows follow their cells when a text or font changes. Off by default.
    bool rowsFitTheirCells() const { return m_fitCells; }
    void setRowsFitTheirCells(bool fit);

    // Asks the data source again for every row. Cells in use go back to their pools first.
    void reloadData();
    // A cell from the pool of `identifier`, or null when none waits there.
    TableViewCell* dequeueReusableCell(const QString& identifier);

    int numberOfSections() const { return static_cast<int>(m_rowCounts.size()); }
    int numberOfRows(int section) const;
    // The cell showing a row, or null; and back.
    TableViewCell* cellForRow(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    // The row's rectangle in the content widget.
    QRect rectForRow(const IndexPath& indexPath) const;
    void scrollToRow(const IndexPath& indexPath);

    // Clear: the background under the table shows through.
    void setBackgroundColor(const QColor& color);

signals:
    void rowSelected(const IndexPath& indexPath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        IndexPath path;
        QRect rect;
        QPointer<TableViewCell> cell;
        int height = 0; // what the delegate said
    };
    void layoutRows();
    void cellClicked(TableViewCell* cell);
    // Asks the data source for the row's cell and places it.
    void makeCell(Row& row);
    void releaseCell(Row& row);
    // In the rows-as-shown mode: cells for the rows near the view, none for the others.
    void fillShownRows();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    double m_rowHeight = 44.0;
    bool m_fitCells = false;
    bool m_layingOut = false;
    bool m_onlyShown = false;
    // The rows [begin, end) that hold cells in the rows-as-shown mode.
    qsizetype m_shownBegin = 0;
    qsizetype m_shownEnd = 0;
    QWidget* m_content = nullptr;
    QList<int> m_rowCounts;
    QList<Row> m_rows;
    QHash<QString, QList<QPointer<TableViewCell>>> m_pools;
};
