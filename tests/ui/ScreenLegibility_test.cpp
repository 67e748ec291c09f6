// What a user reads on the rendered screens: every text stands out from what lies behind it (WCAG AA,
// 4.5:1), long values are shown whole in either language at every font size, a row that is not shown
// draws nothing, and the layouts leave no gaps or cut captions. Measured on the pixels the screens
// draw, in every edition.
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>
#include <optional>

#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/flow/ConfirmSendViewController.h"
#include "ui/flow/GetMobileNumberViewController.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/logs/HelpViewController.h"
#include "ui/logs/LogViewController.h"
#include "ui/settings/ChangeFontSizeViewController.h"

namespace
{

// Tests hand each name to useEdition, and the national code test also compares the name with
// "tarvin" as text, so renaming an entry means changing that comparison too.
const char* const editions[] = {"sorbel", "tarvin", "welkarin", "kestrin"};
// One language read from the right and one read from the left, so both layout directions are
// measured. The drop-down test picks its expected side by comparing with "fa_IR".
const char* const languages[] = {"fa_IR", "en_US"};

// Relative luminance and contrast ratio as WCAG defines them.
double luminance(QRgb pixel)
{
    // Turns an 8-bit channel into linear light from 0 to 1. Dark values take the straight branch:
    // 10 / 255 is 0.0392 and stays below the limit, while 11 / 255 is 0.0431 and goes through the
    // power curve.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so black gives 0 and white gives 1. Green counts most.
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger value as numerator makes the order of the arguments irrelevant and the
    // ratio never less than 1. The added 0.05 keeps black from dividing by zero: white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text widget's text against what lies behind it, as the window shows them: the
// window's pixels with the widget drawn and without it; the strongest text pixel (a glyph's core).
// -1 when the widget draws nothing there.
double textContrast(QWidget* window, QWidget* text)
{
    // The widget's rectangle in window coordinates, clipped to the window, since a part outside it
    // is not seen by the user.
    const QRect area = QRect(text->mapTo(window, QPoint(0, 0)), text->size()).intersected(window->rect());
    if (area.isEmpty())
        return -1;
    // Both grabs are converted to the same format, so a pixel that differs between them differs in
    // colour and not in its encoding.
    const QImage shown = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    // The text must be visible on entry and is shown again before the return. The two grabs are
    // compared position by position, so nothing else in the area may move while the text is
    // hidden.
    text->hide();
    const QImage behind = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    text->show();
    // A real contrast is at least 1, so a result of -1 can only mean that no pixel changed. The
    // maximum is taken because the smoothed edge pixels of a glyph blend with the ground and would
    // understate the text's colour.
    double strongest = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != behind.pixel(x, y))
                strongest = std::max(strongest, contrast(shown.pixel(x, y), behind.pixel(x, y)));
    return strongest;
}

// The texts the window shows: labels with text and text views, each visible on screen.
QList<QWidget*> shownTexts(QWidget* window)
{
    QList<QWidget*> texts;
    // isVisible() stays true for a label that is clipped away by its parents, so the visible
    // region is checked as well. Labels holding only spaces are left out because they draw no
    // glyphs to measure.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().trimmed().isEmpty() && !label->visibleRegion().isEmpty())
            texts.append(label);
    for (QTextEdit* view : window->findChildren<QTextEdit*>())
        if (view->isVisible() && !view->toPlainText().trimmed().isEmpty())
            texts.append(view);
    return texts;
}

// The ink (alpha) a widget draws, drawn alone on a clear ground.
double inkOf(QWidget* widget)
{
    // The image starts fully transparent and the widget is rendered without the window background
    // flag. That background would otherwise fill the image with opaque pixels and be counted as
    // ink.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Each pixel adds its opacity, so a solid one counts 1 and one with alpha 51 counts 0.2. The
    // sum does not depend on where the glyphs stand, which lets labels of different sizes be
    // compared.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) / 255.0;
    return ink;
}

// Whether a label shows its whole text: it draws as much ink as the same text drawn with all the room
// it wants, and it lies inside its parent (which would cut it otherwise).
::testing::AssertionResult showsWholeText(QLabel* label)
{
    // The reference copy takes the label's text, font and own style sheet, then grows to the size
    // it asks for. It does not wrap, so the text has its full width.
    QLabel whole;
    whole.setTextFormat(Qt::PlainText);
    whole.setFont(label->font());
    whole.setStyleSheet(label->styleSheet());
    whole.setText(label->text());
    whole.adjustSize();
    const double wanted = inkOf(&whole);
    const double drawn = inkOf(label);
    // The allowance of five percent absorbs small drawing differences between the two labels. With
    // 400 wanted, 390 passes and 370 is reported as cut. A text wrapped over two lines draws the
    // same glyphs and so still counts as whole.
    if (drawn < 0.95 * wanted)
        return ::testing::AssertionFailure() << '"' << label->text().toStdString() << "\" is cut: " << drawn << " of "
                                             << wanted << " ink at " << label->width() << "x" << label->height();
    // inkOf() renders the label on its own, so a cut made by the parent would not lower the ink.
    // The geometry is in the parent's coordinates, which is why it can be compared with the
    // parent's rect().
    if (label->parentWidget() && !label->parentWidget()->rect().contains(label->geometry()))
        return ::testing::AssertionFailure() << '"' << label->text().toStdString() << "\" reaches out of its row";
    return ::testing::AssertionSuccess();
}

// The leftmost and rightmost columns a widget draws ink in (-1, -1 when none).
std::pair<int, int> inkColumns(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Pixels with an alpha of 64 or less are ignored below, so the faint edge of a glyph does not
    // widen the range. Both values stay -1 when no column qualifies.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 64) {
                if (first < 0)
                    first = x;
                // Columns are visited from left to right, so the last one to qualify remains here,
                // while first is set only once.
                last = x;
                // One inked pixel settles a column; the rows below it can be skipped.
                break;
            }
    return {first, last};
}

// Twenty-six characters without a space, so a narrow label has no word boundary to break the value
// at.
constexpr char iban[] = "IR820540102680020817909002";

// Fixture that stores log entries and opens the measured screens on them. The edition and language
// must be set before a builder runs, and freshStore() ends each round, after which pointers to
// that round's widgets must not be used.
class ScreenLegibilityTest : public FlowScreenTest
{
protected:
    // A logged card request with its reply, for the result and log entry screens.
    LogInfoPtr logEntry(quint8 command, int type, std::optional<quint8> result, const QString& response)
    {
        CommandRequestInfo request;
        request.setCommand(command);
        request.setType(type);
        // Type 8 is given a card number and every other type an account number, so the entry
        // carries one of the two and never both.
        if (type == 8)
            request.setCardNumber(QStringLiteral("6037991234567890"));
        else
            request.setAccountNumber(QStringLiteral("0101234567"));
        // The IBAN lookup needs a parameter of its own; "2#" is what IbanLookupForm writes for an
        // account that is not a current one. Other commands are logged with empty parameters.
        request.setParameters(command == CommandCode::shebacode ? QStringLiteral("2#") : QString());
        LogBC log(ctx());
        // The code must be set before the request is logged, because the reply below takes it from
        // the request to name the entry it belongs to.
        request.setTrackingCode(log.getNewTrackingCode());
        LogInfoPtr entry = log.logRequest(request);
        // Passing std::nullopt leaves the entry without a reply, which is the state the re-read
        // caption test needs.
        if (result) {
            CommandResponseInfo reply;
            reply.setTrackingCode(request.trackingCode());
            reply.setResult(*result);
            reply.setResponse(response);
            reply.setResponseDateTime(QStringLiteral("20261219101530"));
            entry = log.logResponse(reply);
        }
        if (entry)
            entry->setCommandName(QStringLiteral("Balance"));
        return entry;
    }
    ResponseViewController* resultScreen(const LogInfoPtr& entry)
    {
        // Handed its entry before it is shown, as the message handler does.
        auto* screen = new ResponseViewController(ctx());
        // The router is held in a fixture member so that it outlives this call and stays there for
        // as long as the screen is being tested.
        m_router = std::make_shared<FlowRouter>(ctx());
        screen->setNavigateDelegate(m_router);
        screen->setLogInfo(entry);
        installStack(screen);
        settle();
        return screen;
    }
    LogViewController* logScreen(const LogInfoPtr& entry)
    {
        // Only the id is passed on, as decimal text, so the entry must already be in the store and
        // must not be null.
        return show<LogViewController>([entry](FlowRouter& router) {
            router.setParams({{QStringLiteral("logid"), QString::number(entry->logInfoId())}});
        });
    }
    HelpViewController* helpScreen()
    {
        // The text opens with a line break on purpose: the help test expects no empty line above
        // the first paragraph. The two further breaks make three paragraphs, ending in "one",
        // "two" and "three".
        const QString text = QStringLiteral("\n\r") + textIn("TITLE_HELP", language()) + QStringLiteral(" one\n\r") +
                             textIn("TITLE_HELP", language()) + QStringLiteral(" two\n\rthree");
        return show<HelpViewController>([text](FlowRouter& router) {
            router.setParams({{QStringLiteral("helpkey"), QStringLiteral("Help")}, {QStringLiteral("helpinfo"), text}});
        });
    }
    // Read from the stored settings, so setSettings() has to run before a builder that uses it.
    QString language() { return UserBC(ctx()).getUserInfo()->language(); }
    // Every cell label of a table, for the rows the table shows.
    static QList<QLabel*> rowLabels(TableView* table)
    {
        QList<QLabel*> labels;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            // Reads row 0 of each section, the layout of the tables measured here. A section
            // without a cell, or with a hidden one, is passed over because the user sees nothing
            // of it.
            TableViewCell* cell = table->cellForRow({section, 0});
            if (!cell || cell->isHidden())
                continue;
            for (QLabel* label : {cell->textLabel(), cell->detailTextLabel()})
                if (label && !label->text().isEmpty())
                    labels.append(label);
        }
        return labels;
    }
};

} // namespace

TEST_F(ScreenLegibilityTest, EveryTextOfTheResultLogEntryAndHelpScreensStandsOutFromItsBackground)
{
    const struct {
        const char* name;
        // Functions and not finished screens, because each screen has to be built anew after the
        // edition and language of its round are set.
        std::function<HalvoraViewController*()> make;
    } screens[] = {
        {"result", [this] { return resultScreen(logEntry(CommandCode::balance, 8, 10, QStringLiteral("1250000"))); }},
        {"log entry", [this] { return logScreen(logEntry(CommandCode::balance, 8, 10, QStringLiteral("1250000"))); }},
        {"help", [this] { return helpScreen(); }},
    };
    for (const char* edition : editions) {
        for (const char* language : languages) {
            for (const auto& s : screens) {
                SCOPED_TRACE(std::string(edition) + " " + language + " " + s.name);
                useEdition(edition);
                setSettings(language);
                ASSERT_NE(s.make(), nullptr);
                const QList<QWidget*> texts = shownTexts(m_window.get());
                // Without a minimum, a blank screen would give an empty list and pass the loop
                // below unchecked.
                ASSERT_GE(texts.size(), 2) << "the screen shows its texts";
                for (QWidget* text : texts) {
                    const auto* label = qobject_cast<QLabel*>(text);
                    const std::string what = label ? label->text().toStdString() : "the text view";
                    const double ratio = textContrast(m_window.get(), text);
                    // textContrast() returns -1 for a text that leaves no pixel on the window, so
                    // this tells an undrawn text from one that is merely too faint.
                    ASSERT_GT(ratio, 0) << what << " is drawn";
                    EXPECT_GE(ratio, 4.5) << what;
                }
                freshStore();
            }
        }
    }
}

TEST_F(ScreenLegibilityTest, ALongValueIsShownWholeOnTheConfirmAndResultScreensAtEveryFontSize)
{
    const struct {
        const char* name;
        std::function<TableView*()> make;
    } screens[] = {
        {"Satna transfer confirm",
         [this] {
             return show<ConfirmSendViewController>([](FlowRouter& router) {
                        CommandRequestInfo& r = router.getCommandRequestInfo();
                        r.setCommand(CommandCode::fundrequest);
                        r.setType(12);
                        r.setDestinationType(QStringLiteral("3"));
                        r.setAccountNumber(QStringLiteral("0101234567"));
                        // The parameters become the IBAN, a '#' and 5000000; the IBAN is the long
                        // value that has to appear whole in one of the rows.
                        r.setParameters(QStringLiteral("%1#5000000").arg(QLatin1String(iban)));
                    })
                 ->tableView();
         }},
        {"IBAN lookup result",
         [this] { return resultScreen(logEntry(CommandCode::shebacode, 12, 10, QLatin1String(iban)))->tableView(); }},
    };
    for (const auto& s : screens) {
        for (const char* language : languages) {
            for (int fontSize : {1, 2, 3}) {
                SCOPED_TRACE(std::string(s.name) + " " + language + " font size " + std::to_string(fontSize));
                setSettings(language, fontSize);
                TableView* table = s.make();
                ASSERT_NE(table, nullptr);
                // Records that some label really holds the IBAN. The check for whole texts alone
                // would also pass on a table that left the value out.
                bool ibanShown = false;
                for (QLabel* label : rowLabels(table)) {
                    EXPECT_TRUE(showsWholeText(label));
                    ibanShown = ibanShown || label->text().contains(QLatin1String(iban));
                }
                EXPECT_TRUE(ibanShown);
                freshStore();
            }
        }
    }
}

TEST_F(ScreenLegibilityTest, ARowWithoutAValueDrawsNothingOnTheTransferConfirmScreen)
{
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        setSettings(language);
        // A card transfer whose owner's name the bank did not give: that row has no value.
        auto* screen = show<ConfirmSendViewController>([](FlowRouter& router) {
            CommandRequestInfo& r = router.getCommandRequestInfo();
            r.setCommand(CommandCode::fundrequest);
            r.setType(8);
            r.setDestinationType(QStringLiteral("2"));
            r.setCardNumber(QStringLiteral("6037991234567890"));
            r.setParameters(QStringLiteral("6037990000000001#5000000"));
            r.setInformations(QString());
        });
        int blank = 0;
        for (int i = 0; i < screen->items().size(); ++i) {
            if (!screen->items().at(i).value().trimmed().isEmpty())
                continue;
            ++blank;
            // Item i is looked up as section i, so a row without a value must keep its cell and
            // only hide it. Removing the section would shift the later rows against their items.
            TableViewCell* cell = screen->tableView()->cellForRow({i, 0});
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->isVisible()) << screen->items().at(i).title().toStdString();
        }
        // At least one row must have been blank, or the loop would have checked nothing.
        EXPECT_GE(blank, 1);
        freshStore();
    }
}

TEST_F(ScreenLegibilityTest, TheHelpTextStartsAtTheTopWithItsParagraphsApart)
{
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        setSettings(language);
        HelpViewController* help = helpScreen();
        QTextDocument* document = help->textView()->document();
        QAbstractTextDocumentLayout* layout = document->documentLayout();
        // The first paragraph is the first line shown.
        QList<QRectF> paragraphs;
        // Empty and invisible blocks are skipped, so the three left are the paragraphs
        // helpScreen() wrote, whatever blocks separate them.
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
            if (block.isVisible() && !block.text().isEmpty())
                paragraphs.append(layout->blockBoundingRect(block));
        ASSERT_EQ(paragraphs.size(), 3);
        // Distances are measured in lines of the view's own font, so the limits grow with the
        // text.
        const double lineHeight = QFontMetricsF(help->textView()->font()).lineSpacing();
        // Half a line is the limit because an empty line above would push the text down by a whole
        // one. With a margin of 4 and lines of 18, the limit is 13 and an empty line would put the
        // paragraph near 22.
        EXPECT_LT(paragraphs.first().top(), document->documentMargin() + lineHeight / 2) << "no empty line above";
        for (int i = 1; i < paragraphs.size(); ++i) {
            EXPECT_GE(paragraphs.at(i).top() - paragraphs.at(i - 1).bottom(), lineHeight / 3)
                << "paragraph " << i << " stands apart from the one above";
        }
        freshStore();
    }
}

TEST_F(ScreenLegibilityTest, TheActivationKeyScreenLeavesNoGapWhereNoNationalCodeIsAsked)
{
    for (const char* edition : editions) {
        for (const char* language : languages) {
            SCOPED_TRACE(std::string(edition) + " " + language);
            useEdition(edition);
            setSettings(language);
            auto* screen = show<GetMobileNumberViewController>([](FlowRouter& router) {
                router.setParams({{QStringLiteral("ShowOnlyMobileNumber"), QStringLiteral("NO")}});
            });
            // The button is measured from the lowest field the user sees: the national code where
            // it is asked, otherwise the activation key.
            QWidget* lastField = screen->nationalCodeTextField()->isVisible()
                                     ? static_cast<QWidget*>(screen->nationalCodeTextField())
                                     : static_cast<QWidget*>(screen->activationKeyTextField());
            ASSERT_TRUE(lastField->isVisible());
            EXPECT_EQ(screen->nationalCodeTextField()->isVisible(), QLatin1String(edition) == QLatin1String("tarvin"));
            // QRect::bottom() is the last row inside the rectangle, so widgets that touch give 1
            // and not 0. A field at 100 with height 40 ends at 139, and a button at 169 gives 30,
            // the largest gap accepted.
            const int gap = screen->okButton()->geometry().top() - lastField->geometry().bottom();
            EXPECT_GT(gap, 0) << "the button stays below the last field";
            EXPECT_LE(gap, 30) << "no empty room where a hidden field was";
            freshStore();
        }
    }
}

TEST_F(ScreenLegibilityTest, TheReReadCaptionIsWholeAtEveryFontSize)
{
    for (const char* language : languages) {
        for (int fontSize : {1, 2, 3}) {
            SCOPED_TRACE(std::string(language) + " font size " + std::to_string(fontSize));
            useEdition("welkarin");
            setSettings(language, fontSize);
            LogViewController* screen = logScreen(logEntry(CommandCode::balance, 8, std::nullopt, QString()));
            // Found by its object name, which must stay the same in the screen for this test to
            // reach it.
            auto* caption = screen->view()->findChild<QLabel*>(QStringLiteral("readResponselabel"));
            ASSERT_NE(caption, nullptr);
            ASSERT_TRUE(caption->isVisible()) << "an entry without its reply can be asked for again";
            EXPECT_TRUE(showsWholeText(caption));
            // The two geometries are compared directly, which requires the caption and the button
            // to share a parent.
            EXPECT_TRUE(screen->readResponsebutton()->geometry().contains(caption->geometry()))
                << "the caption stays on its button";
            freshStore();
        }
    }
}

TEST_F(ScreenLegibilityTest, DropDownListsStandAtTheReadingSide)
{
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        setSettings(language);
        const bool persian = QLatin1String(language) == QLatin1String("fa_IR");
        auto* screen = show<ChangeFontSizeViewController>();
        DwComboBox* combo = screen->fontSizeList();
        ASSERT_NE(combo, nullptr);
        combo->buttonPressed();
        // Lets the posted work of opening run before the list is read. The fixture sets the fade
        // durations to 0, so no animation has to be waited for.
        settle();
        ASSERT_TRUE(combo->isOpen());
        for (int row = 0; row < combo->arrayData().size(); ++row) {
            TableViewCell* cell = combo->table()->cellForRow({0, row});
            ASSERT_NE(cell, nullptr);
            // Compares the free space on both sides. In a label 200 wide with ink from 150 to 190,
            // the left side has 150 and the right 10, so the text stands at the right. Centred ink
            // from 80 to 120 gives 80 on both sides and fails in either language.
            const auto [first, last] = inkColumns(cell->textLabel());
            ASSERT_GE(first, 0) << "row " << row << " is drawn";
            if (persian)
                EXPECT_GT(first, cell->textLabel()->width() - last) << "row " << row << " stands at the right";
            else
                EXPECT_LT(first, cell->textLabel()->width() - last) << "row " << row << " stands at the left";
        }
        // The list is closed while its combo box still exists; freshStore() then removes the
        // screen.
        combo->hideList();
        freshStore();
    }
}
