/*
 * Drives a real navigation stack through the routers of its screens and checks what each move
 * leaves behind. A test usually sets the language and font size, installs a root screen with a
 * router of its own, and calls a move on that router. It then reads the stack's top screen, that
 * screen's navigation item, the transitions the fixture's animator recorded and the request held
 * by the new screen's router. Requests belong to routers, not to the stack, so the copy tests
 * compare the routers of two screens. The last tests leave navigation aside for font scaling, row
 * heights and translated panels.
 */
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/FontHelper.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/flow/HalvoraViewController.h"
#include "ui/flow/Navigate.h"
#include "ui/flow/ScreenTable.h"

namespace navtest
{

// Screens of names the screen table does not hold, pushed straight onto the stack.
class StackScreenA : public HalvoraViewController
{
    Q_OBJECT
};
class StackScreenB : public HalvoraViewController
{
    Q_OBJECT
};
class StackScreenC : public HalvoraViewController
{
    Q_OBJECT
};
// Derives from StackScreenA so that a back move by class name can be told from one that also
// accepts subclasses: a search for "StackScreenA" must pass over this screen.
class StackScreenAChild : public StackScreenA
{
    Q_OBJECT
};

// Is a QPushButton by inheritance but has a class name of its own through Q_OBJECT. The scaling
// test expects it to keep its 16 points where the plain button next to it changes, so it marks the
// line between exact class and subclass.
class SubclassedButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// A form on a scroll view that scales its fonts every time it comes to the top.
class ScalingForm : public HalvoraViewController
{
    Q_OBJECT
public:
    // The three widgets are null until loadView() has run, so read them only after the form has
    // been shown.
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
    SubclassedButton* subclassed = nullptr;

    void viewWillAppear(bool animated) override
    {
        HalvoraViewController::viewWillAppear(animated);
        // Runs on every appearance, not once after loading. That repetition is what the
        // compounding test relies on: scaling that started from the current size would grow or
        // shrink the fonts on each return.
        navigateDelegate()->updateFontsOnView(view());
    }

protected:
    QWidget* loadView() override
    {
        auto* root = new QWidget;
        root->resize(320, 480);
        // The labelled widgets sit in the scroll view's content view, not directly under the root,
        // so the font update has to descend through the scroll view to reach them.
        auto* scroll = new ScrollView(root);
        scroll->setGeometry(0, 0, 320, 480);
        label = new QLabel(QStringLiteral("amount"), scroll->contentView());
        // These layout sizes are the unscaled base. At font size 3 the label's 14 becomes 21, at
        // font size 1 it becomes 7.
        FontHelper::setLayoutPointSize(label, 14);
        button = new QPushButton(QStringLiteral("OK"), scroll->contentView());
        FontHelper::setLayoutPointSize(button, 16);
        subclassed = new SubclassedButton(QStringLiteral("other"), scroll->contentView());
        FontHelper::setLayoutPointSize(subclassed, 16);
        return root;
    }
};

// Each call makes a new router, so two screens built here never share a request or parameters. The
// screen comes back as a bare pointer, to be put on a stack by the caller.
template <class T> T* screenWithRouter(const QString& title = QString())
{
    auto* screen = new T;
    screen->setNavigateDelegate(std::make_shared<Navigate>());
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
        auto* root = screenWithRouter<StackScreenA>(title);
        installStack(root);
        return root;
    }
    // Both casts are unchecked: the screen must be a HalvoraViewController whose delegate is a
    // Navigate, and the delegate must not be null. The reference is good only while that screen's
    // router lives.
    Navigate& routerOf(ViewController* screen)
    {
        return *static_cast<Navigate*>(static_cast<HalvoraViewController*>(screen)->navigateDelegate());
    }
    // Asks for the current stack on each call, so after a move that replaces the stack it answers
    // for the new one.
    ViewController* top() const { return stack()->topViewController(); }
};

TEST_F(NavigateTest, ForwardMoveWithCopyHandsTheRequestOnAndKeepsBothIndependent)
{
    setSettings("en_US");
    StackScreenA* root = installRoot();
    CommandRequestInfo& request = routerOf(root).getCommandRequestInfo();
    request.setCommand(105);
    request.setType(8);
    request.setCardNumber("6037991234567890");
    request.setCardTitle("salary");
    // Set to a value other than the default on purpose: the copy takes command, type, card number
    // and title, but the new screen's separator is expected to read "#", not "|".
    request.setChrSpltr("|");

    routerOf(root).navigateToViewController("AgreementViewController", false, true);
    // Stops the test if nothing was pushed. Otherwise top() would still be the root and the checks
    // below would compare the root's request with itself.
    ASSERT_EQ(top()->className(), "AgreementViewController");
    CommandRequestInfo& copied = routerOf(top()).getCommandRequestInfo();
    EXPECT_EQ(copied.command(), 105);
    EXPECT_EQ(copied.type(), 8);
    EXPECT_EQ(copied.cardNumber(), "6037991234567890");
    EXPECT_EQ(copied.cardTitle(), "salary");
    EXPECT_EQ(copied.chrSpltr(), "#");

    // Writes to the copy and reads the original, which shows that the two routers hold separate
    // objects and not one shared request.
    copied.setCardNumber("5022291111111111");
    EXPECT_EQ(request.cardNumber(), "6037991234567890");
}

TEST_F(NavigateTest, ForwardMoveWithoutCopyStartsFromAFreshRequest)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    routerOf(root).getCommandRequestInfo().setCommand(101);
    routerOf(root).getCommandRequestInfo().setCardNumber("6037991234567890");

    routerOf(root).navigateToViewController("AgreementViewController", false, false);
    ASSERT_EQ(top()->className(), "AgreementViewController");
    const CommandRequestInfo& fresh = routerOf(top()).getCommandRequestInfo();
    // The defaults of an untouched request: not all are zero or empty, as type and payment type
    // start at 4, the card account type at 1 and the destination type at "1".
    EXPECT_EQ(fresh.command(), 0);
    EXPECT_EQ(fresh.type(), 4);
    EXPECT_EQ(fresh.paymentType(), 4);
    EXPECT_EQ(fresh.cardAccountType(), 1);
    EXPECT_EQ(fresh.destinationType(), "1");
    EXPECT_EQ(fresh.cardNumber(), "");
    EXPECT_EQ(fresh.parameters(), "");
    // A move made without parameters leaves a null pointer, not an empty map, so callers have to
    // test it before use.
    EXPECT_EQ(routerOf(top()).getParams(), nullptr);
}

TEST_F(NavigateTest, ParametersReachTheNewScreensRouter)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    routerOf(root).navigateToViewController("AgreementViewController", false, true,
                                            {{"LoadAfterFirstLogin", QStringLiteral("YES")}});
    const QVariantMap* params = routerOf(top()).getParams();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->value("LoadAfterFirstLogin").toString(), "YES");
}

TEST_F(NavigateTest, ScreensNotBuiltOrUnknownYieldNothing)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    // Being listed and being creatable are separate: this name is in the table, yet create()
    // returns null for it. The language selection screen is not listed at all.
    EXPECT_TRUE(ScreenTable::contains("LoginViewController"));
    EXPECT_EQ(ScreenTable::create("LoginViewController"), nullptr);
    EXPECT_FALSE(ScreenTable::contains("LanguageSelectionViewController"));
    // An assertion, because the at() calls below need the entries to exist. Positions count from
    // zero, and the same class name may stand in the table twice, here at 5 and 12.
    ASSERT_EQ(ScreenTable::entries().size(), 73u);
    EXPECT_EQ(ScreenTable::entries().front().className, "FirstLoginViewController");
    EXPECT_EQ(ScreenTable::entries().at(5).className, "PasswordViewController");
    EXPECT_EQ(ScreenTable::entries().at(12).className, "PasswordViewController");
    EXPECT_EQ(ScreenTable::entries().back().className, "EvoucherRFIDCardChargeViewController");

    // A listed name without a screen, an unknown name and an unlisted one must all end the same
    // way for the three calls: no screen, the stack as it was and no transition recorded.
    for (const char* name : {"LoginViewController", "NoSuchViewController", "LanguageSelectionViewController"}) {
        routerOf(root).navigateToViewController(name, false, true);
        routerOf(root).moveToViewController(name, false);
        EXPECT_EQ(routerOf(root).prepareViewController(name, true, nullptr), nullptr) << name;
    }
    EXPECT_EQ(stack()->viewControllers().size(), 1);
    EXPECT_EQ(top(), root);
    EXPECT_TRUE(m_animator.transitions.empty());
}

TEST_F(NavigateTest, PersianForwardMovePushesFromTheLeftWithARightHandBackButton)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot(QStringLiteral("کارت‌ها"));
    routerOf(root).navigateToViewController("AgreementViewController", false, true);

    ASSERT_EQ(m_animator.transitions.size(), 1u);
    EXPECT_EQ(m_animator.transitions.back(),
              (Transition{Transition::Type::Push, Transition::Direction::FromLeft, 0.4}));
    // In Persian the platform's back button is hidden and a right-hand bar button stands in for
    // it, titled after the screen below.
    NavigationItem* item = top()->navigationItem();
    EXPECT_TRUE(item->hidesBackButton());
    ASSERT_TRUE(item->hasRightBarButton());
    EXPECT_EQ(item->rightBarButtonTitle(), "کارت‌ها");
    EXPECT_FALSE(stack()->backButton()->isVisible());
    EXPECT_TRUE(stack()->rightButton()->isVisible());

    // The right-hand button goes back, from the right.
    item->triggerRightBarButton();
    EXPECT_EQ(top(), root);
    EXPECT_EQ(m_animator.transitions.back().direction, Transition::Direction::FromRight);
    EXPECT_EQ(m_animator.transitions.back().durationSeconds, 0.4);
}

TEST_F(NavigateTest, RightHandBackButtonTitleRules)
{
    // Without parameters a title that is empty or only white space gives way to the Persian word
    // for "back". With parameters the previous title is used as it is, so " \n" stays " \n".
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
        // An empty map still counts as parameters. What changes the title rule is that the
        // argument is passed, not what it contains.
        if (c.withParams)
            routerOf(root).navigateToViewController("AgreementViewController", false, true, QVariantMap{});
        else
            routerOf(root).navigateToViewController("AgreementViewController", false, true);
        ASSERT_TRUE(top()->navigationItem()->hasRightBarButton());
        EXPECT_EQ(top()->navigationItem()->rightBarButtonTitle(), QString::fromUtf8(c.expected))
            << "title '" << c.previousTitle << "' params " << c.withParams;
    }
}

TEST_F(NavigateTest, HiddenBackButtonLeavesNoWayBackInEitherLanguage)
{
    for (const char* language : {"fa_IR", "en_US"}) {
        setSettings(language);
        StackScreenA* root = installRoot();
        routerOf(root).navigateToViewController("AgreementViewController", true, true);
        EXPECT_TRUE(top()->navigationItem()->hidesBackButton()) << language;
        // Hiding the back button must also suppress the Persian right-hand button, or the user
        // could still leave the screen that way.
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
    // The 0.4 seconds belong to the Persian transition. The platform's own duration is not fixed
    // here, only that it differs.
    EXPECT_NE(m_animator.transitions.back().durationSeconds, 0.4);
}

TEST_F(NavigateTest, BackMoveGoesToTheLowestOccurrenceOrToTheRoot)
{
    setSettings("fa_IR");
    auto* root = screenWithRouter<StackScreenC>();
    NavigationController* navigation = installStack(root);
    auto* lowerA = screenWithRouter<StackScreenA>();
    auto* child = screenWithRouter<StackScreenAChild>();
    auto* b = screenWithRouter<StackScreenB>();
    auto* upperA = screenWithRouter<StackScreenA>();
    // The element type is spelled out because the pointers have different classes, from which a
    // plain braced list could not deduce one type. From the bottom the stack becomes C, A, AChild,
    // B, A, and another B goes on top next.
    for (ViewController* screen : std::initializer_list<ViewController*>{lowerA, child, b, upperA})
        navigation->push(screen, false);
    auto* topScreen = screenWithRouter<StackScreenB>();
    navigation->push(topScreen, false);
    // Drops whatever the setup recorded, so that the counts below belong to the back moves alone.
    m_animator.transitions.clear();

    routerOf(topScreen).navigateBackToViewController("StackScreenAChild", false);
    EXPECT_EQ(top(), child) << "the exact class, not its base";
    EXPECT_TRUE(m_animator.transitions.empty()) << "not animated: no transition";

    // The stack is now C, A, AChild. The move starts on the child, which is also a StackScreenA by
    // inheritance, and must still go one screen further down to the real one.
    routerOf(child).navigateBackToViewController("StackScreenA", true);
    EXPECT_EQ(top(), lowerA);
    ASSERT_EQ(m_animator.transitions.size(), 1u);
    EXPECT_EQ(m_animator.transitions.back(),
              (Transition{Transition::Type::Push, Transition::Direction::FromRight, 0.4}));

    // No screen of this class is on the stack, so the move falls back to the root instead of doing
    // nothing.
    routerOf(lowerA).navigateBackToViewController("CardListViewController", true);
    EXPECT_EQ(top(), root);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigateTest, NewStackReplacesTheRootAndBecomesTheBackMovesFallback)
{
    setSettings("fa_IR");
    StackScreenA* root = installRoot();
    routerOf(root).navigateToViewController("AgreementViewController", false, true);
    // Kept only to compare addresses; it is not dereferenced after the stack has been replaced.
    NavigationController* old = stack();
    // A value the new root must not inherit: its command is expected to be 0, so replacing the
    // stack starts with a fresh request.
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

    routerOf(newRoot).navigateToViewController("AgreementViewController", false, true);
    // StackScreenA was the root of the replaced stack and is not on this one. The move therefore
    // ends at the new root, which shows that the fallback follows the current stack.
    routerOf(top()).navigateBackToViewController("StackScreenA", true);
    EXPECT_EQ(top(), newRoot);
}

TEST_F(NavigateTest, FontScalingDoesNotCompoundWhenAScreenReturnsToTheTop)
{
    setSettings("fa_IR", 3);
    auto* form = screenWithRouter<ScalingForm>(QStringLiteral("form"));
    installStack(form);
    // Reads the fonts when it is called, not when it is defined, so the same lambda serves before
    // and after each return.
    const auto sizes = [form]() {
        return std::vector<double>{FontHelper::layoutPointSize(form->label->font()),
                                   FontHelper::layoutPointSize(form->button->font()),
                                   FontHelper::layoutPointSize(form->subclassed->font())};
    };
    // Font size 3 multiplies by 1.5: 14 gives 21 and 16 gives 24. Scaling again from the scaled
    // sizes would give 31.5 and 36 after the return below.
    EXPECT_EQ(sizes(), (std::vector<double>{21, 24, 16}));

    routerOf(form).navigateToViewController("AgreementViewController", false, true);
    routerOf(top()).popCurrentViewController();
    ASSERT_EQ(top(), form);
    EXPECT_EQ(sizes(), (std::vector<double>{21, 24, 16}));

    setSettings("fa_IR", 1);
    // Changing the setting is not enough for this check; the form has to leave the top and come
    // back so that viewWillAppear() runs. The sizes are then half the layout sizes, 14 to 7 and 16
    // to 8, not half of 21 and 24.
    routerOf(form).navigateToViewController("AgreementViewController", false, true);
    routerOf(top()).popCurrentViewController();
    EXPECT_EQ(sizes(), (std::vector<double>{7, 8, 16}));
}

TEST_F(NavigateTest, RowHeightsAndCellFontsFollowTheFontSize)
{
    const struct {
        int fontSize;
        // Fonts scale from 13 and 17 by 0.5, 1 and 1.5. The row height grows from 80 to 120 at
        // size 3 but does not shrink at size 1, and the unknown size 7 gives the same as size 2.
        double rowHeight, detail, text;
    } cases[] = {{1, 80, 6.5, 8.5}, {2, 80, 13, 17}, {3, 120, 19.5, 25.5}, {7, 80, 13, 17}};
    // One router without a screen serves all cases although the settings change after it is built,
    // so it must read the font size on each call.
    Navigate router;
    for (const auto& c : cases) {
        setSettings("fa_IR", c.fontSize);
        EXPECT_EQ(router.heightForRowOfTables(), c.rowHeight) << c.fontSize;
        // The last argument picks the detail size, the second one bold. The expected sizes are
        // exact binary fractions, so comparing doubles for equality is sound.
        EXPECT_EQ(FontHelper::layoutPointSize(router.retrieveFontForTableViewCell(0, false, true)), c.detail);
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
    // Installed once, before the language is set, and used for both languages: the texts must be
    // looked up when the panel is shown.
    StackScreenA* root = installRoot();
    for (const auto& [language, title, button] :
         {std::tuple{"en_US", "Error", "OK"}, std::tuple{"fa_IR", "خطا", "تأیید"}}) {
        setSettings(language);
        routerOf(root).showLanguageBasedAlert("ERROR_TITLE", "TITLE_NOT_PASSWORD_EQ", "TITLE_OK", nullptr);
        OverlayPanel* alert = OverlayPanel::shownPanels().last();
        EXPECT_EQ(alert->title(), QString::fromUtf8(title));
        EXPECT_EQ(alert->buttonTitles(), QStringList{QString::fromUtf8(button)});
        // Closes the alert before the next language, so that the next round finds its own panel
        // last.
        alert->clickButton(0);
    }
    setSettings("en_US");
    routerOf(root).showLanguageBasedActionSheet("acceptrules", "TITLE_OK", "BTN_CANCEL", nullptr, root->view());
    OverlayPanel* sheet = OverlayPanel::shownPanels().last();
    EXPECT_TRUE(sheet->title().startsWith("Rules of mobile banking"));
    EXPECT_EQ(sheet->buttonTitles(), (QStringList{"OK", "Cancel"}));
    // A missing key shows an empty text, and the alert all the same.
    routerOf(root).showLanguageBasedMessage("NO_SUCH_KEY", "<b>bank text</b>", "TITLE_OK", nullptr);
    EXPECT_EQ(OverlayPanel::shownPanels().last()->title(), "");
    // Here the second argument is the text itself and not a key, unlike in
    // showLanguageBasedAlert(). It reaches the panel unchanged, markup included.
    EXPECT_EQ(OverlayPanel::shownPanels().last()->message(), "<b>bank text</b>");
}

#include "Navigate_test.moc"
