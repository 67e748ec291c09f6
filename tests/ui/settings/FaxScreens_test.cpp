#include <QApplication>
#include <QClipboard>

#include "model/FaxBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/settings/FaxListViewController.h"
#include "ui/settings/FaxViewController.h"
#include "ui/settings/SettingsKeys.h"
#include "ui/settings/WKFaxListViewController.h"
#include "ui/settings/WkSendFaxConfiguration.h"

namespace
{

class FaxScreensTest : public SettingsScreenTest
{
protected:
    void storeFaxes(const QList<std::pair<QString, QString>>& records)
    {
        for (const FaxInfoPtr& fax : FaxBC(app()).faxInfoList())
            context()->remove(fax);
        ASSERT_TRUE(test.store().saveContext());
        for (const auto& [title, number] : records)
            ASSERT_TRUE(FaxBC(app()).saveNewFaxInfoByFaxTitle(title, number));
    }
    // "title <number>" of every stored record, in store order.
    QStringList stored()
    {
        QStringList out;
        for (const FaxInfoPtr& fax : FaxBC(app()).faxInfoList())
            out << fax->faxTitle() + " <" + fax->faxNumber() + ">";
        return out;
    }
    void submit(FaxViewController* editor, const QString& title, const QString& number)
    {
        type(editor->faxTitleTextField(), title);
        type(editor->faxNumberTextField(), number);
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        settle();
    }
};

} // namespace

TEST_F(FaxScreensTest, EditorChecksAndStoresInOrder)
{
    // An empty opened number means a new record, and a null alertTitle means an alert without a
    // title. Title and number that both match a stored record are refused as already saved,
    // whether that record was opened or typed anew. If one of them differs, the opened record is
    // changed in place: "Desk" with 0211111 renames Office and adds no second record.
    const struct {
        const char* opened; // the number passed in
        const char* title;
        const char* number;
        const char* alertTitle;
        const char* message;
        bool closes;
        QStringList after;
    } cases[] = {
        {"", "", "", "ERROR_TITLE", SettingsKeys::MSG_FAX_TITLE_EMPTY, false, {"Office <0211111>"}},
        {"", "  ", "0212222", "ERROR_TITLE", SettingsKeys::MSG_FAX_TITLE_EMPTY, false, {"Office <0211111>"}},
        {"", "Home", "", "ERROR_TITLE", SettingsKeys::MSG_FAX_NUMBER_EMPTY, false, {"Office <0211111>"}},
        // Unchanged: said so, and the editor stays.
        {"0211111", "Office", "0211111", nullptr, SettingsKeys::MSG_FAX_BEFORE_SAVED, false, {"Office <0211111>"}},
        {"", "Office", "0211111", nullptr, SettingsKeys::MSG_FAX_BEFORE_SAVED, false, {"Office <0211111>"}},
        {"0211111", "Desk", "0211111", nullptr, SettingsKeys::MSG_FAX_SAVED, true, {"Desk <0211111>"}},
        {"0211111", "Office", "0213333", nullptr, SettingsKeys::MSG_FAX_SAVED, true, {"Office <0213333>"}},
        {"", "Home", "0212222", nullptr, SettingsKeys::MSG_FAX_SAVED, true, {"Office <0211111>", "Home <0212222>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts each case from the single Office record, since the last three cases change the
        // store.
        storeFaxes({{"Office", "0211111"}});
        auto* editor = show<FaxViewController>([&c](Navigate& router) { router.setParams({{"number", c.opened}}); });
        EXPECT_EQ(editor->title(), text(SettingsKeys::TITLE_FAX));
        EXPECT_TRUE(editor->faxTitleTextField()->hasFocus());
        // True if the string has a first character, that is, if a stored number was opened. The
        // editor must then show that record, found by its number.
        if (*c.opened) {
            EXPECT_EQ(editor->faxTitleTextField()->text(), "Office");
            EXPECT_EQ(editor->faxNumberTextField()->text(), c.opened);
        }
        submit(editor, c.title, c.number);
        OverlayPanel* alert = lastPanel();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), c.alertTitle ? text(c.alertTitle) : QString());
        EXPECT_EQ(alert->message(), text(c.message));
        EXPECT_EQ(alert->buttonTitles(), QStringList{text("TITLE_OK")});
        alert->clickButton(0);
        settle();
        // Compared with the flag instead of just expected, so an editor that closes after a
        // refusal fails as well as one that stays after a save.
        EXPECT_EQ(top() == m_root, c.closes);
        reopenStore();
        EXPECT_EQ(stored(), c.after);
    }
}

TEST_F(FaxScreensTest, TheNumberFieldKeepsTwelveDigitsAndNoSeparator)
{
    auto* editor = show<FaxViewController>([](Navigate& router) { router.setParams({{"number", ""}}); });
    TextField* number = editor->faxNumberTextField();
    // The field drops single characters while typing: letters, the separators and whatever comes
    // after the twelfth digit, so the final 3 of "1234567890123" is lost.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"021ab55", "02155"}, {"1234567890123", "123456789012"}, {"12#34|5", "12345"}};
    for (const auto& c : cases) {
        type(number, c.typed);
        EXPECT_EQ(number->text(), c.kept) << c.typed;
    }
    type(number, "1");
    // A paste with a separator is refused as a whole. The field stays at "1" and does not become
    // "123".
    QApplication::clipboard()->setText("2#3");
    number->paste();
    EXPECT_EQ(number->text(), "1");
    type(editor->faxTitleTextField(), "A title of fourteen");
    // The title is limited too: "A title of f" is exactly twelve characters, blanks included.
    EXPECT_EQ(editor->faxTitleTextField()->text(), "A title of f");
    QTest::keyClick(editor->faxTitleTextField(), Qt::Key_Return);
    EXPECT_TRUE(number->hasFocus());
}

TEST_F(FaxScreensTest, BothListsDeleteAtOnceAndOpenTheEditorOutsideSendMode)
{
    for (bool picker : {false, true}) {
        SCOPED_TRACE(picker);
        storeFaxes({{"Office", "0211111"}, {"Home", "0212222"}, {"Shop", "0213333"}});
        auto prepare = [](Navigate& router) { router.setParams({{"issendmode", "no"}}); };
        StoredItemListScreen* list = picker ? static_cast<StoredItemListScreen*>(show<WKFaxListViewController>(prepare))
                                            : show<FaxListViewController>(prepare);
        TableView* table = list->tableView();
        EXPECT_EQ(list->title(), text(SettingsKeys::TITLE_FAX));
        ASSERT_EQ(table->numberOfSections(), 4);
        EXPECT_EQ(table->cellForRow({0, 0})->textLabel()->text(), text(SettingsKeys::TITLE_NEW_FAX));
        EXPECT_EQ(table->cellForRow({3, 0})->textLabel()->text(), "Shop");
        EXPECT_EQ(menuTitles(table, 1),
                  (QStringList{text(SettingsKeys::MENU_DELETE_FAX), text(SettingsKeys::MENU_EDIT_FAX)}));

        tapRow(table, 2);
        EXPECT_EQ(m_router->moves.back().className, "FaxViewController");
        EXPECT_FALSE(m_router->moves.back().copy);
        EXPECT_EQ(m_router->moves.back().params, (QVariantMap{{"number", "0212222"}}));
        stack()->popTo(list, false);
        settle();
        tapRow(table, 0);
        EXPECT_EQ(m_router->moves.back().copy, picker);
        const QVariantMap addParams =
            picker ? QVariantMap{{"number", ""}, {"issendmode", "no"}} : QVariantMap{{"number", ""}};
        EXPECT_EQ(m_router->moves.back().params, addParams);
        stack()->popTo(list, false);
        settle();

        menuItem(table, 2, 0);
        EXPECT_EQ(table->numberOfSections(), 3);
        reopenStore(); // an abnormal end right after the delete
        EXPECT_EQ(stored(), (QStringList{"Office <0211111>", "Shop <0213333>"}));
    }
}

TEST_F(FaxScreensTest, ThePickerCompletesTheRequestWithTheReportOptions)
{
    storeFaxes({{"Office", "0211111"}, {"Home", "0212222"}});
    // The settings list takes no part in send mode.
    auto* settingsList = show<FaxListViewController>([](Navigate& router) {
        router.setParams({{"issendmode", "yes"}});
    });
    tapRow(settingsList->tableView(), 1);
    EXPECT_EQ(m_router->moves.back().className, "FaxViewController");

    auto* list = show<WKFaxListViewController>([](Navigate& router) {
        router.setParams({{"issendmode", "yes"}});
        router.getCommandRequestInfo().setCommand(89);
    });
    tapRow(list->tableView(), 2);
    EXPECT_EQ(m_router->moves.back().className, "WkSendFaxConfiguration");
    EXPECT_TRUE(m_router->moves.back().copy);
    auto* options = qobject_cast<WkSendFaxConfiguration*>(top());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->title(), text(SettingsKeys::TITLE_SEND_TO_FAX));
    DwComboBox* types = options->selectionTypeSendViaFaxComboBox();
    EXPECT_EQ(types->geometry(), QRect(20, 43, 280, 31));
    EXPECT_EQ(types->selectedIndex(), 0);
    EXPECT_EQ(types->arrayData().size(), 2);
    EXPECT_EQ(options->typeTrans(), "0") << "the load-time selection sets the first type";
    auto router = std::make_shared<RecordingNavigate>(app());
    router->setCommandRequestInfo(options->navigateDelegate()->getCommandRequestInfo());
    options->setNavigateDelegate(router);

    // An empty count: the alert, and the count field takes the focus.
    QTest::mouseClick(options->okButton(), Qt::LeftButton);
    settle();
    const auto [title, message] = answerAlert();
    EXPECT_EQ(title, text("ERROR_TITLE"));
    EXPECT_EQ(message, text(SettingsKeys::EMPTY_COUNT));
    EXPECT_TRUE(options->countTransTextField()->hasFocus());
    EXPECT_TRUE(router->moves.empty());

    const struct {
        int type;
        const char* count;
        const char* parameters;
    } cases[] = {{-1, "10", "0212222#0#10"},
                 {-1, "10", "0212222#0#10"},
                 {1, "7a5", "0212222#1#75"},
                 {0, "1234567890", "0212222#0#123456789"}};
    for (const auto& c : cases) {
        if (c.type >= 0)
            choose(types, c.type);
        type(options->countTransTextField(), c.count);
        QTest::mouseClick(options->okButton(), Qt::LeftButton);
        settle();
        ASSERT_FALSE(router->moves.empty());
        EXPECT_EQ(router->moves.back().className, "PasswordViewController");
        EXPECT_TRUE(router->moves.back().copy);
        EXPECT_FALSE(router->moves.back().hideBackButton);
        // Confirming again after coming back sends the same three fields, never appended.
        EXPECT_EQ(router->getCommandRequestInfo().parameters(), c.parameters);
        EXPECT_EQ(router->getCommandRequestInfo().command(), 89);
    }
}
