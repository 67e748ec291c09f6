/*
 * Exercises how a screen gets its view: nothing is built until the view is first needed, then
 * loadView() makes it and viewDidLoad() runs once. LoadedScreen fills its `ui` from a compiled
 * Designer layout, while the screens without one get an empty view of the window's size. Widgets
 * are then looked up by object name and type through findView(). The classes with Q_OBJECT are
 * defined in this source, so the generated .moc has to be included after them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/ui/FontHelper.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include "ui_LoadedScreen.h"

namespace
{
// LoadedScreen.ui beside this test, as Designer writes it: a 320x480 form holding a scroll view with a
// label, a field and a button, and a table, our own classes promoted from Qt's.
class LoadedScreen : public ViewController
{
    Q_OBJECT
public:
    void viewDidLoad() override { ++loads; }
    int loads = 0;
    // The braces set the pointers to null, so a test can tell that the layout hasn't been built
    // yet.
    Ui::LoadedScreen ui{};

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
};

// Overrides nothing, so the base class has to supply the view.
class ScreenWithoutLayout : public ViewController
{
    Q_OBJECT
};

namespace inner
{
class NamespacedScreen : public ViewController
{
    Q_OBJECT
};
} // namespace inner

using LayoutLoading = ::testing::Test;

TEST_F(LayoutLoading, TheViewIsBuiltOnFirstUseFromTheScreensCompiledLayout)
{
    LoadedScreen screen;
    EXPECT_EQ(screen.className(), "LoadedScreen");
    EXPECT_FALSE(screen.isViewLoaded());
    EXPECT_EQ(screen.ui.okButton, nullptr) << "nothing is built before the view is asked for";
    EXPECT_EQ(screen.loads, 0);
    // The first call builds the view; the later one returns the same widget and leaves `loads` at
    // 1.
    QWidget* view = screen.view();
    EXPECT_TRUE(screen.isViewLoaded());
    EXPECT_EQ(screen.view(), view);
    EXPECT_EQ(screen.loads, 1);
    EXPECT_EQ(view->size(), QSize(320, 480));

    // The form's members are the view's widgets, of our own classes where the layout promotes them.
    EXPECT_EQ(screen.findView<ScrollView>("scrollView"), screen.ui.scrollView);
    EXPECT_EQ(screen.ui.scrollView->widget(), screen.ui.scrollContent);
    EXPECT_EQ(screen.findView<TextField>("passwordTextField"), screen.ui.passwordTextField);
    EXPECT_EQ(screen.findView<TableView>("tableView"), screen.ui.tableView);
    EXPECT_EQ(screen.findView<QPushButton>("okButton"), screen.ui.okButton);
    EXPECT_TRUE(view->isAncestorOf(screen.ui.okButton));
    EXPECT_EQ(screen.findView("LoadedScreen"), view);
    EXPECT_EQ(screen.findView("noSuchThing"), nullptr);
    // The name exists but belongs to a button, so asking for a label gives null.
    EXPECT_EQ(screen.findView<QLabel>("okButton"), nullptr);
}

TEST_F(LayoutLoading, LabelsArePlainTextAndFontSizesAreLayoutPoints)
{
    LoadedScreen screen;
    // view() hasn't been called here: looking for a widget builds the view as well.
    auto* label = screen.findView<QLabel>("passwordLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The tags count as ordinary characters because the format is plain text.
    EXPECT_EQ(label->text(), "<b>bold?</b>");
    EXPECT_DOUBLE_EQ(FontHelper::layoutPointSize(label->font()), 14.0);
    EXPECT_DOUBLE_EQ(FontHelper::rememberedLayoutSize(label), 14.0);
}

TEST_F(LayoutLoading, ElementsFillingTheViewFollowItsSizeOthersKeepTheirFrames)
{
    LoadedScreen screen;
    screen.view()->resize(320, 436); // under a navigation bar
    screen.view()->show();
    // Only the background follows the new height of 436. The table keeps its frame and ends at 300
    // + 180 = 480, below the view's edge.
    EXPECT_EQ(screen.findView("background")->geometry(), QRect(0, 0, 320, 436));
    EXPECT_EQ(screen.findView("scrollView")->geometry(), QRect(0, 0, 320, 300));
    EXPECT_EQ(screen.findView("tableView")->geometry(), QRect(0, 300, 320, 180));
}

TEST_F(LayoutLoading, AScreenWithoutALayoutGetsAnEmptyView)
{
    ScreenWithoutLayout plain;
    EXPECT_EQ(plain.view()->size(), QSize(Window::Width, Window::Height));
    // No children at all, so the view doesn't even hold a layout object.
    EXPECT_TRUE(plain.view()->children().isEmpty());

    inner::NamespacedScreen named;
    EXPECT_EQ(named.className(), "NamespacedScreen"); // the namespace is not part of the name
    EXPECT_EQ(named.view()->size(), QSize(Window::Width, Window::Height));
    EXPECT_EQ(named.view()->objectName(), "NamespacedScreen");
}
} // namespace

#include "ViewController_test.moc"
