/*
 * Drives the router through real navigation stacks and checks what a move leaves behind: the
 * screen on top, its request and parameters, its bar buttons and the transition played. Small
 * screens made here stand on the stack as starting points and back targets, each with a router of
 * its own, and the moves are asked of the router of the screen then on top. The fixture's animator
 * records transitions, which tell the Persian moves of 0.4 seconds from the platform's. Further
 * tests cover font scaling, table fonts, alerts, sheets and the screen table. Settings are set
 * before the move they should affect, and the recorded transitions are cleared where only later
 * ones count.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/ui/ActionSheet.h"
#include "platform/ui/FontHelper.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/HalvoraViewController.h"
#include "ui/common/Navigate.h"
#include "ui/common/ScreenTable.h"

namespace navtest
{

// Screens of names the screen table does not hold, pushed straight onto the stack.
class StackScreenA : public HalvoraViewController
{
    Q_OBJECT
public:
    using HalvoraViewController::HalvoraViewController;
};
// Back moves find their target by class name, so the screens need different classes although they
// behave alike.
class StackScreenB : public HalvoraViewController
{
    Q_OBJECT
public:
    using HalvoraViewController::HalvoraViewController;
};
class StackScreenC : public HalvoraViewController
{
    Q_OBJECT
public:
    using HalvoraViewController::HalvoraViewController;
};
// Derives from another stack screen to show that a back move compares the exact class name:
// neither the base nor the derived class stands in for the other.
class StackScreenAChild : public StackScreenA
{
    Q_OBJECT
public:
    using StackScreenA::StackScreenA;
};

// Font scaling takes a push button only when it is exactly that class, so this one must keep its
// size.
class SubclassedButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// Unlike a button subclass, a label subclass is scaled; the two together pin down that difference.
class SubclassedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A scroll view of its own kind: not exactly the platform's, so its content is not scaled.
class SubclassedScrollView : public ScrollView
{
    Q_OBJECT
public:
    using ScrollView::ScrollView;
};

// Tells which button of an alert or sheet was tapped.
class RecordingDelegate : public AlertViewDelegate, public ActionSheetDelegate
{
public:
    // Alert and sheet taps go into separate lists, so an answer sent through the wrong interface
    // would show up in the wrong one.
    void alertViewClickedButtonAtIndex(AlertView*, int index) override { alertIndexes.push_back(index); }
    void actionSheetClickedButtonAtIndex(ActionSheet*, int index) override { sheetIndexes.push_back(index); }
    std::vector<int> alertIndexes;
    std::vector<int> sheetIndexes;
};

// A form on a scroll view that scales its fonts every time it comes to the top.
class ScalingForm : public HalvoraViewController
{
    Q_OBJECT
public:
    using HalvoraViewController::HalvoraViewController;

    // The three pointers are null until loadView has run. The widgets belong to the view, so they
    // are valid as long as the form keeps it.
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
    SubclassedButton* subclassed = nullptr;

    // Runs at each return to the top, so the same widgets are scaled again and again. That is what
    // would make sizes grow if scaling started from the current size.
    void viewWillAppear(bool animated) override
    {
        HalvoraViewController::viewWillAppear(animated);
        navigateDelegate()->updateFontsOnView(view());
    }

protected:
    // Puts the elements inside an exact ScrollView, whose content the scaling enters. The sizes 14
    // and 16 are the bases of the numbers the scaling test expects.
    QWidget* loadView() override
    {
        auto* root = new QWidget;
        root->resize(320, 480);
        auto* scroll = new ScrollView(root);
        scroll->setGeometry(0, 0, 320, 480);
        label = new QLabel(QStringLiteral("amount"), scroll->contentView());
        FontHelper::setLayoutPointSize(label, 14);
        button = new QPushButton(QStringLiteral("OK"), scroll->contentView());
        FontHelper::setLayoutPointSize(button, 16);
        subclassed = new SubclassedButton(QStringLiteral("other"), scroll->contentView());
        FontHelper::setLayoutPointSize(subclassed, 16);
        return root;
    }
};

// Gives the screen a Navigate of its own, which routerOf relies on. The screen comes back as a raw
// pointer without a parent, and the callers hand it to a stack by installing or pushing it.
template <class T> T* screenWithRouter(const ApplicationContext& app, const QString& title = QString())
{
    auto* screen = new T(app);
    screen->setNavigateDelegate(std::make_shared<Navigate>(app));
    screen->setTitle(title);
    return screen;
}

} // namespace navtest

using namespace navtest;

class NavigateTest : public ScreenTest
{
protected:
    // A root screen with its own router; forward moves start from it.
    StackScreenA* installRoot(const QString& title = QStringLiteral("Cards"))
    {
        auto* root = screenWithRouter<StackScreenA>(app(), title);
        installStack(root);
        return root;
    }
    // Both casts are unchecked: the screen must be a HalvoraViewController and its delegate a
    // Navigate. That holds for screens from screenWithRouter and for those the router makes
    // itself.
    Navigate& routerOf(ViewController* screen)
    {
        return *static_cast<Navigate*>(static_cast<HalvoraViewController*>(screen)->navigateDelegate());
    }
    // Asks for the stack anew each time, so it stays right after a move has replaced the whole
    // stack.
    ViewController* top() const { return stack()->topViewController(); }
};

TEST_F(NavigateTest, ForwardMoveWithCopyHandsTheRequestOnAndKeepsBothIndependent)
{
    setSettings("en_US");
    StackScreenA* root = installRoot();
    // A reference into the root's router. The root stays on the stack under the new screen, so it
    // can still be read after the move.
    CommandRequestInfo& request = routerOf(root).getCommandRequestInfo();
    request.setCommand(105);
    request.setType(8);
    request.setCardNumber("6037991234567890");
    request.setCardTitle("salary");
    // The separator is the one field set here that does not travel: the new request has "#"
    // although this one holds "|".
    request.setChrSpltr("|");

    routerOf(root).navigateToViewController("AgreementViewController", false, true);
    ASSERT_EQ(top()->className(), "AgreementViewController");
    CommandRequestInfo& copied = routerOf(top()).getCommandRequestInfo();
    EXPECT_EQ(copied.command(), 105);
    EXPECT_EQ(copied.type(), 8);
    EXPECT_EQ(copied.cardNumber(), "6037991234567890");
    EXPECT_EQ(copied.cardTitle(), "salary");
    EXPECT_EQ(copied.chrSpltr(), "#");

    // A change on the later screen must not reach the earlier one, or going back would show a card
    // the user had not chosen there.
    copied.setCardNumber("5022291111111111");
    EXPECT_EQ(request.cardNumber(), "6037991234567890");
}

// The values set on the root must all be gone. What remains are the defaults of a new request,
// which are not all zero or empty: type and payment type are 4, the card account type is 1 and the
// destination type is the text "1".
TEST_F(NavigateTest, ForwardMoveWithoutCopyStartsFromAFreshRequest)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    routerOf(root).getCommandRequestInfo().setCommand(101);
    routerOf(root).getCommandRequestInfo().setCardNumber("6037991234567890");

    routerOf(root).navigateToViewController("AgreementViewController", false, false);
    ASSERT_EQ(top()->className(), "AgreementViewController");
    const CommandRequestInfo& fresh = routerOf(top()).getCommandRequestInfo();
    EXPECT_EQ(fresh.command(), 0);
    EXPECT_EQ(fresh.type(), 4);
    EXPECT_EQ(fresh.paymentType(), 4);
    EXPECT_EQ(fresh.cardAccountType(), 1);
    EXPECT_EQ(fresh.destinationType(), "1");
    EXPECT_EQ(fresh.cardNumber(), "");
    EXPECT_EQ(fresh.parameters(), "");
    // Without a parameter map the pointer is null, so a screen has to test it before reading.
    EXPECT_EQ(routerOf(top()).getParams(), nullptr);
}

TEST_F(NavigateTest, ParametersReachTheNewScreensRouter)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    routerOf(root).navigateToViewController("AgreementViewController", false, true,
                                            {{"LoadAfterFirstLogin", QStringLiteral("YES")}});
    const QVariantMap* params = routerOf(top()).getParams();
    // Asserted and not just expected, because the next line reads through the pointer.
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->value("LoadAfterFirstLogin").toString(), "YES");
}

TEST_F(NavigateTest, UnknownNamesYieldNothing)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    // The language screen is made only at start-up; the other name is no screen at all.
    EXPECT_FALSE(ScreenTable::contains("LanguageSelectionViewController"));
    EXPECT_FALSE(ScreenTable::contains("NoSuchViewController"));
    // All three ways to a screen are tried with both names: a push, a new stack and a bare
    // preparation. None may end in a half-made move.
    for (const QString& name :
         {QStringLiteral("NoSuchViewController"), QStringLiteral("LanguageSelectionViewController")}) {
        routerOf(root).navigateToViewController(name, false, true);
        routerOf(root).moveToViewController(name, false);
        EXPECT_EQ(routerOf(root).prepareViewController(name, true, nullptr), nullptr) << qPrintable(name);
    }
    // The root is still alone and on top, and no transition was recorded, so the failed moves left
    // nothing to undo.
    EXPECT_EQ(stack()->viewControllers().size(), 1);
    EXPECT_EQ(top(), root);
    EXPECT_TRUE(m_animator.transitions.empty());
}

TEST_F(NavigateTest, PersianForwardMovePushesFromTheLeftWithARightHandBackButton)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot(QStringLiteral("کارت‌ها"));
    routerOf(root).navigateToViewController("AgreementViewController", false, true);

    // One move gives exactly one transition: the router's own push must replace the platform's and
    // not be added to it.
    ASSERT_EQ(m_animator.transitions.size(), 1u);
    EXPECT_EQ(m_animator.transitions.back(),
              (Transition{Transition::Type::Push, Transition::Direction::FromLeft, 0.4}));
    // In Persian the platform's left back button is hidden and the way back sits on the right,
    // labelled with the title of the screen below.
    NavigationItem* item = top()->navigationItem();
    EXPECT_TRUE(item->hidesBackButton());
    ASSERT_TRUE(item->hasRightBarButton());
    EXPECT_EQ(item->rightBarButtonTitle(), "کارت‌ها");
    EXPECT_FALSE(stack()->backButton()->isVisible());
    EXPECT_TRUE(stack()->rightButton()->isVisible());

    // The right-hand button goes back, from the right.
    item->triggerRightBarButton();
    EXPECT_EQ(top(), root);
    // Going back mirrors the way forward: in from the left, out from the right, both in 0.4
    // seconds.
    EXPECT_EQ(m_animator.transitions.back().direction, Transition::Direction::FromRight);
    EXPECT_EQ(m_animator.transitions.back().durationSeconds, 0.4);
}

// Without parameters a title that is empty or only white space is replaced by the Persian word for
// back, so " \n\t" gives "بازگشت". With parameters the title is taken as it stands, so " \n" stays
// " \n" and an empty title stays empty.
TEST_F(NavigateTest, RightHandBackButtonTitleRules)
{
    const struct {
        const char* previousTitle;
        bool withParams;
        const char* expected;
    } cases[] = {
        {"Cards", false, "Cards"},  {"Cards", true, "Cards"}, {"", false, "بازگشت"},
        {" \n\t", false, "بازگشت"}, {"", true, ""},           {" \n", true, " \n"},
    };
    setSettings("fa_IR");
    for (const auto& c : cases) {
        StackScreenA* root = installRoot(QString::fromUtf8(c.previousTitle));
        // Passing a map is what counts, not its content: an empty one already follows the rule for
        // moves with parameters.
        if (c.withParams)
            routerOf(root).navigateToViewController("AgreementViewController", false, true, QVariantMap{});
        else
            routerOf(root).navigateToViewController("AgreementViewController", false, true);
        ASSERT_TRUE(top()->navigationItem()->hasRightBarButton());
        EXPECT_EQ(top()->navigationItem()->rightBarButtonTitle(), QString::fromUtf8(c.expected))
            << "title '" << c.previousTitle << "' params " << c.withParams;
    }
}

// The second argument of the move hides the back button. In Persian it must also keep the
// right-hand button away, since that one would otherwise still lead back.
TEST_F(NavigateTest, HiddenBackButtonLeavesNoWayBackInEitherLanguage)
{
    for (const char* language : {"fa_IR", "en_US"}) {
        setSettings(language);
        StackScreenA* root = installRoot();
        routerOf(root).navigateToViewController("AgreementViewController", true, true);
        EXPECT_TRUE(top()->navigationItem()->hidesBackButton()) << language;
        EXPECT_FALSE(top()->navigationItem()->hasRightBarButton()) << language;
        EXPECT_FALSE(stack()->backButton()->isVisible()) << language;
        EXPECT_FALSE(stack()->rightButton()->isVisible()) << language;
    }
}

TEST_F(NavigateTest, EnglishForwardMoveUsesThePlatformPushAndBackButton)
{
    setSettings("en_US");
    StackScreenA* root = installRoot();
    routerOf(root).navigateToViewController("AgreementViewController", false, true);
    EXPECT_EQ(top()->className(), "AgreementViewController");
    EXPECT_FALSE(top()->navigationItem()->hasRightBarButton());
    EXPECT_FALSE(top()->navigationItem()->hidesBackButton());
    EXPECT_TRUE(stack()->backButton()->isVisible());
    ASSERT_EQ(m_animator.transitions.size(), 1u);
    EXPECT_EQ(m_animator.transitions.back().direction, Transition::Direction::FromRight);
    // The direction is the opposite of the Persian push, and a duration other than 0.4 shows that
    // the platform's own transition was played.
    EXPECT_NE(m_animator.transitions.back().durationSeconds, 0.4);
}

TEST_F(NavigateTest, BackMoveGoesToTheLowestOccurrenceOrToTheRoot)
{
    setSettings("fa_IR");
    auto* root = screenWithRouter<StackScreenC>(app());
    NavigationController* navigation = installStack(root);
    auto* lowerA = screenWithRouter<StackScreenA>(app());
    auto* child = screenWithRouter<StackScreenAChild>(app());
    auto* b = screenWithRouter<StackScreenB>(app());
    auto* upperA = screenWithRouter<StackScreenA>(app());
    // The stack is now root C, lowerA, child and b, with upperA on it and one more B to follow.
    // StackScreenA occurs twice, so the test can tell the lowest match from the nearest.
    for (ViewController* screen : std::initializer_list<ViewController*>{lowerA, child, b, upperA})
        navigation->push(screen, false);
    auto* topScreen = screenWithRouter<StackScreenB>(app());
    navigation->push(topScreen, false);
    // Drops anything recorded while the stack was built, so the counts below concern the back
    // moves alone.
    m_animator.transitions.clear();

    routerOf(topScreen).navigateBackToViewController("StackScreenAChild", false);
    EXPECT_EQ(top(), child) << "the exact class, not its base";
    EXPECT_TRUE(m_animator.transitions.empty()) << "not animated: no transition";

    // The child is itself a StackScreenA by inheritance, so a match by kind could stop where it
    // stands. By exact name the move goes one further down, to lowerA.
    routerOf(child).navigateBackToViewController("StackScreenA", true);
    EXPECT_EQ(top(), lowerA);
    ASSERT_EQ(m_animator.transitions.size(), 1u);
    EXPECT_EQ(m_animator.transitions.back(),
              (Transition{Transition::Type::Push, Transition::Direction::FromRight, 0.4}));

    // This name is not on the stack, so the move ends at the root instead of doing nothing.
    routerOf(lowerA).navigateBackToViewController("CardListViewController", true);
    EXPECT_EQ(top(), root);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigateTest, NewStackReplacesTheRootAndBecomesTheBackMovesFallback)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    routerOf(root).navigateToViewController("AgreementViewController", false, true);
    // Kept just to compare addresses; it is not read through after the move.
    NavigationController* old = stack();
    // The move that follows does not copy the request, so the 9 must not appear on the new root,
    // whose command is 0.
    routerOf(top()).getCommandRequestInfo().setCommand(9);

    routerOf(top()).moveToViewController("FirstLoginViewController", false);
    settle();
    ASSERT_NE(stack(), nullptr);
    EXPECT_NE(stack(), old);
    ASSERT_EQ(stack()->viewControllers().size(), 1);
    ViewController* newRoot = stack()->rootViewController();
    EXPECT_EQ(newRoot->className(), "FirstLoginViewController");
    EXPECT_FALSE(stack()->backButton()->isVisible());
    EXPECT_EQ(routerOf(newRoot).getCommandRequestInfo().command(), 0);
    EXPECT_EQ(m_animator.transitions.back().direction, Transition::Direction::FromLeft);

    // StackScreenA was the root of the replaced stack. As it is no longer there, the back move
    // falls to the new root.
    routerOf(newRoot).navigateToViewController("AgreementViewController", false, true);
    routerOf(top()).navigateBackToViewController("StackScreenA", true);
    EXPECT_EQ(top(), newRoot);
}

TEST_F(NavigateTest, FontScalingDoesNotCompoundWhenAScreenReturnsToTheTop)
{
    // Font size 3 scales by 1.5: the label goes from 14 to 21 and the button from 16 to 24, while
    // the button subclass stays at 16.
    setSettings("fa_IR", 3);
    auto* form = screenWithRouter<ScalingForm>(app(), QStringLiteral("form"));
    installStack(form);
    const auto sizes = [form]() {
        return std::vector<double>{FontHelper::layoutPointSize(form->label->font()),
                                   FontHelper::layoutPointSize(form->button->font()),
                                   FontHelper::layoutPointSize(form->subclassed->font())};
    };
    EXPECT_EQ(sizes(), (std::vector<double>{21, 24, 16}));

    // Covering the form and popping back makes it appear a second time. Scaling from the current
    // size would now give 31.5 and 36 instead of 21 and 24.
    routerOf(form).navigateToViewController("AgreementViewController", false, true);
    routerOf(top()).popCurrentViewController();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(sizes(), (std::vector<double>{21, 24, 16}));

    // The new size counts from the layout size, not from the last result: half of 14 is 7, whereas
    // half of the scaled 21 would be 10.5.
    setSettings("fa_IR", 1);
    routerOf(form).navigateToViewController("AgreementViewController", false, true);
    routerOf(top()).popCurrentViewController();
    EXPECT_EQ(sizes(), (std::vector<double>{7, 8, 16}));
}

// The fonts start from 13 for detail and 17 for text, halved at size 1 and multiplied by 1.5 at
// size 3. Rows grow from 80 to 120 at size 3 but do not shrink at size 1. Size 7, outside the
// three, gives the same as size 2.
TEST_F(NavigateTest, RowHeightsAndCellFontsFollowTheFontSize)
{
    const struct {
        int fontSize;
        double rowHeight, detail, text;
    } cases[] = {{1, 80, 6.5, 8.5}, {2, 80, 13, 17}, {3, 120, 19.5, 25.5}, {7, 80, 13, 17}};
    // One router serves all the cases, so it has to read the font size at each call and not keep
    // the one it was made with.
    Navigate router(app());
    for (const auto& c : cases) {
        setSettings("fa_IR", c.fontSize);
        EXPECT_EQ(router.heightForRowOfTables(), c.rowHeight) << c.fontSize;
        EXPECT_EQ(FontHelper::layoutPointSize(router.retrieveFontForTableViewCell(0, false, true)), c.detail);
        // The second argument chooses bold and the third the smaller detail font; bold must change
        // the weight but not the size.
        const QFont bold = router.retrieveFontForTableViewCell(3, true, false);
        const QFont plain = router.retrieveFontForTableViewCell(3, false, false);
        EXPECT_EQ(FontHelper::layoutPointSize(bold), c.text) << c.fontSize;
        EXPECT_EQ(FontHelper::layoutPointSize(plain), c.text) << c.fontSize;
        EXPECT_TRUE(bold.bold());
        EXPECT_FALSE(plain.bold());
        EXPECT_EQ(plain.family(), "Helvetica");
    }
}

TEST_F(NavigateTest, AlertsAndSheetsShowTheTextsOfTheRoutersLanguage)
{
    // The root and its router are made before either language is set. The same router must then
    // answer in English and in Persian, following the settings of the moment.
    StackScreenA* root = installRoot();
    for (const auto& [language, title, button] :
         {std::tuple{"en_US", "Error", "OK"}, std::tuple{"fa_IR", "خطا", "تأیید"}}) {
        setSettings(language);
        routerOf(root).showLanguageBasedAlert("ERROR_TITLE", "TITLE_NOT_PASSWORD_EQ", "TITLE_OK", nullptr);
        // The newest panel is the last in the list, so it is fetched after the call that shows it.
        OverlayPanel* alert = OverlayPanel::shownPanels().last();
        EXPECT_EQ(alert->title(), QString::fromUtf8(title));
        EXPECT_EQ(alert->buttonTitles(), QStringList{QString::fromUtf8(button)});
        // Closes the alert, so that the next language starts without it.
        alert->clickButton(0);
    }
    setSettings("en_US");
    // The accepting button comes first and the cancel button second, which fixes the indexes a
    // delegate gets: 0 for OK and 1 for Cancel.
    routerOf(root).showLanguageBasedActionSheet("acceptrules", "TITLE_OK", "BTN_CANCEL", nullptr, root->view());
    OverlayPanel* sheet = OverlayPanel::shownPanels().last();
    EXPECT_TRUE(sheet->title().startsWith("Rules of mobile banking"));
    EXPECT_EQ(sheet->buttonTitles(), (QStringList{"OK", "Cancel"}));
    // A missing key shows an empty text, and the alert all the same.
    routerOf(root).showLanguageBasedMessage("NO_SUCH_KEY", "<b>bank text</b>", "TITLE_OK", nullptr);
    EXPECT_EQ(OverlayPanel::shownPanels().last()->title(), "");
    // The message is a text and not a key: it is shown as given, with its tags untouched, and not
    // looked up.
    EXPECT_EQ(OverlayPanel::shownPanels().last()->message(), "<b>bank text</b>");
}

TEST_F(NavigateTest, EveryNameOfTheTableOpensItsOwnScreen)
{
    setSettings("en_US");
    StackScreenA* root = installRoot();
    // Collects the names to find one listed twice, and afterwards gives the number of different
    // screens.
    QSet<QString> seen;
    for (const ScreenTable::Entry& entry : ScreenTable::entries()) {
        SCOPED_TRACE(entry.className.toStdString());
        EXPECT_FALSE(seen.contains(entry.className)) << "named once";
        seen.insert(entry.className);
        EXPECT_TRUE(ScreenTable::contains(entry.className));
        // The router makes a screen of that very class (which loads the layout of that name).
        std::unique_ptr<HalvoraViewController> screen(
            routerOf(root).prepareViewController(entry.className, true, nullptr));
        // These screens never go onto a stack, so the test owns each one and frees it at the end
        // of its turn. A null result stops the test before its class name is read.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->className(), entry.className);
    }
    // Keeps the loop from passing on a table that is empty or has lost many of its entries.
    EXPECT_GE(seen.size(), 70);
}

TEST_F(NavigateTest, BackMoveTargetsInEitherLanguage)
{
    // How a back move is told from the recorded transitions: none at all, a push from the right in
    // 0.4 seconds for Persian, or one from the left with another duration for the platform.
    enum class Played { None, Persian, Platform };
    // The stack, from the root: C, A, AChild, B, A, B (top).
    const struct {
        const char* language;
        const char* className;
        bool animated;
        int expectedTop; // index on the stack above
        Played played;
    } cases[] = {
        {"fa_IR", "StackScreenA", true, 1, Played::Persian},    // lower of two A's
        {"fa_IR", "StackScreenB", true, 3, Played::Persian},    // lower B, not the top one
        {"fa_IR", "StackScreenAChild", false, 2, Played::None}, // exact class, no animation
        {"fa_IR", "StackScreenC", true, 0, Played::Persian},
        {"fa_IR", "CardListViewController", true, 0, Played::Persian}, // absent: the root
        {"en_US", "StackScreenA", true, 1, Played::Platform},
        {"en_US", "StackScreenA", false, 1, Played::None},
        {"en_US", "NoSuchViewController", true, 0, Played::Platform},
    };
    for (const auto& c : cases) {
        setSettings(c.language);
        // The order here is what expectedTop counts in. Once pushed, the screens belong to the
        // stack, and the vector serves only to find them again by index.
        std::vector<ViewController*> screens = {
            screenWithRouter<StackScreenC>(app()),      screenWithRouter<StackScreenA>(app()),
            screenWithRouter<StackScreenAChild>(app()), screenWithRouter<StackScreenB>(app()),
            screenWithRouter<StackScreenA>(app()),      screenWithRouter<StackScreenB>(app())};
        NavigationController* navigation = installStack(screens.front());
        for (size_t i = 1; i < screens.size(); ++i)
            navigation->push(screens[i], false);
        // Hides the bar first, so the later check shows that the back move itself brings it back,
        // animated or not.
        navigation->setNavigationBarHidden(true);
        m_animator.transitions.clear();

        routerOf(screens.back()).navigateBackToViewController(c.className, c.animated);
        const std::string label = std::string(c.language) + " " + c.className + (c.animated ? " animated" : "");
        // Compares pointers, since a class name could not tell the two A screens or the two B
        // screens apart.
        EXPECT_EQ(top(), screens[c.expectedTop]) << label;
        // Everything above the target must be gone: for index 3 the four screens C, A, AChild and
        // B remain.
        EXPECT_EQ(navigation->viewControllers().size(), c.expectedTop + 1) << label;
        EXPECT_FALSE(navigation->isNavigationBarHidden()) << label;
        switch (c.played) {
        case Played::None:
            EXPECT_TRUE(m_animator.transitions.empty()) << label;
            break;
        case Played::Persian:
            // The count is asserted because back() on an empty list is undefined.
            ASSERT_EQ(m_animator.transitions.size(), 1u) << label;
            EXPECT_EQ(m_animator.transitions.back(),
                      (Transition{Transition::Type::Push, Transition::Direction::FromRight, 0.4}))
                << label;
            break;
        case Played::Platform:
            ASSERT_EQ(m_animator.transitions.size(), 1u) << label;
            EXPECT_EQ(m_animator.transitions.back().direction, Transition::Direction::FromLeft) << label;
            EXPECT_NE(m_animator.transitions.back().durationSeconds, 0.4) << label;
            break;
        }
        // Lets pending events run before the next case installs a new stack.
        settle();
    }
}

TEST_F(NavigateTest, ForwardMovesShowAHiddenNavigationBar)
{
    for (const char* language : {"fa_IR", "en_US"}) {
        // A move with a parameter map and one without are separate calls, so the hidden bar is
        // tried with both, in each language.
        for (bool withParams : {false, true}) {
            setSettings(language);
            StackScreenA* root = installRoot();
            stack()->setNavigationBarHidden(true);
            if (withParams)
                routerOf(root).navigateToViewController("AgreementViewController", true, false, QVariantMap{});
            else
                routerOf(root).navigateToViewController("AgreementViewController", true, false);
            EXPECT_EQ(top()->className(), "AgreementViewController") << language;
            EXPECT_FALSE(stack()->isNavigationBarHidden()) << language << " params " << withParams;
        }
    }
}

// Covers both languages with and without copying, because the old stack has to go away and the
// request has to be carried over independently of each other.
TEST_F(NavigateTest, NewStackInEitherLanguageReleasesTheOldOne)
{
    const struct {
        const char* language;
        bool copy;
    } cases[] = {{"fa_IR", false}, {"fa_IR", true}, {"en_US", false}, {"en_US", true}};
    for (const auto& c : cases) {
        setSettings(c.language);
        StackScreenA* root = installRoot();
        routerOf(root).navigateToViewController("AgreementViewController", false, false);
        // These guarded pointers turn null when their objects are deleted, so the release can be
        // checked without touching freed memory.
        QPointer<NavigationController> oldStack = stack();
        QPointer<ViewController> oldRoot = root;
        QPointer<ViewController> oldTop = top();
        routerOf(oldTop).getCommandRequestInfo().setCommand(100);
        routerOf(oldTop).getCommandRequestInfo().setCardNumber("6037991234567890");
        m_animator.transitions.clear();

        // The move is asked of a router belonging to the very stack being replaced. The old
        // objects are therefore looked at only after the pending events have run.
        routerOf(oldTop).moveToViewController("FirstLoginViewController", c.copy);
        settle();
        const std::string label = std::string(c.language) + (c.copy ? " copy" : "");
        EXPECT_TRUE(oldStack.isNull()) << label;
        EXPECT_TRUE(oldRoot.isNull()) << label;
        EXPECT_TRUE(oldTop.isNull()) << label;
        ASSERT_NE(stack(), nullptr) << label;
        ASSERT_EQ(stack()->viewControllers().size(), 1) << label;
        EXPECT_FALSE(stack()->isNavigationBarHidden()) << label;
        EXPECT_FALSE(stack()->backButton()->isVisible()) << label;
        ViewController* newRoot = stack()->rootViewController();
        EXPECT_EQ(newRoot->className(), "FirstLoginViewController") << label;
        // A new root has nothing below it, so even in Persian, where a push would add one, there
        // is no right-hand back button.
        EXPECT_FALSE(newRoot->navigationItem()->hasRightBarButton()) << label;
        EXPECT_FALSE(stack()->rightButton()->isVisible()) << label;
        const CommandRequestInfo& request = routerOf(newRoot).getCommandRequestInfo();
        // With copying, the command 100 and the card number reach the new root; without it the
        // request is new, with command 0 and an empty card number.
        EXPECT_EQ(request.command(), c.copy ? 100 : 0) << label;
        EXPECT_EQ(request.cardNumber(), c.copy ? "6037991234567890" : "") << label;
        const Transition persian{Transition::Type::Push, Transition::Direction::FromLeft, 0.4};
        // The list is tested for being empty first, since nothing here requires an English move to
        // record a transition. English passes as long as the last one is not the Persian push.
        const bool playedPersian = !m_animator.transitions.empty() && m_animator.transitions.back() == persian;
        EXPECT_EQ(playedPersian, QLatin1String(c.language) == QLatin1String("fa_IR")) << label;
    }
}

TEST_F(NavigateTest, FontScalingTakesOnlyTheTopElementsOfTheRightKinds)
{
    // Which elements a screen's font scaling reaches, by where they sit and what they are.
    enum class Holder { View, ExactScrollView, SubclassedScrollView };
    // An exact ScrollView is entered and its content scaled, but then a label beside it is left
    // alone. A subclass counts as an ordinary child: its content is not entered, and the label
    // beside it is scaled.
    const struct {
        Holder holder;
        bool elementsScaled; // the elements inside the holder
        bool siblingScaled;  // a label beside the scroll view, directly on the view
    } cases[] = {
        {Holder::View, true, true},
        {Holder::ExactScrollView, true, false},
        {Holder::SubclassedScrollView, false, true},
    };
    setSettings("fa_IR", 3);
    Navigate router(app());
    for (const auto& c : cases) {
        // Made anew for each case, and as the parent of all the widgets below it deletes them at
        // the end of the turn.
        QWidget view;
        QWidget* holder = &view;
        if (c.holder == Holder::ExactScrollView)
            holder = (new ScrollView(&view))->contentView();
        else if (c.holder == Holder::SubclassedScrollView)
            holder = (new SubclassedScrollView(&view))->contentView();
        auto* sibling = new QLabel(QStringLiteral("beside"), &view);

        // Titles decide as well as classes: a push button without a title is not scaled, nor is a
        // check box, although it has one.
        const struct {
            const char* kind;
            QWidget* widget;
            bool scalable;
        } elements[] = {
            {"label", new QLabel(QStringLiteral("a"), holder), true},
            {"label subclass", new SubclassedLabel(QStringLiteral("b"), holder), true},
            {"titled button", new QPushButton(QStringLiteral("OK"), holder), true},
            {"untitled button", new QPushButton(holder), false},
            {"button subclass", new SubclassedButton(QStringLiteral("c"), holder), false},
            {"text field", new TextField(holder), true},
            {"text view", new QTextEdit(holder), true},
            {"check box", new QCheckBox(QStringLiteral("d"), holder), false},
        };
        // The group is a direct child of the holder, but the label sits one level deeper. Scaling
        // does not search that far, so the label stays at 10 in all three cases.
        auto* group = new QWidget(holder);
        auto* nested = new QLabel(QStringLiteral("deep"), group);
        for (QWidget* w : {static_cast<QWidget*>(sibling), static_cast<QWidget*>(nested)})
            FontHelper::setLayoutPointSize(w, 10);
        for (const auto& e : elements)
            FontHelper::setLayoutPointSize(e.widget, 10);

        for (int pass = 0; pass < 2; ++pass) { // a second pass does not compound
            // With font size 3 a base of 10 becomes 15. The second pass must give 15 again and not
            // 22.5.
            router.updateFontsOnView(&view);
            for (const auto& e : elements)
                EXPECT_EQ(FontHelper::layoutPointSize(e.widget->font()), c.elementsScaled && e.scalable ? 15 : 10)
                    << e.kind << " holder " << static_cast<int>(c.holder) << " pass " << pass;
            EXPECT_EQ(FontHelper::layoutPointSize(nested->font()), 10)
                << "nested, holder " << static_cast<int>(c.holder);
            // When the elements sit directly on the view, the sibling is just one more label among
            // them, so it is checked only beside a scroll view.
            if (c.holder != Holder::View) {
                EXPECT_EQ(FontHelper::layoutPointSize(sibling->font()), c.siblingScaled ? 15 : 10)
                    << "sibling, holder " << static_cast<int>(c.holder);
            }
        }
    }
    // A view without elements is left as it is.
    QWidget empty;
    FontHelper::setLayoutPointSize(&empty, 10);
    router.updateFontsOnView(&empty);
    EXPECT_EQ(FontHelper::layoutPointSize(empty.font()), 10);
}

TEST_F(NavigateTest, AlertAndSheetTellTheirDelegateTheButtonIndex)
{
    setSettings("en_US");
    StackScreenA* root = installRoot();
    // A local object that the panels call back, so it has to outlive each tap made below.
    RecordingDelegate delegate;

    routerOf(root).showLanguageBasedAlert("ERROR_TITLE", "TITLE_NOT_PASSWORD_EQ", "TITLE_OK", &delegate);
    ASSERT_EQ(OverlayPanel::shownPanels().last()->buttonCount(), 1) << "no cancel button";
    OverlayPanel::shownPanels().last()->clickButton(0);
    routerOf(root).showLanguageBasedMessage("ERROR_TITLE", "a text", "TITLE_OK", &delegate);
    OverlayPanel::shownPanels().last()->clickButton(0);
    // A keyed alert and one with a free message report alike: each has a single button, and its
    // index is 0.
    EXPECT_EQ(delegate.alertIndexes, (std::vector<int>{0, 0}));
    // A router answers its own alerts: the tap closes the alert and does nothing more.
    routerOf(root).showLanguageBasedAlert("ERROR_TITLE", "TITLE_NOT_PASSWORD_EQ", "TITLE_OK", root->navigateDelegate());
    OverlayPanel::shownPanels().last()->clickButton(0);
    settle();
    EXPECT_EQ(top(), root);

    // The second button is tapped before the first, so the recorded 1 and 0 show that the index
    // follows the button and not the order of the sheets.
    for (int tapped : {1, 0}) {
        routerOf(root).showLanguageBasedActionSheet("acceptrules", "TITLE_OK", "BTN_CANCEL", &delegate, root->view());
        OverlayPanel* sheet = OverlayPanel::shownPanels().last();
        ASSERT_EQ(sheet->buttonCount(), 2);
        sheet->clickButton(tapped);
    }
    EXPECT_EQ(delegate.sheetIndexes, (std::vector<int>{1, 0}));
    // Runs what the last sheet still has pending while the delegate exists.
    settle();
}

#include "Navigate_test.moc"
