#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/FontHelper.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "tests/support/EventLoop.h"
#include "tests/support/RecordingAnimator.h"

namespace
{
// A list screen in miniature: one section per row, heights and identifiers from tables.
class Rows : public TableViewDataSource, public TableViewDelegate
{
public:
    // The table's length is the length of `heights`, so a test adds or drops rows by assigning
    // that list and reloading.
    int numberOfSections(TableView*) override { return static_cast<int>(heights.size()); }
    int numberOfRows(TableView*, int) override { return 1; }
    TableViewCell* cellForRow(TableView* table, const IndexPath& path) override
    {
        // Section 0 has an identifier of its own, so there are two pools and a mix-up between them
        // would show.
        const QString identifier = path.section == 0 ? QStringLiteral("AddingCell") : QStringLiteral("Cell");
        TableViewCell* cell = table->dequeueReusableCell(identifier);
        // Null means that no spare cell with this identifier is waiting. Only then is a cell made
        // and counted, so `made` stands still as long as reuse works.
        if (!cell) {
            // The new cell has no parent and Rows keeps no pointer to it, so nothing here deletes
            // it.
            cell = new TableViewCell(TableViewCell::Style::Subtitle, identifier);
            ++made;
        }
        // Set for new and reused cells alike; otherwise a reused cell would still show the text of
        // the row it served before.
        cell->textLabel()->setText(QStringLiteral("row %1").arg(path.section));
        // This only hides. Nothing here shows a cell again, so a test that takes a section out of
        // `hidden` can't rely on this method to bring it back.
        if (hidden.contains(path.section))
            cell->setHidden(true);
        return cell;
    }
    // Indexes without a range check: `heights` must have an entry for the section asked about.
    double heightForRow(TableView*, const IndexPath& path) override { return heights[path.section]; }
    void didSelectRow(TableView*, const IndexPath& path) override { selected.append(path); }

    QList<double> heights;
    // Sections whose cells are handed over hidden; read when a cell is asked for, so a change
    // needs a reload.
    QList<int> hidden;
    QList<IndexPath> selected;
    int made = 0;
};

// A 320x400 table that is already loaded and shown when the constructor returns. Changes made to
// `rows` afterwards need another reloadData().
struct Table {
    explicit Table(QList<double> heights)
    {
        // The heights must be in place before the reload below, which asks for the number of
        // sections.
        rows.heights = std::move(heights);
        table.resize(320, 400);
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.reloadData();
        // isVisible() is true only for widgets whose ancestors are shown, so the tests of hidden
        // and visible rows depend on this.
        table.show();
    }
    // Declared before `table` and so destroyed after it: the table never outlives its data source
    // and delegate.
    Rows rows;
    TableView table;
};

TEST(TableViewRows, HeightsDownToOnePoint)
{
    // Spacer rows of 1 point between full rows, as the result and confirm tables use.
    Table t({42, 1, 1, 120, 0.4, 0});
    // Pairs of top edge and height. A height of 0.4 still takes a whole pixel while 0 takes none,
    // so the last two rows start at 44 + 120 = 164 and 164 + 1 = 165, and 165 is also the height
    // of the content.
    const QList<std::pair<int, int>> expected = {{0, 42}, {42, 1}, {43, 1}, {44, 120}, {164, 1}, {165, 0}};
    for (int section = 0; section < expected.size(); ++section) {
        const QRect r = t.table.rectForRow({section, 0});
        EXPECT_EQ(r.y(), expected[section].first) << "section " << section;
        EXPECT_EQ(r.height(), expected[section].second) << "section " << section;
        EXPECT_EQ(t.table.cellForRow({section, 0})->height(), expected[section].second);
    }
    EXPECT_EQ(t.table.widget()->height(), 165);
}

TEST(TableViewRows, AHiddenRowKeepsItsHeight)
{
    // The constructor has already loaded the rows with nothing hidden, hence the second reload
    // once `hidden` is set.
    Table t({42, 42, 42});
    t.rows.hidden = {1};
    t.table.reloadData();
    EXPECT_FALSE(t.table.cellForRow({1, 0})->isVisible());
    EXPECT_TRUE(t.table.cellForRow({2, 0})->isVisible());
    // 42 + 42: the hidden row still takes up its space.
    EXPECT_EQ(t.table.rectForRow({2, 0}).y(), 84);
}

TEST(TableViewRows, RowsThatFitTheirCellsGrowForAWrappedTitleAndPushTheRestDown)
{
    // A list at the largest font: 120 points a row; one title wraps to more lines than that holds.
    const QString longTitle = QStringLiteral(
        "A merchant with a name long enough to wrap over many lines of this narrow table at a large font size");
    // The first case shows that fitting alone doesn't stretch a row whose title has room, the last
    // that a large font alone doesn't either. Only both together make the row grow.
    struct Case {
        const char* name;
        int pointSize;
        bool fit;
        bool grows;
    };
    const Case cases[] = {
        {"fitting, small font", 12, true, false},
        {"fitting, large font", 30, true, true},
        {"fixed rows", 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t({120, 120, 120});
        // Switched on after the table has loaded, so the setting has to work on rows that already
        // exist.
        t.table.setRowsFitTheirCells(c.fit);
        TableViewCell* cell = t.table.cellForRow({1, 0});
        cell->textLabel()->setWordWrap(true);
        cell->textLabel()->setFont(FontHelper::systemFont(c.pointSize));
        cell->textLabel()->setText(longTitle);
        cell->detailTextLabel()->setText(QString());
        QCoreApplication::sendPostedEvents(); // the label's request for a new layout reaches the table
        const QRect row = t.table.rectForRow({1, 0});
        if (c.grows) {
            EXPECT_GT(row.height(), 120);
        } else {
            EXPECT_EQ(row.height(), 120);
        }
        // QRect::bottom() is the last row of pixels inside the rectangle, top + height - 1, so the
        // next row starts one further down.
        EXPECT_EQ(t.table.rectForRow({2, 0}).y(), row.bottom() + 1);
        // 240 is the two untouched rows of 120, so all the growth of the middle row must show in
        // the content height.
        EXPECT_EQ(t.table.widget()->height(), 240 + row.height());
        if (c.fit) {
            QLabel* title = cell->textLabel();
            // heightForWidth() gives the height the wrapped text needs at the label's present
            // width; a smaller label would cut off its last lines.
            EXPECT_GE(title->height(), title->heightForWidth(title->width())) << "no line cut";
            EXPECT_GE(cell->height(), title->geometry().bottom() + 1);
        }
    }
}

TEST(TableViewReuse, CellsComeBackByTheirIdentifierOnly)
{
    Table t({44, 44, 44});
    EXPECT_EQ(t.rows.made, 3);
    // A QPointer turns null when its object is deleted, so the comparison after the reload can't
    // pass by a new cell landing at the old address.
    const QPointer<TableViewCell> addRow = t.table.cellForRow({0, 0});
    t.table.reloadData();
    EXPECT_EQ(t.rows.made, 3);                     // every cell reused
    EXPECT_EQ(t.table.cellForRow({0, 0}), addRow); // the add row only ever gets an add-row cell
    EXPECT_EQ(t.table.cellForRow({0, 0})->reuseIdentifier(), "AddingCell");
    EXPECT_EQ(t.table.cellForRow({2, 0})->reuseIdentifier(), "Cell");

    // Fewer rows: the spare cell waits in its pool, hidden, and serves when rows come back.
    t.rows.heights = {44, 44};
    t.table.reloadData();
    t.rows.heights = {44, 44, 44, 44};
    t.table.reloadData();
    // Three cells exist by now, one "AddingCell" and two "Cell". Four rows need one and three, so
    // exactly one more is made.
    EXPECT_EQ(t.rows.made, 4);
    EXPECT_EQ(t.table.cellForRow({3, 0})->textLabel()->text(), "row 3");
}

TEST(TableViewRowsAsShown, ALongListMakesCellsOnlyNearTheView)
{
    // 10,000 rows of 44 points in a 400-point view: about three views' worth of cells, made again
    // from the pools as the rows scroll by, and every row where it would be in a full table.
    Rows rows;
    rows.heights = QList<double>(10000, 44.0);
    // One row of a different height means that positions can't come from multiplying by 44. Row
    // 5000 has 5000 rows above it, 4999 of 44 points and this one, which puts it at 4999 * 44 + 1
    // = 219957.
    rows.heights[1] = 1.0;
    TableView table;
    // Set before the first load. The Table helper is of no use here, since its constructor reloads
    // before a test could set this.
    table.setMakesRowsAsShown(true);
    table.resize(320, 400);
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.show();
    table.reloadData();
    EXPECT_EQ(table.widget()->height(), 9999 * 44 + 1);
    // The view holds about nine rows of 44 points and three views about 27, so 30 leaves a little
    // room.
    EXPECT_LE(rows.made, 30);
    ASSERT_NE(table.cellForRow({0, 0}), nullptr);
    EXPECT_EQ(table.cellForRow({2, 0})->textLabel()->text(), "row 2");
    // Null means that the row has no cell at the moment, not that it doesn't exist; its rectangle
    // is known all the same.
    EXPECT_EQ(table.cellForRow({5000, 0}), nullptr);
    EXPECT_EQ(table.rectForRow({5000, 0}).y(), 4999 * 44 + 1);

    // In the middle of the list the band reaches a view above and below: its cells, once made, serve
    // every later scroll.
    table.scrollToRow({5000, 0});
    const int madeInTheMiddle = rows.made;
    EXPECT_LE(madeInTheMiddle, 40);
    // The jumps are far longer than the band of cells, so no row keeps its cell from one stop to
    // the next. The tour ends at 2500, which is why row 9999 has no cell afterwards.
    for (const int section : {9999, 0, 5000, 2500}) {
        SCOPED_TRACE(section);
        table.scrollToRow({section, 0});
        TableViewCell* cell = table.cellForRow({section, 0});
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("row %1").arg(section));
        EXPECT_EQ(cell->geometry(), table.rectForRow({section, 0}));
    }
    EXPECT_LE(rows.made, madeInTheMiddle + 2) << "cells of rows scrolled out serve the rows scrolled in";
    EXPECT_EQ(table.cellForRow({9999, 0}), nullptr);

    // A tap on a row made after a scroll reports that row.
    table.scrollToRow({7000, 0});
    // The scroll must come first: without it the row has no cell to click.
    QTest::mouseClick(table.cellForRow({7000, 0}), Qt::LeftButton);
    ASSERT_EQ(rows.selected.size(), 1);
    EXPECT_EQ(rows.selected.first(), (IndexPath{7000, 0}));

    // Fewer rows than fill the view: all of them.
    rows.heights = {44, 44, 44};
    table.reloadData();
    for (int section = 0; section < 3; ++section)
        EXPECT_NE(table.cellForRow({section, 0}), nullptr);
}

TEST(TableViewSelection, AClickReportsItsRow)
{
    Table t({44, 44, 44});
    // A click is reported twice over, to the delegate and as a signal, once each.
    QSignalSpy spy(&t.table, &TableView::rowSelected);
    QTest::mouseClick(t.table.cellForRow({2, 0}), Qt::LeftButton);
    ASSERT_EQ(t.rows.selected.size(), 1);
    EXPECT_EQ(t.rows.selected.first(), (IndexPath{2, 0}));
    EXPECT_EQ(spy.count(), 1);
}

TEST(TableViewCellParts, ASubtitleRowShowsEveryLineOfItsTitle)
{
    // The result screen's row at the largest font size: 120 points high, the title wrapping.
    const struct {
        const char* title;
        bool wraps;
    } cases[] = {{"Balance", false},
                 {"The available balance of the account after the last transfer of this month", true}};
    for (const auto& c : cases) {
        // Stands alone, so no table adjusts its height: it stays at 120 however much the title
        // needs.
        TableViewCell cell(TableViewCell::Style::Subtitle, "CellBelow");
        cell.resize(320, 120);
        cell.show();
        QLabel* title = cell.textLabel();
        title->setWordWrap(true);
        title->setFont(FontHelper::systemFont(21));
        title->setText(QString::fromUtf8(c.title));
        cell.detailTextLabel()->setText("1,000");
        QCoreApplication::sendPostedEvents(); // the label's request for a new layout
        const int needed = title->heightForWidth(title->width());
        EXPECT_GE(title->height(), needed) << c.title;
        // The detail label starts exactly where the title ends, with neither a gap nor an overlap,
        // whichever height the title took.
        EXPECT_EQ(cell.detailTextLabel()->y(), title->y() + title->height()) << c.title;
        if (c.wraps)
            EXPECT_GT(title->height(), 72) << "more than the three fifths of the row";
        else
            EXPECT_EQ(title->height(), 72);
    }
}

TEST(TableViewCellParts, LabelsArePlainAndMirroringMovesTheImageRight)
{
    TableViewCell cell(TableViewCell::Style::Default, "Cell");
    cell.resize(320, 80);
    QPixmap icon(30, 30);
    icon.fill(Qt::red);
    cell.setImage(icon);
    cell.setAccessory(TableViewCell::Accessory::DisclosureIndicator);
    EXPECT_EQ(cell.textLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(cell.detailTextLabel(), nullptr);
    // 160 is the middle of the 320-point cell, so this and the check after mirroring tell the
    // image's side.
    EXPECT_LT(cell.imageView()->x(), 160);
    // Left means left, also for Persian text in a left-to-right cell.
    EXPECT_EQ(cell.textLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);

    // The same cell is mirrored after it has been laid out, so the change must move parts that are
    // already in place.
    cell.setMirrored(true);
    EXPECT_GT(cell.imageView()->x(), 160);
    EXPECT_LT(cell.textLabel()->x() + cell.textLabel()->width(), cell.imageView()->x());
    EXPECT_TRUE(cell.textLabel()->alignment().testFlag(Qt::AlignRight));
    // Without AlignAbsolute, Qt swaps left and right for right-to-left text.
    EXPECT_TRUE(cell.textLabel()->alignment().testFlag(Qt::AlignAbsolute));
}

// A cell that offers a menu as a list screen's record rows do.
class MenuCell : public TableViewCell
{
public:
    MenuCell() : TableViewCell(Style::Subtitle, "Cell") {}
    // The list is built from the two flags on every call, so they must be set before the menu
    // opens. The actions hold a pointer to the cell, which must therefore still exist when one of
    // them runs.
    QList<MenuItem> editMenuItems() const override
    {
        QList<MenuItem> items;
        if (firstVisible)
            items.append({"delete", [this] { chosen->append("delete"); }});
        if (secondVisible)
            items.append({"edit", [this] { chosen->append("edit"); }});
        return items;
    }
    bool firstVisible = true;
    bool secondVisible = true;
    // Borrowed, and used only when an item is chosen; it must point to a list by then. Pressed
    // sets it to its own `chosen`.
    QStringList* chosen = nullptr;
};

// A shown menu cell with a very short long-press interval, so that the tests needn't wait long.
struct Pressed {
    Pressed()
    {
        cell.chosen = &chosen;
        cell.setLongPressInterval(20);
        cell.resize(320, 80);
        cell.show();
    }
    QStringList menuTitles() const
    {
        QStringList titles;
        // Gives an empty list both for no menu and for a menu without items, so a test that cares
        // about the difference must ask editMenu() itself.
        if (QMenu* menu = cell.editMenu()) {
            for (QAction* action : menu->actions())
                titles << action->text();
        }
        return titles;
    }
    // Declared before `cell`, which holds a pointer to it, and so destroyed after it.
    QStringList chosen;
    MenuCell cell;
};

TEST(TableViewCellLongPress, HoldingOpensTheMenuOnceAndReleasingIsNoClick)
{
    Pressed p;
    QSignalSpy longPresses(&p.cell, &TableViewCell::longPressed);
    QSignalSpy clicks(&p.cell, &TableViewCell::clicked);
    QTest::mousePress(&p.cell, Qt::LeftButton, {}, QPoint(100, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.cell.editMenu() != nullptr; }, 2000));
    // Still held, for well past the hold time: no second menu.
    EXPECT_FALSE(EventLoop::runUntil([&] { return longPresses.count() > 1; }, 60));
    EXPECT_EQ(longPresses.count(), 1);
    QTest::mouseRelease(&p.cell, Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(longPresses.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(p.menuTitles(), (QStringList{"delete", "edit"}));

    // The menu is placed at the cell: just below its rectangle.
    EXPECT_EQ(p.cell.editMenu()->pos(), p.cell.mapToGlobal(QPoint(0, p.cell.height())));

    p.cell.editMenu()->actions().at(1)->trigger();
    EXPECT_EQ(p.chosen, (QStringList{"edit"}));
}

TEST(TableViewCellLongPress, AShortPressIsAClick)
{
    Pressed p;
    // Replaces the short interval of Pressed, under which a slow run could turn this click into a
    // long press.
    p.cell.setLongPressInterval(10000);
    QSignalSpy clicks(&p.cell, &TableViewCell::clicked);
    QTest::mouseClick(&p.cell, Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(p.cell.editMenu(), nullptr);
}

struct VisibilityCase {
    bool first;
    bool second;
    QStringList offered;
};

TEST(TableViewCellLongPress, RightClickOffersOnlyTheVisibleItems)
{
    const QList<VisibilityCase> cases = {
        {true, true, {"delete", "edit"}},
        {true, false, {"delete"}},
        {false, true, {"edit"}},
        {false, false, {}},
    };
    for (const VisibilityCase& c : cases) {
        // A new cell for each case, so no menu left from the case before can answer for this one.
        Pressed p;
        p.cell.firstVisible = c.first;
        p.cell.secondVisible = c.second;
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(100, 40), p.cell.mapToGlobal(QPoint(100, 40)));
        // sendEvent() delivers before it returns and doesn't take ownership, so the event may live
        // on the stack and the menu can be checked without waiting.
        QApplication::sendEvent(&p.cell, &rightClick);
        EXPECT_EQ(p.menuTitles(), c.offered);
        // With no items to offer there is no menu at all, rather than an empty one.
        EXPECT_EQ(p.cell.editMenu() != nullptr, !c.offered.isEmpty());
    }
}
} // namespace
