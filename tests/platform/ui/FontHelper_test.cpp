/*
 * Checks how layout font sizes turn into Qt fonts and how a form's fonts are scaled. Each element
 * gets its layout size first, and scaling multiplies that size rather than the current font's, so
 * repeating a scale leaves the result alone. Which elements are reached depends on the view's
 * first child: when it is a scroll view, the direct children of its content are scaled, otherwise
 * the view's own.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "platform/ui/FontHelper.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

namespace
{
// Declares no Q_OBJECT, so its meta-object still says QPushButton; only its C++ type sets it apart
// from the plain button it is compared with.
class FancyButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
};

template <class T> T* at(QWidget* parent, double points)
{
    auto* widget = new T(parent);
    FontHelper::setLayoutPointSize(widget, points);
    return widget;
}

TEST(FontHelperSizes, FractionsSurviveAndOnePointIsOnePixel)
{
    for (const double points : {6.5, 8.5, 13.0, 17.0, 19.5, 25.5}) {
        const QFont font = FontHelper::font("Helvetica", points);
        EXPECT_DOUBLE_EQ(FontHelper::layoutPointSize(font), points);
        EXPECT_DOUBLE_EQ(FontHelper::toLayoutPoints(FontHelper::toQtPoints(points)), points);
        // Qt's own conversion to pixels lands on the layout size.
        QLabel label;
        label.setFont(font);
        // At 96 dpi, for example, a layout size of 13 needs a 9.75 point font, because 9.75 * 96 /
        // 72 = 13 pixels.
        EXPECT_NEAR(font.pointSizeF() * label.logicalDpiY() / 72.0, points, 1e-9);
    }
    EXPECT_TRUE(FontHelper::boldSystemFont(17).bold());
}

// A form whose elements sit in a scroll view's content, as the service forms are laid out.
struct Form {
    Form()
    {
        view.resize(320, 480);
        scroll = new ScrollView(&view);
        QWidget* content = scroll->contentView();
        label = at<QLabel>(content, 14);
        button = at<QPushButton>(content, 17);
        button->setText("OK");
        untitled = at<QPushButton>(content, 17);
        fancy = at<FancyButton>(content, 17);
        fancy->setText("Fancy");
        field = at<QLineEdit>(content, 12);
        text = at<QTextEdit>(content, 10);
        // A child of the field, not of the content, so it sits one level below what scaling
        // reaches.
        deeper = at<QLabel>(field, 14);
    }
    QWidget view;
    ScrollView* scroll;
    QLabel* label;
    QPushButton* button;
    QPushButton* untitled;
    FancyButton* fancy;
    QLineEdit* field;
    QTextEdit* text;
    QLabel* deeper;
};

double size(QWidget* w)
{
    return FontHelper::layoutPointSize(w->font());
}

TEST(FontScaling, ScalesTheScrollViewsElementsFromTheirLayoutSizeWithoutCompounding)
{
    Form f;
    FontHelper::scaleFonts(&f.view, 1.5);
    FontHelper::scaleFonts(&f.view, 1.5);
    // 14 * 1.5 = 21; scaling the already scaled font would have given 31.5.
    EXPECT_DOUBLE_EQ(size(f.label), 21.0);
    EXPECT_DOUBLE_EQ(size(f.button), 25.5);
    EXPECT_DOUBLE_EQ(size(f.field), 18.0);
    EXPECT_DOUBLE_EQ(size(f.text), 15.0);
    // Left alone: a button subclass, a button without a title, elements deeper down.
    EXPECT_DOUBLE_EQ(size(f.fancy), 17.0);
    EXPECT_DOUBLE_EQ(size(f.untitled), 17.0);
    EXPECT_DOUBLE_EQ(size(f.deeper), 14.0);

    FontHelper::scaleFonts(&f.view, 0.5);
    // Counted from 14 again: half of the current 21 would be 10.5.
    EXPECT_DOUBLE_EQ(size(f.label), 7.0);
    FontHelper::scaleFonts(&f.view, 1.0);
    EXPECT_DOUBLE_EQ(size(f.label), 14.0);
}

TEST(FontScaling, WithoutAScrollViewFirstTheViewsOwnChildrenAreScaled)
{
    QWidget view;
    auto* label = at<QLabel>(&view, 14);
    auto* scroll = new ScrollView(&view); // not the first child: its content is not looked at
    auto* inside = at<QLabel>(scroll->contentView(), 14);
    FontHelper::scaleFonts(&view, 1.5);
    EXPECT_DOUBLE_EQ(size(label), 21.0);
    EXPECT_DOUBLE_EQ(size(inside), 14.0);
}

// A form that scales its fonts each time it comes to the top, as every screen does.
class ScalingScreen : public ViewController
{
public:
    void viewDidLoad() override
    {
        auto* scroll = new ScrollView(view());
        label = at<QLabel>(scroll->contentView(), 14);
    }
    // Runs on each of the form's three appearances below, once for the push and once for each pop.
    // Compounding would take 14 to 47.25 instead of 21.
    void viewWillAppear(bool) override { FontHelper::scaleFonts(view(), 1.5); }
    QLabel* label = nullptr;
};

TEST(FontScaling, AFormThatReturnsToTheTopKeepsItsSizes)
{
    Window window;
    auto* nav = new NavigationController;
    window.setRootViewController(nav);
    auto* form = new ScalingScreen;
    nav->push(form, false);
    EXPECT_DOUBLE_EQ(size(form->label), 21.0);
    nav->push(new ViewController, false);
    nav->pop(false);
    nav->push(new ViewController, false);
    nav->pop(false);
    EXPECT_DOUBLE_EQ(size(form->label), 21.0);
}
} // namespace
