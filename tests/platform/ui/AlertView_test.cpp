/*
 * Checks that alerts and action sheets show over a window, report the index of the chosen button
 * and stay silent once their delegate is gone. Tests make a panel with a bare new, show it, answer
 * it by a real click or clickButton, then compare the indexes or counts the delegate collected. An
 * answered panel goes away through a deferred delete, so tests call processDeletes after the
 * answer to finish that before the window leaves scope. The lists of shown alerts and sheets are
 * static and so shared between tests, which makes leaving none behind matter.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Window.h"

namespace
{
struct Told : public AlertViewDelegate, public ActionSheetDelegate {
    void alertViewClickedButtonAtIndex(AlertView*, int index) override { indexes.append(index); }
    void actionSheetClickedButtonAtIndex(ActionSheet*, int index) override { indexes.append(index); }
    QList<int> indexes;
};

// A screen that is its alerts' delegate and may be gone before the user answers.
class ScreenDelegate : public QObject, public AlertViewDelegate
{
public:
    void alertViewClickedButtonAtIndex(AlertView*, int) override { ++answers; }
    int answers = 0;
};

void processDeletes()
{
    // No event loop runs here, so deleteLater would stay pending. Naming the event type makes Qt
    // deliver it now, and the null receiver means every object of this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ButtonCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits,
    // as googletest requires.
    const char* name;
    QStringList titles;
    int clicked;
};

class AlertButtons : public ::testing::TestWithParam<ButtonCase>
{
};

TEST_P(AlertButtons, KeepTheGivenOrderAndTheDelegateHearsTheIndexLater)
{
    const ButtonCase& c = GetParam();
    Window window;
    window.makeKeyAndVisible();
    Told told;
    QList<int> handled;
    auto* alert = new AlertView("Title", "Message", c.titles, &told);
    // The handler works beside the delegate, not instead of it: one click must reach both.
    alert->setClickHandler([&handled](int index) { handled.append(index); });
    alert->show(); // returns at once: nothing is answered yet
    EXPECT_TRUE(told.indexes.isEmpty());
    // show() was given no window, yet the alert lands in this one, which was made key beforehand.
    EXPECT_EQ(alert->parentWidget(), &window);
    EXPECT_EQ(AlertView::shownAlerts(), (QList<AlertView*>{alert}));
    // Stops the test on a mismatch, so the loop below never asks for a button that isn't there.
    ASSERT_EQ(alert->buttonCount(), c.titles.size());
    for (int i = 0; i < c.titles.size(); ++i)
        EXPECT_EQ(alert->button(i)->text(), c.titles[i]);

    // Turns null by itself when the alert is destroyed, so the end of its life can be checked
    // without touching freed memory.
    QPointer<AlertView> guard(alert);
    QTest::mouseClick(alert->button(c.clicked), Qt::LeftButton);
    EXPECT_EQ(told.indexes, (QList<int>{c.clicked}));
    EXPECT_EQ(handled, (QList<int>{c.clicked}));
    // The alert leaves the list on being answered, before the object itself is deleted.
    EXPECT_TRUE(AlertView::shownAlerts().isEmpty());
    processDeletes();
    EXPECT_TRUE(guard.isNull());
}

// Titles out of alphabetical order show that nothing sorts them: with C, A, B, clicking position 2
// must report 2, the button B.
const ButtonCase buttonCases[] = {
    {"single", {"OK"}, 0},
    {"cancelFirstThenOk", {"Cancel", "OK"}, 1},
    {"cancelFirstChosen", {"Cancel", "OK"}, 0},
    {"threeInOrder", {"C", "A", "B"}, 2},
};

INSTANTIATE_TEST_SUITE_P(Alerts, AlertButtons, ::testing::ValuesIn(buttonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlertView, TextsArePlainAndOnlyOneAnswerCounts)
{
    Window window;
    window.makeKeyAndVisible();
    Told told;
    auto* alert = new AlertView("<i>bank</i>", "<img src=x>", {"OK"}, &told);
    alert->show(&window);
    for (QLabel* label : alert->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Found by object name, so renaming that label makes findChild return null here.
    EXPECT_EQ(alert->findChild<QLabel*>("message")->text(), "<img src=x>");
    alert->clickButton(0);
    alert->clickButton(0);
    // An index past the only button, sent after the answer, must be ignored as the second click
    // was.
    alert->clickButton(5);
    EXPECT_EQ(told.indexes, (QList<int>{0}));
    processDeletes();
}

TEST(AlertView, ADelegateGoneBeforeTheAnswerIsNotTold)
{
    Window window;
    window.makeKeyAndVisible();
    auto* screen = new ScreenDelegate;
    auto* alert = new AlertView("", "Message", {"OK"}, screen);
    alert->show();
    EXPECT_EQ(alert->delegate(), screen);
    delete screen;
    EXPECT_EQ(alert->delegate(), nullptr);
    alert->clickButton(0); // no crash, nobody told
    processDeletes();
}

// Whatever kind of delegate it is (a screen, a plain object such as a router) and whichever panel tells
// it, a delegate gone before the answer is not told, and one still there is.
TEST(AlertView, EveryKindOfDelegateGoneBeforeTheAnswerIsNotTold)
{
    Window window;
    window.makeKeyAndVisible();
    struct SheetScreen : public QObject, public ActionSheetDelegate {
        void actionSheetClickedButtonAtIndex(ActionSheet*, int) override { ++answers; }
        int answers = 0;
    };
    int plainAnswers = 0;
    struct Plain : public AlertViewDelegate, public ActionSheetDelegate {
        explicit Plain(int& count) : answers(count) {}
        void alertViewClickedButtonAtIndex(AlertView*, int) override { ++answers; }
        void actionSheetClickedButtonAtIndex(ActionSheet*, int) override { ++answers; }
        // A reference to the test's own counter, so the total can still be read after the object
        // is destroyed, and copies add to the same total.
        int& answers;
    };
    for (const bool gone : {true, false}) {
        const std::string label = gone ? "gone" : "still there";
        plainAnswers = 0;
        auto plain = std::make_unique<Plain>(plainAnswers);
        auto* plainAlert = new AlertView("", "Message", {"OK"}, plain.get());
        auto* plainSheet = new ActionSheet("Title", {"OK"}, plain.get());
        // A copy of a delegate lives on its own: the original's going leaves it told.
        Plain copy = *plain;
        auto* copyAlert = new AlertView("", "Message", {"OK"}, &copy);
        auto screen = std::make_unique<SheetScreen>();
        auto* screenSheet = new ActionSheet("Title", {"OK"}, screen.get());
        // The list type is spelled out because alerts and sheets are different pointer types that
        // meet only in their base.
        for (OverlayPanel* panel : std::initializer_list<OverlayPanel*>{plainAlert, plainSheet, copyAlert, screenSheet})
            panel->show(&window);
        const SheetScreen* screenWas = screen.get();
        int screenAnswers = 0;
        if (gone) {
            plain.reset();
            screen.reset();
            EXPECT_EQ(plainAlert->delegate(), nullptr);
            EXPECT_EQ(plainSheet->delegate(), nullptr);
            EXPECT_EQ(screenSheet->delegate(), nullptr);
        } else {
            EXPECT_EQ(screenSheet->delegate(), screenWas);
        }
        EXPECT_EQ(copyAlert->delegate(), &copy) << label;
        plainAlert->clickButton(0);
        plainSheet->clickButton(0);
        screenSheet->clickButton(0);
        // This count lives inside the screen, so it is read only while the screen exists and
        // otherwise stays 0.
        if (screen)
            screenAnswers = screen->answers;
        // While still there, the plain delegate hears its alert and its sheet, giving 2; the
        // screen has one sheet, giving 1.
        EXPECT_EQ(plainAnswers, gone ? 0 : 2) << label;
        EXPECT_EQ(screenAnswers, gone ? 0 : 1) << label;
        copyAlert->clickButton(0);
        EXPECT_EQ(plainAnswers, gone ? 1 : 3) << label; // the copy counts into the same place
        processDeletes();
    }
}

TEST(AlertView, TheOverlayCoversTheWindowSoTheScreenBelowTakesNoClicks)
{
    Window window;
    window.makeKeyAndVisible();
    auto* below = new QPushButton("below", &window);
    below->setGeometry(0, 0, 320, 480);
    below->show();
    int belowClicks = 0;
    QObject::connect(below, &QPushButton::clicked, [&belowClicks] { ++belowClicks; });
    auto* alert = new AlertView("T", "M", {"OK"});
    alert->show();
    EXPECT_EQ(alert->geometry(), window.rect());
    // Sent straight to the window, this skips the lookup of the child under the point. The next
    // click does that lookup, and would find the button below if the overlay did not cover it.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window.childAt(QPoint(5, 5)), Qt::LeftButton);
    EXPECT_EQ(belowClicks, 0);
    alert->clickButton(0);
    processDeletes();
}

TEST(ActionSheet, ButtonsKeepTheirIndexesAndTheSheetSitsAtTheBottom)
{
    Window window;
    window.makeKeyAndVisible();
    Told told;
    auto* sheet = new ActionSheet("Title", {"Send", "Cancel"}, &told);
    sheet->show(&window);
    EXPECT_EQ(ActionSheet::shownSheets(), (QList<ActionSheet*>{sheet}));
    EXPECT_TRUE(AlertView::shownAlerts().isEmpty());
    EXPECT_EQ(sheet->button(0)->text(), "Send");
    EXPECT_EQ(sheet->button(1)->text(), "Cancel");
    QWidget* panel = sheet->findChild<QWidget*>("panel");
    ASSERT_NE(panel, nullptr);
    // Panel coordinates are relative to its parent, so this comparison relies on the sheet filling
    // the window from its top left corner.
    EXPECT_EQ(panel->geometry().bottom(), window.rect().bottom());
    sheet->button(1)->click();
    EXPECT_EQ(told.indexes, (QList<int>{1}));
    processDeletes();
}
} // namespace
