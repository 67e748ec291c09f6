/*
 * Drives the drop-down combo box in a window and checks its texts, the height and place of its
 * list, and the choices it reports. make() puts a filled box into the fixture's window and
 * connects it to a shared recorder, which notes each index handed to the delegate. A choice is
 * made either by a click on a cell of the open list or by setSelectedIndex(), and both end in the
 * same delegate call. The last tests go through ComboBoxChoice, which creates the box for a screen
 * and keeps a choice made at load apart from the user's own.
 */
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/FontHelper.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"

namespace
{

// Keeps the indexes in the order they arrive, repeats included, so a test can tell one report from
// two.
struct Reports : DwComboBoxDelegate {
    void didChangeComboBoxValue(DwComboBox*, qint32 index) override { indexes.push_back(index); }
    std::vector<int> indexes;
};

class ComboBoxTest : public ScreenTest
{
protected:
    // The delegate is connected after the texts and the label, so nothing done while the box is
    // being filled could end up in the reports.
    DwComboBox* make(int top, double scale, const QStringList& texts)
    {
        auto* combo = new DwComboBox(QRect(10, top, 300, 31), scale, m_window.get());
        combo->setArrayData(texts);
        combo->setLabelText("- SELECT -");
        combo->setDelegate(&reports);
        combo->show();
        return combo;
    }
    static QStringList texts(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QStringLiteral("choice %1").arg(i);
        return list;
    }
    // Clicks the cell itself, so the list must be open and the row scrolled into view. Here the
    // row is the second number of the pair.
    static void tapRow(DwComboBox* combo, int row)
    {
        TableViewCell* cell = combo->table()->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton);
    }
    // The fixture is built anew for each test, so the reports start out empty.
    Reports reports;
};

} // namespace

TEST_F(ComboBoxTest, SizesFollowTheFontScale)
{
    // The values are 17 points of font and 30 points of row times the scale: 1.5 gives 25.5 and
    // 45, and three rows give 135. These fractions are exact in binary, so they can be compared
    // without a tolerance.
    const struct {
        double scale, font, row, threeRows;
    } cases[] = {{1.5, 25.5, 45, 135}, {1.0, 17, 30, 90}, {0.5, 8.5, 15, 45}};
    for (const auto& c : cases) {
        DwComboBox* combo = make(50, c.scale, texts(3));
        EXPECT_EQ(FontHelper::layoutPointSize(combo->button()->font()), c.font) << c.scale;
        EXPECT_EQ(combo->heightForRow(combo->table(), {0, 0}), c.row) << c.scale;
        EXPECT_EQ(combo->dropDownHeight(), c.threeRows) << c.scale;
        combo->buttonPressed();
        EXPECT_EQ(combo->table()->height(), c.threeRows) << c.scale;
        EXPECT_EQ(FontHelper::layoutPointSize(combo->table()->cellForRow({0, 0})->textLabel()->font()), c.font);
        // The list is closed before its box is deleted, so the next pass starts with a window that
        // has no list over it.
        combo->controlPressed();
        delete combo;
    }
}

TEST_F(ComboBoxTest, TheOpenListIsPlainWhiteRowsOverTheDimmedWindowAndScrollsOnlyWhenTooLong)
{
    // At scale 1.0, three rows need 90 points and fit, while twenty need 600 and have to scroll.
    const struct {
        int rows;
        bool scrolls;
    } cases[] = {{1, false}, {3, false}, {20, true}};
    for (const auto& c : cases) {
        DwComboBox* combo = make(50, 1.0, texts(c.rows));
        combo->buttonPressed();
        // Pending layout events must run first, or the scroll bar's range might still be the one
        // from before the list was opened.
        QCoreApplication::processEvents();
        EXPECT_EQ(combo->table()->verticalScrollBar()->maximum() > 0, c.scrolls) << c.rows;
        // Inside a row, away from its text and the border: the list's own white, not the overlay's dimming.
        const QImage list = combo->table()->grab().toImage();
        // 15 is half the height of the first 30-point row, and 30 in from the right edge is clear
        // of the short text on the left.
        const QColor inside = list.pixelColor(list.width() - 30, 15);
        EXPECT_EQ(inside, QColor(Qt::white)) << c.rows;
        // The overlay itself is dimmed.
        const QImage overlay = combo->viewControl()->grab().toImage();
        // Five points from the bottom left corner the list does not reach, so this pixel belongs
        // to the overlay; a lightness below 255 means that it is not plain white.
        EXPECT_LT(overlay.pixelColor(5, overlay.height() - 5).lightness(), 255) << c.rows;
        combo->controlPressed();
        delete combo;
    }
}

TEST_F(ComboBoxTest, TextsWithAnAmpersandShowAsTheyAre)
{
    // Qt reads a single "&" in a button's text as the mark of a shortcut key and does not paint
    // it, so the box has to double each one.
    DwComboBox* combo = make(50, 1.0, {"R&D", "a && b"});
    combo->setLabelText("Pick & choose");
    const struct {
        int index; // -1: the label
        const char* shown;
    } cases[] = {{-1, "Pick & choose"}, {0, "R&D"}, {1, "a && b"}};
    for (const auto& c : cases) {
        if (c.index >= 0)
            combo->setSelectedIndex(c.index);
        // What the button paints: its text with "&&" standing for one "&".
        EXPECT_EQ(combo->button()->text().replace("&&", "&"), c.shown) << c.index;
        // The replacement above would also accept a text that was never doubled, so the signs are
        // counted too: "R&D" must hold 2 and "a && b" must hold 4.
        EXPECT_EQ(combo->button()->text().count('&'), 2 * QString(c.shown).count('&')) << c.index;
    }
    // The doubling stays in the button; the label and the choices are handed back as they were
    // given.
    EXPECT_EQ(combo->labelText(), "Pick & choose");
    EXPECT_EQ(combo->arrayData().at(1), "a && b");
}

TEST_F(ComboBoxTest, ANewComboBoxBeforeItsChoices)
{
    // Until choices are set, the list has the height of two rows: 60 at scale 1.0, where a row is
    // 30.
    const struct {
        double scale, dropDown;
    } cases[] = {{0.5, 30}, {1.0, 60}, {1.5, 90}};
    for (const auto& c : cases) {
        DwComboBox combo(QRect(20, 40, 280, 31), c.scale, m_window.get());
        EXPECT_EQ(combo.button()->text(), "--Select--");
        EXPECT_EQ(combo.button()->geometry(), QRect(0, 0, 280, 31));
        EXPECT_EQ(combo.dropDownHeight(), c.dropDown) << c.scale;
        EXPECT_EQ(combo.selectedIndex(), 0);
        EXPECT_FALSE(combo.isOpen());
    }
}

TEST_F(ComboBoxTest, AnEmptyListHasNoHeightAndTheLabelStays)
{
    // A list set to empty differs from one never set: its height is 0, not two rows. Index 0 then
    // lies outside it, so selecting it changes and reports nothing.
    DwComboBox* combo = make(50, 1.0, {});
    EXPECT_EQ(combo->dropDownHeight(), 0);
    combo->setSelectedIndex(0);
    EXPECT_EQ(combo->button()->text(), "- SELECT -");
    EXPECT_TRUE(reports.indexes.empty());
}

TEST_F(ComboBoxTest, ChoicesByTapAndByProgram)
{
    DwComboBox* combo = make(50, 1.0, texts(3));
    QTest::mouseClick(combo->button(), Qt::LeftButton);
    ASSERT_TRUE(combo->isOpen());
    // The list opens just below the button.
    EXPECT_EQ(combo->table()->geometry().top(), combo->mapTo(m_window.get(), QPoint(0, 31)).y());

    // A tap on the dimmed area closes it without a report.
    QTest::mouseClick(combo->viewControl(), Qt::LeftButton, {}, QPoint(5, 460));
    EXPECT_FALSE(combo->isOpen());
    EXPECT_TRUE(reports.indexes.empty());
    // Index 0 is also the value before a choice has been made, so it does not show whether the
    // first row was picked; the label still on the button does.
    EXPECT_EQ(combo->selectedIndex(), 0);
    EXPECT_EQ(combo->button()->text(), "- SELECT -");

    QTest::mouseClick(combo->button(), Qt::LeftButton);
    tapRow(combo, 2);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), 2);
    EXPECT_EQ(combo->button()->text(), "choice 2");
    EXPECT_EQ(reports.indexes, std::vector<int>{2});

    combo->setSelectedIndex(2); // the current one: reported all the same
    combo->setSelectedIndex(3); // one past the end: nothing
    combo->setSelectedIndex(-1);
    // One 2 comes from the tap and one from the repeated selection; 3 and -1 add nothing and leave
    // the selection as it was.
    EXPECT_EQ(reports.indexes, (std::vector<int>{2, 2}));
    EXPECT_EQ(combo->selectedIndex(), 2);
}

TEST_F(ComboBoxTest, ALongListIsCappedToTheWindowAndScrollsToItsLastRow)
{
    DwComboBox* combo = make(300, 1.5, texts(12)); // 12 rows of 45 points: far past the window
    // This is the full height of 12 x 45 points; only the opened table is cut down to the room in
    // the window.
    EXPECT_EQ(combo->dropDownHeight(), 540);
    combo->buttonPressed();
    const QRect list = combo->table()->geometry();
    EXPECT_LE(list.bottom(), m_window->height());
    EXPECT_LT(list.height(), 540);
    // However little room there is, at least one whole row must show.
    EXPECT_GE(list.height(), 45);
    EXPECT_GT(combo->table()->verticalScrollBar()->maximum(), 0);

    // Row 11 lies outside the visible part of the shortened list, so it has to be scrolled to
    // before it can be tapped.
    combo->table()->scrollToRow({0, 11});
    tapRow(combo, 11);
    EXPECT_EQ(reports.indexes, std::vector<int>{11});

    // A button at the window's bottom edge opens its list above itself.
    DwComboBox* low = make(m_window->height() - 31, 1.0, texts(3));
    low->buttonPressed();
    // The list keeps its full 3 x 30 points when it opens upwards.
    EXPECT_EQ(low->table()->height(), 90);
    EXPECT_LE(low->table()->geometry().bottom(), low->mapTo(m_window.get(), QPoint(0, 0)).y());
}

TEST_F(ComboBoxTest, APreselectionAtLoadDoesNotActButTheUsersFirstChoiceDoes)
{
    // Plays the part of a screen that asks the helper about each report first and acts only on
    // those that are not swallowed.
    struct Screen : DwComboBoxDelegate {
        ComboBoxChoice choice;
        std::vector<int> acted;
        void didChangeComboBoxValue(DwComboBox*, qint32 index) override
        {
            if (!choice.swallowLoadTimeChange())
                acted.push_back(index);
        }
    };
    // Index 1 is reported during load and must be swallowed exactly once. Index 5 brings no
    // report, so if the helper went on waiting for one, it would swallow the user's first tap
    // instead.
    for (int preselected : {1, 5}) { // 5 lies outside the list: nothing is reported, nothing swallowed
        Screen screen;
        DwComboBox* combo = screen.choice.create(m_window.get(), 20, 35, 280, 1.0, texts(3), &screen);
        EXPECT_EQ(combo->button()->text(), "- SELECT -");
        EXPECT_EQ(combo->geometry(), QRect(20, 35, 280, 31));
        EXPECT_EQ(combo->property("tag").toInt(), 1);
        screen.choice.preselect(preselected);
        EXPECT_TRUE(screen.acted.empty()) << preselected;
        combo->buttonPressed();
        tapRow(combo, 0);
        EXPECT_EQ(screen.acted, std::vector<int>{0}) << preselected;
        delete combo;
    }
    EXPECT_EQ(ComboBoxChoice::scaleForFontSize(1), 0.5);
    EXPECT_EQ(ComboBoxChoice::scaleForFontSize(2), 1.0);
    EXPECT_EQ(ComboBoxChoice::scaleForFontSize(3), 1.5);
}

TEST_F(ComboBoxTest, AComboBoxMadeBeforeItsScreenIsInTheWindowOpensBelowItsButtonLater)
{
    // A screen fills its view at load, before the view is on the window's stack.
    auto* view = new QWidget;
    // The view has no parent yet, so at creation the box cannot learn the window in which its list
    // will open.
    view->resize(320, 480);
    Reports reports;
    ComboBoxChoice choice;
    DwComboBox* combo = choice.create(view, 10, 50, 300, 1.0, texts(3), &reports);
    ASSERT_NE(combo, nullptr);
    view->setParent(m_window.get());
    // Qt hides a widget when its parent changes, so the view must be shown again before the box is
    // used.
    view->show();
    combo->buttonPressed();
    ASSERT_TRUE(combo->isOpen());
    EXPECT_EQ(combo->table()->geometry().top(), combo->mapTo(m_window.get(), QPoint(0, combo->height())).y());
    // The list is closed first, because deleting the view takes the box with it.
    combo->hideList();
    delete view;
}
