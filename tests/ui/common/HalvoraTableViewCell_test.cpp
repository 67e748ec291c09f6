#include <QLabel>

#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/HalvoraTableViewCell.h"
#include "ui/common/ListItemInfo.h"

namespace
{

struct MenuDelegate : HalvoraTableViewCellDelegate {
    bool first = true;
    bool second = true;
    std::vector<std::pair<int, int>> chosen; // (item, index)
    QString firstMenuTitle() override { return "delete"; }
    QString secondMenuTitle() override { return "edit"; }
    bool firstMenuVisible() override { return first; }
    bool secondMenuVisible() override { return second; }
    void tableViewCellDidSelectFirstMenuAtIndex(HalvoraTableViewCell*, qint32 index, QObject*) override
    {
        chosen.push_back({1, index});
    }
    void tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell*, qint32 index, QObject*) override
    {
        chosen.push_back({2, index});
    }
};

QStringList titles(const QList<TableViewCell::MenuItem>& items)
{
    QStringList out;
    for (const auto& item : items)
        out << item.title;
    return out;
}

} // namespace

TEST(HalvoraTableViewCell, MirroredOnlyForPersian)
{
    HalvoraTableViewCell english(TableViewCell::Style::Default, "Cell", "en_US", 0);
    HalvoraTableViewCell persian(TableViewCell::Style::Default, "Cell", "fa_IR", 0);
    EXPECT_FALSE(english.isMirrored());
    EXPECT_TRUE(persian.isMirrored());
    EXPECT_TRUE(persian.textLabel()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(persian.textLabel()->alignment() & Qt::AlignAbsolute);
    EXPECT_FALSE(english.textLabel()->alignment() & Qt::AlignRight);
    EXPECT_FALSE(english.autoFillBackground());
}

TEST(HalvoraTableViewCell, MenuOffersTheVisibleItemsAndReportsTheCurrentRow)
{
    const struct {
        bool first, second;
        QStringList offered;
    } cases[] = {
        {true, true, {"delete", "edit"}}, {true, false, {"delete"}}, {false, true, {"edit"}}, {false, false, {}}};
    for (const auto& c : cases) {
        MenuDelegate delegate;
        delegate.first = c.first;
        delegate.second = c.second;
        HalvoraTableViewCell cell(TableViewCell::Style::Subtitle, "Cell", "fa_IR", 1);
        EXPECT_TRUE(cell.editMenuItems().isEmpty()) << "no menu without a delegate";
        cell.setDelegate(&delegate);
        cell.setDelegate(&delegate); // set again on reuse: still one menu
        EXPECT_EQ(titles(cell.editMenuItems()), c.offered);
    }

    MenuDelegate delegate;
    HalvoraTableViewCell cell(TableViewCell::Style::Subtitle, "Cell", "en_US", 1);
    cell.setDelegate(&delegate);
    cell.editMenuItems().at(0).action();
    cell.setIndex(4); // reused for another row
    cell.editMenuItems().at(1).action();
    EXPECT_EQ(delegate.chosen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 4}}));
}

TEST(ListItemInfo, KeepsItsOwnTexts)
{
    QString title = "amount";
    QString value = "1,000";
    ListItemInfo line(title, value);
    title.append(" changed");
    value.clear();
    EXPECT_EQ(line.title(), "amount");
    EXPECT_EQ(line.value(), "1,000");
    EXPECT_EQ(line.index(), 0);
    EXPECT_EQ(line.iconId(), 0);
}
