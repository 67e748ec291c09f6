/*
 * Exercises a line edit that filters what the user enters. Typed or pasted text first has its
 * digits converted and its characters checked, then a ShouldChange hook may refuse the edit, and
 * the editing-changed actions run only after an accepted one. Text set with setText() goes past
 * both the hook and the actions. Form supplies two focusable fields in an active window, and the
 * helpers below feed them key events and clipboard pastes. The remaining tests cover the Return
 * key, input hints and masking.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/ui/TextField.h"
#include "tests/support/RecordingAnimator.h"

namespace
{
// The length rule of the forms: the text after the change must not pass `limit`.
TextField::ShouldChange lengthLimit(int limit)
{
    // The hook runs before the edit, so text() is still the old text: the new length is the old
    // one, less the characters replaced, plus those put in. `limit` is captured by value, as the
    // hook is called long after this function has returned.
    return [limit](TextField* field, int, int length, const QString& replacement) {
        return field->text().size() - length + replacement.size() <= limit;
    };
}

// A window with two fields, the first of which has the focus.
struct Form {
    Form()
    {
        window.resize(320, 480);
        // The window is the parent and deletes both fields, so the plain pointers below are valid
        // as long as the Form is.
        first = new TextField(&window);
        second = new TextField(&window);
        first->setGeometry(10, 10, 300, 30);
        second->setGeometry(10, 50, 300, 30);
        window.show();
        // Keyboard focus exists only in the active window, so this comes before setFocus(); the
        // tests that ask hasFocus() depend on it.
        QApplication::setActiveWindow(&window);
        first->setFocus();
    }
    QWidget window;
    TextField* first;
    TextField* second;
};

// Types any characters (QTest::keyClicks knows only Latin-1 keys), one key event per character.
void typeText(QWidget* field, const QString& text)
{
    // Goes by UTF-16 units, so a character outside the basic plane would arrive as two halves. The
    // texts used here have none.
    for (const QChar c : text) {
        // The character travels only in the event's text; Key_unknown keeps the field from acting
        // on a key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

void pasteInto(TextField* field, const QString& text)
{
    // The clipboard is shared by the whole application, so it is filled right before each paste.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

struct PasteCase {
    // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores, and no name twice.
    const char* name;
    QString before;
    QString pasted;
    QString after;
};

class PasteOverLimit : public ::testing::TestWithParam<PasteCase>
{
};

TEST_P(PasteOverLimit, IsRefusedWholeNeverTruncated)
{
    const PasteCase& c = GetParam();
    Form form;
    // Installed before the starting text is set, which does no harm because setText() doesn't ask
    // the hook.
    form.first->setShouldChange(lengthLimit(6));
    form.first->setText(c.before);
    // Puts the cursor at the end, so the paste adds to the text.
    form.first->setCursorPosition(static_cast<int>(c.before.size()));
    pasteInto(form.first, c.pasted);
    EXPECT_EQ(form.first->text(), c.after);
}

// The limit is 6. Pasting "3456" after "12" gives 2 - 0 + 4 = 6 and is accepted. "34567" gives 7,
// and the field stays at "12" instead of taking the four characters that would fit.
const PasteCase pasteCases[] = {
    {"fitsExactly", "12", "3456", "123456"},
    {"oneTooMany", "12", "34567", "12"},
    {"farTooLong", "", "12345678901234567890", ""},
    {"intoAFullField", "123456", "7", "123456"},
};

INSTANTIATE_TEST_SUITE_P(Fields, PasteOverLimit, ::testing::ValuesIn(pasteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFieldHook, TypingStopsAtTheLimitAndDeletingIsAlwaysPossible)
{
    Form form;
    QList<std::tuple<int, int, QString>> asked;
    form.first->setShouldChange([&asked](TextField* field, int start, int length, const QString& replacement) {
        // Recorded before the decision, so refused edits are in the list as well.
        asked.append({start, length, replacement});
        return field->text().size() - length + replacement.size() <= 4;
    });
    QTest::keyClicks(form.first, "123456");
    EXPECT_EQ(form.first->text(), "1234");
    // To the hook a deletion is a replacement by nothing: in "1234" it starts at 3, is 1 long and
    // has an empty text. The result is 4 - 1 + 0 = 3 characters, which a length rule accepts even
    // when the field is full.
    QTest::keyClick(form.first, Qt::Key_Backspace);
    EXPECT_EQ(form.first->text(), "123");
    EXPECT_EQ(asked.first(), std::make_tuple(0, 0, QString("1")));
    EXPECT_EQ(asked.last(), std::make_tuple(3, 1, QString()));

    // Replacing a selection reports the replaced range.
    form.first->setSelection(1, 2);
    QTest::keyClick(form.first, Qt::Key_9);
    EXPECT_EQ(form.first->text(), "19");
    // Arrives as one edit over two characters. Had the field deleted first and inserted
    // afterwards, the last question would have had length 0.
    EXPECT_EQ(asked.last(), std::make_tuple(1, 2, QString("9")));
}

TEST(TextFieldHook, ProgrammaticTextIsNotAskedAndARefusalLeavesTheNextRefusalWorking)
{
    Form form;
    int asked = 0;
    form.first->setShouldChange([&asked](TextField*, int, int, const QString&) {
        ++asked;
        return false;
    });
    form.first->setText("set by the screen");
    EXPECT_EQ(form.first->text(), "set by the screen");
    EXPECT_EQ(asked, 0);
    QTest::keyClicks(form.first, "ab");
    QTest::keyClick(form.first, Qt::Key_Backspace);
    EXPECT_EQ(form.first->text(), "set by the screen");
    // Two letters and a Backspace, each asked about although the one before was refused.
    EXPECT_EQ(asked, 3);
}

struct DigitCase {
    const char* name;
    QString typed;
    QString shown;
};

class PersianDigits : public ::testing::TestWithParam<DigitCase>
{
};

TEST_P(PersianDigits, AreTypedAsAsciiInANumberPadField)
{
    const DigitCase& c = GetParam();
    Form form;
    form.first->setKeyboardType(TextField::KeyboardType::NumberPad);
    // Collects the replacements of all edits. Joined, they are the whole input, whether it came in
    // one piece or character by character.
    QStringList seenByHook;
    form.first->setShouldChange([&seenByHook](TextField*, int, int, const QString& replacement) {
        seenByHook << replacement;
        return true;
    });
    typeText(form.first, c.typed);
    EXPECT_EQ(form.first->text(), c.shown);
    EXPECT_EQ(seenByHook.join(QString()), c.shown); // the hook sees ASCII digits already

    // A second form, so that the paste goes into an empty field.
    Form pasted;
    pasted.first->setKeyboardType(TextField::KeyboardType::NumberPad);
    pasteInto(pasted.first, c.typed);
    EXPECT_EQ(pasted.first->text(), c.shown);
}

// The number pad converts digits but refuses nothing: the dash and the letters stay. Refusing is
// left to setDigitsOnly(), tested further down.
const DigitCase digitCases[] = {
    {"persian", QString::fromUtf8("۰۱۲۳۴۵۶۷۸۹"), "0123456789"},
    {"arabicIndic", QString::fromUtf8("٠١٢٣٤٥٦٧٨٩"), "0123456789"},
    {"mixedWithAscii", QString::fromUtf8("09۱۲-٣"), "0912-3"},
    {"lettersStay", QString::fromUtf8("a۵b"), "a5b"},
};

INSTANTIATE_TEST_SUITE_P(Fields, PersianDigits, ::testing::ValuesIn(digitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFieldDigits, ADigitsOnlyFieldRefusesEveryOtherCharacterTypedOrPasted)
{
    // Typing brings one character per edit, so only the wrong ones are lost: "12a4" becomes "124".
    // A paste is a single edit, and one wrong character refuses all of it. Persian and
    // Arabic-Indic digits are converted before the check and so pass it.
    const struct {
        const char* name;
        QString input;
        QString typed;  // what typing it character by character leaves
        QString pasted; // what pasting it whole into the empty field leaves
    } cases[] = {
        {"digits", "0912", "0912", "0912"},
        {"a letter first", "a", "", ""},
        {"a letter inside", "12a4", "124", ""},
        {"persian and arabic-indic digits", QString::fromUtf8("۱۲٣"), "123", "123"},
        {"punctuation and blanks", "1-2 3.", "123", ""},
        {"a persian letter", QString::fromUtf8("۱ب"), "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        // The keyboard type stays at its default, so the conversion of digits seen here comes with
        // this setting alone.
        form.first->setDigitsOnly(true);
        QStringList seenByHook;
        form.first->setShouldChange([&seenByHook](TextField*, int, int, const QString& replacement) {
            seenByHook << replacement;
            return true;
        });
        typeText(form.first, c.input);
        EXPECT_EQ(form.first->text(), c.typed);
        EXPECT_EQ(seenByHook.join(QString()), c.typed) << "a refused character is never shown to the hook";
        Form pasted;
        pasted.first->setDigitsOnly(true);
        pasteInto(pasted.first, c.input);
        EXPECT_EQ(pasted.first->text(), c.pasted);
    }

    // Deleting stays possible, and a field that may take letters keeps them.
    Form form;
    form.first->setDigitsOnly(true);
    typeText(form.first, "12");
    QTest::keyClick(form.first, Qt::Key_Backspace);
    EXPECT_EQ(form.first->text(), "1");
    // Lifting the rule leaves the "1" already there and applies only to what is typed next.
    form.first->setDigitsOnly(false);
    typeText(form.first, "ab");
    EXPECT_EQ(form.first->text(), "1ab");
}

TEST(TextFieldDigits, ADefaultFieldKeepsWhatIsTyped)
{
    // With neither a number pad nor the digits-only rule, Persian digits stay as they were typed.
    Form form;
    typeText(form.first, QString::fromUtf8("۱۲"));
    EXPECT_EQ(form.first->text(), QString::fromUtf8("۱۲"));
}

TEST(TextFieldActions, RunAfterUserEditsOnlyAndARewriteDoesNotRunThemAgain)
{
    Form form;
    int runs = 0;
    // A grouping rewrite, as amount fields do; the hook would refuse the longer text but is not asked.
    form.first->setShouldChange(lengthLimit(4));
    form.first->addEditingChangedAction([&runs](TextField* field) {
        ++runs;
        // text() returns a copy, so remove() changes only that and not the field.
        QString digits = field->text().remove(',');
        if (digits.size() > 3)
            digits.insert(digits.size() - 3, ',');
        // The fourth digit passes the hook, since 3 + 1 = 4. The action then sets "1,234", five
        // characters, which is accepted because setText() isn't asked about. It doesn't start the
        // action again either; if it did, the action would call itself without end.
        field->setText(digits);
    });
    QTest::keyClicks(form.first, "1234");
    EXPECT_EQ(form.first->text(), "1,234");
    EXPECT_EQ(runs, 4);
    form.first->setText("99");
    EXPECT_EQ(runs, 4);
}

TEST(TextFieldActions, AfterARewriteTheHookSeesTheTextAsShownAndOnlyTheNewCharacter)
{
    Form form;
    // Digits only, twenty characters counted with the grouping commas, as the amount forms ask.
    QStringList asked;
    // Keeps the text shown at the time of the question together with the replacement, separated by
    // a bar.
    form.first->setShouldChange([&asked](TextField* field, int, int length, const QString& replacement) {
        asked << field->text() + "|" + replacement;
        for (const QChar c : replacement)
            if (!c.isDigit())
                return false;
        return field->text().size() - length + replacement.size() <= 20;
    });
    form.first->addEditingChangedAction([](TextField* field) {
        QString digits = field->text().remove(',');
        // Works from the right, so a comma put in doesn't shift the places still to come.
        // "1250000" gets one at 4 and then at 1: "1250,000", "1,250,000".
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, ',');
        field->setText(digits);
    });
    QTest::keyClicks(form.first, "1250000");
    EXPECT_EQ(form.first->text(), "1,250,000");
    // Entry 4 is the fifth digit. value() gives an empty string if there are fewer entries, so the
    // check fails without stopping the run.
    EXPECT_EQ(asked.value(4), "1,250|0") << "the hook is asked about the typed digit, over the text shown";
    QTest::keyClicks(form.first, "123456789");
    // The sixteenth digit meets 15 digits and 4 commas, 19 characters, and 19 + 1 = 20 is allowed.
    // Grouping then makes it 21 characters, so the next digit would give 22 and is refused.
    EXPECT_EQ(form.first->text(), "1,250,000,123,456,789") << "16 digits: 19 characters and one more fit";
    QTest::keyClicks(form.first, "1");
    EXPECT_EQ(form.first->text(), "1,250,000,123,456,789");
}

TEST(TextFieldReturn, MovesAlongTheFocusChainThenLetsGo)
{
    Form form;
    form.first->setNextField(form.second);
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_TRUE(form.second->hasFocus());
    // The second field has no next field, so Return just takes the focus away from it.
    QTest::keyClick(form.second, Qt::Key_Return);
    EXPECT_FALSE(form.second->hasFocus());

    int handled = 0;
    // The first field still has its next field, but a handler takes precedence: the focus stays
    // unless the handler moves it. Key_Enter, the key on the number pad, counts as Return too.
    form.first->setReturnHandler([&handled](TextField*) { ++handled; });
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Enter);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(form.first->hasFocus()); // the handler decides
}

TEST(TextFieldKeyboard, KindsBecomeInputHintsAndSecureEntryMasks)
{
    TextField field;
    const QList<std::pair<TextField::KeyboardType, Qt::InputMethodHint>> kinds = {
        {TextField::KeyboardType::NumberPad, Qt::ImhDigitsOnly},
        {TextField::KeyboardType::NumbersAndPunctuation, Qt::ImhPreferNumbers},
        {TextField::KeyboardType::EmailAddress, Qt::ImhEmailCharactersOnly},
        {TextField::KeyboardType::PhonePad, Qt::ImhDialableCharactersOnly},
    };
    // One field goes through the kinds in turn. testFlag() allows other hints beside the expected
    // one.
    for (const auto& [kind, hint] : kinds) {
        field.setKeyboardType(kind);
        EXPECT_TRUE(field.inputMethodHints().testFlag(hint));
    }
    field.setKeyboardType(TextField::KeyboardType::Default);
    // Compares the whole set, so nothing of the earlier kinds may be left over.
    EXPECT_EQ(field.inputMethodHints(), Qt::ImhNone);

    field.setSecureTextEntry(true);
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(field.inputMethodHints().testFlag(Qt::ImhSensitiveData));
    field.setKeyboardType(TextField::KeyboardType::NumberPad); // the kind keeps the secret hints
    EXPECT_TRUE(field.inputMethodHints().testFlag(Qt::ImhSensitiveData));
    field.setSecureTextEntry(false);
    EXPECT_EQ(field.echoMode(), QLineEdit::Normal);
    // The number pad kind is still set here, so only the hint that came with secure entry may
    // disappear.
    EXPECT_FALSE(field.inputMethodHints().testFlag(Qt::ImhSensitiveData));
}
} // namespace

// Stands after the unnamed namespace but can still use its helpers, whose names are visible
// throughout the file.
TEST(TextFieldRefused, RefusedCharactersAreRefusedWholeTypedOrPastedAndTheRestStays)
{
    const struct {
        const char* name;
        QString input;
        QString typed;
        QString pasted;
    } cases[] = {
        {"plain name", QString::fromUtf8("Ali رضا"), QString::fromUtf8("Ali رضا"), QString::fromUtf8("Ali رضا")},
        {"a hash inside", "ab#cd", "abcd", ""},
        {"a bar first", "|x", "x", ""},
        {"both", "#|", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        // Each character of the string is refused by itself, not the pair as a sequence: typing
        // "ab#cd" loses only the hash, while pasting it is one edit and leaves nothing.
        form.first->setRefusedCharacters(QStringLiteral("#|"));
        typeText(form.first, c.input);
        EXPECT_EQ(form.first->text(), c.typed);
        Form pasted;
        pasted.first->setRefusedCharacters(QStringLiteral("#|"));
        pasteInto(pasted.first, c.input);
        EXPECT_EQ(pasted.first->text(), c.pasted);
    }
}
