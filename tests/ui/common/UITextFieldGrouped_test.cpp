/*
 * Drives text fields by keyboard, input method and clipboard to check the two live formats that
 * UITextFieldGrouped attaches: amounts with thousands commas, and digits kept in dash-separated
 * groups. Each test attaches a format first and enters text after it, so the formatter reacts to
 * every change as it would for a user. The expected text then covers both the regrouping and the
 * characters that are dropped. The last test covers the opposite direction, where grouping commas
 * are taken out again for request texts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include "platform/ui/TextField.h"
#include "ui/common/GroupedAmountField.h"
#include "ui/common/UITextFieldGrouped.h"

namespace
{

// What the field shows after each typed or deleted character.
struct Step {
    const char* keys; // typed as they are; "<" is a Backspace
    const char* shown;
};

// Types into the field without clearing it, so each step builds on the text left by the one
// before. The text is compared once per step, after the last key of that step, and the cursor has
// to stand behind the last character.
void run(TextField& field, const std::vector<Step>& steps, const char* name)
{
    for (const Step& step : steps) {
        for (const char* k = step.keys; *k; ++k) {
            if (*k == '<')
                QTest::keyClick(&field, Qt::Key_Backspace);
            else
                QTest::keyClicks(&field, QString(QLatin1Char(*k)));
        }
        EXPECT_EQ(field.text(), QString::fromUtf8(step.shown)) << name << " after '" << step.keys << "'";
        EXPECT_EQ(field.cursorPosition(), field.text().size()) << name;
    }
}

class GroupedFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        field.resize(300, 31);
        field.show();
        field.setFocus();
    }
    TextField field;
};

} // namespace

TEST_F(GroupedFieldTest, AmountFieldGroupsByThousandsWhileTyping)
{
    UITextFieldGrouped::attachFormatTextAsNumber(&field);
    UITextFieldGrouped::attachFormatTextAsNumber(&field); // a second set-up keeps one action
    // Deleting regroups as well: a Backspace on "1,234,567" leaves "1,234,56", which becomes
    // "123,456". Removing the last digit leaves the field empty, not "0".
    run(field,
        {{"1", "1"},
         {"234", "1,234"},
         {"567", "1,234,567"},
         {"<", "123,456"},
         {"<<", "1,234"},
         {"<", "123"},
         {"<<<", ""}},
        "amount");
    // Eleven digits exceed a 32-bit integer, so the amount must not be narrowed on its way through
    // the formatter.
    QTest::keyClicks(&field, "12345678901");
    EXPECT_EQ(field.text(), "12,345,678,901");
    EXPECT_EQ(GroupedAmountField::amountText(&field), "12345678901");

    // A text with a comma but no digit is formatted as zero, unlike a field that was emptied by
    // deleting.
    field.setText(",");
    UITextFieldGrouped::formatTextAsNumber(&field);
    EXPECT_EQ(field.text(), "0");
}

TEST_F(GroupedFieldTest, NumberFieldKeepsDigitsGroupByGroup)
{
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(&field);
    // Leading zeros stay, since the digits are an identifier and not a quantity. The second dash
    // closes an empty group, which is filled with a zero: "0912-" and "-" give "0912-0-". Three
    // Backspaces then take off the dash, that zero and the first dash.
    run(field, {{"09", "09"}, {"1a2", "0912"}, {"-", "0912-"}, {"-", "0912-0-"}, {"<<<", "0912"}, {"x", "0912"}},
        "number");

    field.clear();
    QTest::keyClicks(&field, "6037990012345678");
    EXPECT_EQ(field.text(), "6037990012345678") << "a 16-digit card number whose 13th digit is 0";
    field.clear();
    // Twenty-four digits with a leading zero fit no 64-bit integer and would lose the zero in a
    // conversion, so the group has to be handled as text.
    QTest::keyClicks(&field, "012345678901234567890123");
    EXPECT_EQ(field.text(), "012345678901234567890123") << "a 24-digit IBAN";
}

TEST_F(GroupedFieldTest, AChangeInsideTheTextLeavesTheCursorAtTheEnd)
{
    const struct {
        bool amount;
        const char* before;
        int cursor;
        const char* typed;
        const char* shown;
    } cases[] = {
        {true, "1,234", 1, "5", "15,234"},  // the grouping stays as it was
        {true, "1,234", 3, "9", "12,934"},  // the grouping moves
        {false, "0912", 2, "5", "09512"},   // nothing to drop
        {false, "0912", 2, "x", "09"},      // what follows a letter is dropped
        {false, "12-34", 3, "0", "12-034"}, // a leading zero kept in its group
    };
    // Each case gets its own field, because the kind of format differs between cases. With "1,234"
    // and the cursor at 3, typing 9 gives "1,2934", which is regrouped to "12,934".
    for (const auto& c : cases) {
        TextField typed;
        typed.show();
        typed.setFocus();
        if (c.amount)
            UITextFieldGrouped::attachFormatTextAsNumber(&typed);
        else
            UITextFieldGrouped::attachFormatTextAsOnlyNumber(&typed);
        typed.setText(c.before);
        typed.setCursorPosition(c.cursor);
        QTest::keyClicks(&typed, c.typed);
        EXPECT_EQ(typed.text(), c.shown) << c.before << " + " << c.typed;
        EXPECT_EQ(typed.cursorPosition(), typed.text().size()) << c.before << " + " << c.typed;
    }
}

TEST_F(GroupedFieldTest, AFieldHasOneKindAtATime)
{
    UITextFieldGrouped::attachFormatTextAsNumber(&field);
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(&field);
    // Amount grouping would show "1,234" here, so the plain digits prove that the later attachment
    // replaced the earlier one.
    QTest::keyClicks(&field, "1234");
    EXPECT_EQ(field.text(), "1234");
}

TEST_F(GroupedFieldTest, PersianAndArabicIndicDigitsAreTheAsciiDigitsInBothKinds)
{
    const struct {
        const char* name;
        void (*attach)(TextField*);
        const char* entered; // as the user's keyboard or clipboard gives it
        const char* shown;
    } cases[] = {
        {"number, persian", UITextFieldGrouped::attachFormatTextAsOnlyNumber, "۱۲۳۴۵۶", "123456"},
        {"number, arabic-indic", UITextFieldGrouped::attachFormatTextAsOnlyNumber, "٠٩١٢٣", "09123"},
        {"number, mixed with ascii and groups", UITextFieldGrouped::attachFormatTextAsOnlyNumber, "۱2۳-٤", "123-4"},
        {"amount, persian", UITextFieldGrouped::attachFormatTextAsNumber, "۱۲۵۰۰۰۰", "1,250,000"},
        {"amount, arabic-indic", UITextFieldGrouped::attachFormatTextAsNumber, "٩٩٩٩", "9,999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString entered = QString::fromUtf8(c.entered);
        // The three ways in reach the field through different events, so a conversion tied to key
        // presses alone would fail the other two.
        for (const char* how : {"typed", "committed", "pasted"}) {
            SCOPED_TRACE(how);
            TextField fresh;
            fresh.resize(300, 31);
            fresh.show();
            fresh.setFocus();
            c.attach(&fresh);
            if (QLatin1String(how) == QLatin1String("typed")) {
                for (const QChar ch : entered) {
                    // The key event is built by hand because QTest::keyClicks narrows characters
                    // to Latin-1, which has no Persian or Arabic-Indic digits.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                    QApplication::sendEvent(&fresh, &press);
                }
            } else if (QLatin1String(how) == QLatin1String("committed")) {
                QInputMethodEvent commit;
                commit.setCommitString(entered);
                QApplication::sendEvent(&fresh, &commit);
            } else {
                QApplication::clipboard()->setText(entered);
                fresh.paste();
            }
            EXPECT_EQ(fresh.text(), QString::fromUtf8(c.shown));
        }
    }
}

TEST(GroupedAmountField, RequestTextsNeverHoldAGroupingComma)
{
    EXPECT_EQ(GroupedAmountField::withoutGrouping("1,234,567"), "1234567");
    EXPECT_EQ(GroupedAmountField::withoutGrouping(",,"), "");
    // A null field counts as an empty amount, so callers need no check of their own.
    EXPECT_EQ(GroupedAmountField::amountText(nullptr), "");
}
