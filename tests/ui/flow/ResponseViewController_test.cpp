// The result screen over a real log entry: which rows it shows, how high, with what labels, and that
// its button closes it.
#include <QLabel>
#include <QPushButton>

#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui/flow/ResponseViewController.h"

namespace
{

class ResponseViewControllerTest : public ScreenTest
{
protected:
    // Builds a real log entry by logging a request and then its reply. Both carry the same
    // tracking code, which ties the reply to the request, so the code has to be set before either
    // is logged.
    LogInfoPtr entry(quint8 command, quint8 result, const QString& response, const QString& dateTime)
    {
        CommandRequestInfo request;
        request.setCommand(command);
        request.setType(8);
        request.setCardNumber(QStringLiteral("6037991234567890"));
        LogBC log(app());
        request.setTrackingCode(log.getNewTrackingCode());
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(log.logRequest(request));
        CommandResponseInfo reply;
        reply.setTrackingCode(request.trackingCode());
        reply.setResult(result);
        reply.setResponse(response);
        reply.setResponseDateTime(dateTime);
        LogInfoPtr logged = log.logResponse(reply);
        // Set by hand on the finished entry; the screen's command label is later compared with
        // this text.
        logged->setCommandName(QStringLiteral("Balance"));
        return logged;
    }
    // Installs a new root on each call and presents the result over it, without pushing. The log
    // entry is set before presenting, so that the screen has its data when it appears.
    ResponseViewController* present(const LogInfoPtr& logInfo)
    {
        auto* root = new FirstLoginViewController(app());
        root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(root);
        auto* screen = new ResponseViewController(app());
        screen->setNavigateDelegate(std::make_shared<Navigate>(app()));
        screen->setLogInfo(logInfo);
        stack()->presentViewController(screen, false);
        settle();
        return screen;
    }
    // Keeps the order of the rows and includes the hidden ones, as it reads the items and not the
    // visible cells.
    static QStringList titles(ResponseViewController* screen)
    {
        QStringList list;
        for (const ListItemInfo& item : screen->items())
            list.append(item.title());
        return list;
    }
};

TEST_F(ResponseViewControllerTest, aFailedReplyShowsItsResultBetweenHiddenSpacersAndItsDateAndTime)
{
    setSettings(QStringLiteral("en_US"));
    ResponseViewController* screen =
        present(entry(CommandCode::balance, 55, QString(), QStringLiteral("20261219101530")));
    const QList<ListItemInfo>& items = screen->items();
    // Guards the access from the end below: with fewer than two items the index would be negative.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items.at(items.size() - 2).title(), screen->uiText(QStringLiteral("DATE")));
    EXPECT_EQ(items.at(items.size() - 1).title(), screen->uiText(QStringLiteral("TIME")));
    // The time row takes the last six digits of the reply's date and time, 101530, and shows them
    // as 10:15:30.
    EXPECT_EQ(items.constLast().value(), QStringLiteral("10:15:30"));
    EXPECT_EQ(screen->commandNameLabel()->text(), QStringLiteral("Balance"));
    int spacers = 0;
    for (int i = 0; i < items.size(); ++i) {
        // Rows with a blank value stay in the list, so row numbers and item indexes agree. They
        // are only made one unit high and their cells invisible.
        const double height = screen->heightForRow(screen->tableView(), IndexPath{i, 0});
        if (items.at(i).value().trimmed().isEmpty()) {
            ++spacers;
            EXPECT_EQ(height, 1.0);
            EXPECT_FALSE(screen->tableView()->cellForRow(IndexPath{i, 0})->isVisible());
        } else {
            EXPECT_EQ(height, 42.0);
            EXPECT_TRUE(screen->tableView()->cellForRow(IndexPath{i, 0})->isVisible());
        }
    }
    EXPECT_GE(spacers, 3);

    // The button closes the presented screen.
    ASSERT_EQ(stack()->presentedViewController(), screen);
    // Only the stack is asked after the click: the closed screen is not touched again.
    screen->okButton()->click();
    settle();
    EXPECT_EQ(stack()->presentedViewController(), nullptr);
}

TEST_F(ResponseViewControllerTest, labelsFontSizeAndMissingDatesFollowTheReply)
{
    // One reply and what the screen should make of it. The command selects the date label, a blank
    // date removes the date row, and font size 3 raises the row height from 42 to 120.
    struct Row {
        quint8 command;
        QString response;
        QString dateTime;
        int fontSize;
        const char* dateKey; // nullptr: no date rows
        double rowHeight;
    };
    const Row rows[] = {
        {CommandCode::gettransactions, QStringLiteral("1;150000;20261217~1815000"), QStringLiteral("20261219101530"), 2,
         "TITLE_DATE_TRANSACTION", 42.0},
        {CommandCode::cmdsubcide, QStringLiteral("1000"), QStringLiteral("20261219101530"), 2, "DATE", 42.0},
        {CommandCode::balance, QStringLiteral("1250000"), QStringLiteral("   "), 2, nullptr, 42.0},
        {CommandCode::balance, QStringLiteral("1250000"), QStringLiteral("20261219101530"), 3, "DATE", 120.0},
    };
    // The assertion in the loop ends the whole test, not just the round, so the trace with the
    // command number tells which row failed.
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.command));
        setSettings(QStringLiteral("fa_IR"), row.fontSize);
        ResponseViewController* screen = present(entry(row.command, 10, row.response, row.dateTime));
        const QStringList labels = titles(screen);
        if (row.dateKey)
            EXPECT_TRUE(labels.contains(screen->uiText(QLatin1String(row.dateKey))));
        else
            EXPECT_FALSE(labels.contains(screen->uiText(QStringLiteral("DATE"))));
        const int first = 0;
        EXPECT_EQ(screen->heightForRow(screen->tableView(), IndexPath{first, 0}), row.rowHeight);
        // At font size 3 the label is read from the cell's main text, otherwise from its detail
        // text. Code that looks for the label has to take the font size into account.
        TableViewCell* cell = screen->tableView()->cellForRow(IndexPath{first, 0});
        ASSERT_TRUE(cell);
        // Persian: the label text stands at the right, ending with a colon.
        const QString shown = row.fontSize == 3 ? cell->textLabel()->text() : cell->detailTextLabel()->text();
        EXPECT_TRUE(shown.endsWith(QLatin1Char(':'))) << shown.toStdString();
        // Closes the presented result before the next round changes the settings and installs
        // another root.
        stack()->dismissViewController(false);
        settle();
    }
}

// The rule is static and needs no screen, so this runs without the fixture. After trimming, an
// empty value or a lone "v" is hidden. "vv" and "0" are real values and stay; a zero must not be
// taken for blank.
TEST(ResponseRows, blankAndSeparatorValuesAreHidden)
{
    EXPECT_TRUE(ResponseViewController::isHiddenValue(QStringLiteral("")));
    EXPECT_TRUE(ResponseViewController::isHiddenValue(QStringLiteral(" \n\t")));
    EXPECT_TRUE(ResponseViewController::isHiddenValue(QStringLiteral(" v \n")));
    EXPECT_FALSE(ResponseViewController::isHiddenValue(QStringLiteral("vv")));
    EXPECT_FALSE(ResponseViewController::isHiddenValue(QStringLiteral("0")));
}

} // namespace

TEST_F(ResponseViewControllerTest, closingAResultPushedWithoutTheBarShowsTheMainMenuWithItsBar)
{
    // sorbel pushes the result of a paid bill over the stack with the bar hidden; its OK goes back to
    // the main menu, which has its bar as always.
    EditionSettings sorbel = app().settings;
    // Changes a copy of the settings; the application takes the edition from the appWith() call
    // that follows. The context it returns is used for both the menu and the result.
    sorbel.edition = QStringLiteral("sorbel");
    const ApplicationContext& context = appWith(sorbel);
    for (const char* language : {"fa_IR", "en_US"}) {
        SCOPED_TRACE(language);
        setSettings(QLatin1String(language));
        auto* menu = new FirstLoginViewController(context);
        menu->setNavigateDelegate(std::make_shared<Navigate>(context));
        ASSERT_TRUE(router().start(menu));
        settle();
        auto* result = new ResponseViewController(context);
        result->setNavigateDelegate(std::make_shared<Navigate>(context));
        result->setLogInfo(entry(CommandCode::billrequest, 10, QStringLiteral("1"), QStringLiteral("20261219101530")));
        // Pushed onto the stack, not presented as in present(), so the same OK button has to go
        // back to the menu instead of dismissing.
        ASSERT_TRUE(router().pushFromTop(result));
        settle();
        // Makes sure the bar really was hidden; otherwise finding it shown after OK would prove
        // nothing.
        ASSERT_TRUE(stack()->isNavigationBarHidden());
        result->okButton()->click();
        settle();
        EXPECT_EQ(stack()->topViewController(), menu);
        // Checks the stack's flag here and the bar widget itself next, as the flag alone would not
        // show that the bar is back on screen.
        EXPECT_FALSE(stack()->isNavigationBarHidden());
        EXPECT_TRUE(stack()->navigationBar()->isVisible());
    }
}
