#include <QApplication>
#include <QClipboard>

#include "model/EmailBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/settings/EmailListViewController.h"
#include "ui/settings/EmailViewController.h"
#include "ui/settings/SettingsKeys.h"

namespace
{

class EmailScreensTest : public SettingsScreenTest
{
protected:
    void storeEmails(const QList<std::pair<QString, QString>>& records)
    {
        for (const auto& [title, address] : records)
            ASSERT_TRUE(EmailBC(app()).saveNewEmailInfoByEmailTitle(title, address));
    }
    // "title <address>" of every stored record, in store order.
    QStringList stored()
    {
        QStringList out;
        for (const EmailInfoPtr& email : EmailBC(app()).emailInfoList())
            out << email->emailTitle() + " <" + email->emailAddress() + ">";
        return out;
    }
    EmailViewController* showEditor(const QVariantMap& params)
    {
        return show<EmailViewController>([params](Navigate& router) { router.setParams(params); });
    }
    // Types both fields and taps OK.
    void submit(EmailViewController* editor, const QString& title, const QString& address)
    {
        type(editor->emailTitleTextField(), title);
        type(editor->emailAddressTextField(), address);
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        settle();
    }
};

} // namespace

TEST_F(EmailScreensTest, EditorChecksInOrderThenStoresANewAddress)
{
    // The rows fix the order of the checks. With both fields empty the title is reported, so it is
    // checked first; then comes the empty address, and the form of the address last. A field of
    // blanks counts as empty.
    const struct {
        const char* title;
        const char* address;
        const char* message;
    } cases[] = {
        {"", "", SettingsKeys::MSG_EMAIL_TITLE_EMPTY},
        {"   ", "pay@bank.com", SettingsKeys::MSG_EMAIL_TITLE_EMPTY},
        {"Office", "  ", SettingsKeys::MSG_EMAIL_ADDRESS_EMPTY},
        {"Office", " pay@bank.com", SettingsKeys::MSG_EMAIL_INVALID}, // a leading blank is no empty field
        {"Office", "pay@bank", SettingsKeys::MSG_EMAIL_INVALID},
    };
    // One editor serves all the refused entries, which also shows that an error leaves it open and
    // usable.
    auto* editor = showEditor({{"emailaddress", ""}});
    EXPECT_EQ(editor->title(), text(SettingsKeys::TITLE_EMAIL));
    EXPECT_TRUE(editor->emailTitleTextField()->hasFocus());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        submit(editor, c.title, c.address);
        OverlayPanel* alert = lastPanel();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), text("ERROR_TITLE"));
        EXPECT_EQ(alert->message(), text(c.message));
        EXPECT_EQ(alert->buttonTitles(), QStringList{text("BTN_OK")});
        alert->clickButton(0);
        settle();
        EXPECT_EQ(top(), editor);
        // A refused entry must not leave a record behind, not even an incomplete one.
        EXPECT_TRUE(stored().isEmpty());
    }
    submit(editor, "Office", "pay@bank.com");
    // The success alert has no title, unlike the error alerts above. The editor closes once it is
    // answered, so the check for the root screen has to come after this.
    const auto [title, message] = answerAlert();
    EXPECT_EQ(title, "");
    EXPECT_EQ(message, text(SettingsKeys::MSG_EMAIL_BE_SAVED));
    EXPECT_EQ(top(), m_root);
    reopenStore();
    EXPECT_EQ(stored(), QStringList{"Office <pay@bank.com>"});
}

TEST_F(EmailScreensTest, StoringFollowsTheTypedAddressFirstThenTheRecordUnderEdit)
{
    const struct {
        const char* opened; // the record under edit, by address
        const char* title;
        const char* address;
        const char* message;
        QStringList after;
    } cases[] = {
        {"a@bank.com", "A", "a@bank.com", SettingsKeys::MSG_EMAIL_SAVED, {"A <a@bank.com>", "B <b@bank.com>"}},
        {"a@bank.com", "A2", "a@bank.com", SettingsKeys::MSG_EMAIL_CHANGE, {"A2 <a@bank.com>", "B <b@bank.com>"}},
        {"a@bank.com", "A", "c@bank.com", SettingsKeys::MSG_EMAIL_CHANGE, {"A <c@bank.com>", "B <b@bank.com>"}},
        // The address of another record: that record changes, not the one under edit.
        {"a@bank.com", "Z", "b@bank.com", SettingsKeys::MSG_EMAIL_CHANGE, {"A <a@bank.com>", "Z <b@bank.com>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        for (const EmailInfoPtr& email : EmailBC(app()).emailInfoList())
            context()->remove(email);
        ASSERT_TRUE(test.store().saveContext());
        storeEmails({{"A", "a@bank.com"}, {"B", "b@bank.com"}});
        auto* editor = showEditor({{"emailaddress", c.opened}});
        EXPECT_EQ(editor->emailTitleTextField()->text(), "A");
        EXPECT_EQ(editor->emailAddressTextField()->text(), c.opened);
        submit(editor, c.title, c.address);
        const auto [title, message] = answerAlert();
        EXPECT_EQ(title, "");
        EXPECT_EQ(message, text(c.message));
        EXPECT_EQ(top(), m_root) << "every result alert closes the editor";
        reopenStore();
        EXPECT_EQ(stored(), c.after);
    }
}

TEST_F(EmailScreensTest, TheAddressFieldRefusesTheMessageSeparatorsAndLongText)
{
    auto* editor = showEditor({{"emailaddress", ""}});
    TextField* address = editor->emailAddressTextField();
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"pay#1@bank.com", "pay1@bank.com"}, {"pay|x@bank.com", "payx@bank.com"}};
    for (const auto& c : cases) {
        type(address, c.typed);
        EXPECT_EQ(address->text(), c.kept);
    }
    for (const char* pasted : {"a@b.com#1", "a|b@c.com"}) {
        type(address, "x");
        QApplication::clipboard()->setText(pasted);
        address->paste();
        EXPECT_EQ(address->text(), "x") << pasted;
    }
    // Fills the field exactly to its limit, so that the next key is the 101st character and must
    // be refused.
    const QString hundred(100, QLatin1Char('a'));
    for (TextField* field : {editor->emailTitleTextField(), address}) {
        field->setText(hundred);
        field->setCursorPosition(100);
        QTest::keyClicks(field, "b");
        EXPECT_EQ(field->text(), hundred);
    }
    QTest::keyClick(editor->emailTitleTextField(), Qt::Key_Return);
    EXPECT_TRUE(address->hasFocus());
}

TEST_F(EmailScreensTest, ListRowsTapsAndPickerInSendMode)
{
    // Stored once for all cases, because nothing in the loop changes a record. Row 0 is the entry
    // for a new address, so Office is row 1 and Home is row 2.
    storeEmails({{"Office", "office@bank.com"}, {"Home", "home@bank.com"}});
    // Only "yes" makes the list a picker. The mode is passed on when an address is added: a blank
    // value turns into "no", while a missing one stays missing, so the second and third cases
    // differ in addParams.
    const struct {
        QVariantMap params;
        bool picker;
        QVariantMap addParams;
    } cases[] = {
        {{{"issendmode", "no"}}, false, {{"emailaddress", ""}, {"issendmode", "no"}}},
        {{{"issendmode", ""}}, false, {{"emailaddress", ""}, {"issendmode", "no"}}},
        {{}, false, {{"emailaddress", ""}}},
        {{{"issendmode", "yes"}}, true, {{"emailaddress", ""}, {"issendmode", "yes"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params.value("issendmode").toString().toStdString());
        auto* list = show<EmailListViewController>([&c](Navigate& router) {
            // With an empty map setParams() is not called at all, so this case covers a router
            // without parameters being set here.
            if (!c.params.isEmpty())
                router.setParams(c.params);
            // The request is filled in every case, so the empty parameters expected outside send
            // mode show that the list left them alone, not that there was no request to complete.
            router.getCommandRequestInfo().setCommand(113);
            router.getCommandRequestInfo().setCardAccountType(1);
        });
        EXPECT_EQ(list->title(), text(SettingsKeys::TITLE_EMAIL_LIST));
        TableView* table = list->tableView();
        ASSERT_EQ(table->numberOfSections(), 3);
        EXPECT_EQ(table->cellForRow({0, 0})->textLabel()->text(), text(SettingsKeys::TITLE_NEW_EMAIL));
        EXPECT_EQ(table->cellForRow({2, 0})->textLabel()->text(), "Home");
        EXPECT_EQ(menuTitles(table, 1),
                  (QStringList{text(SettingsKeys::MENU_DELETE_EMAIL), text(SettingsKeys::MENU_EDIT_EMAIL)}));

        tapRow(table, 2);
        // Exactly one move: the record must be fresh for each show(), and the tap must not open
        // two screens.
        ASSERT_EQ(m_router->moves.size(), 1u);
        const RecordingNavigate::Move tapped = m_router->moves.back();
        if (c.picker) {
            EXPECT_EQ(tapped.className, "PasswordViewController");
            EXPECT_TRUE(tapped.copy);
            // The address, a '#' and the card account type 1 that was set above.
            EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "home@bank.com#1");
        } else {
            EXPECT_EQ(tapped.className, "EmailViewController");
            EXPECT_FALSE(tapped.copy);
            EXPECT_EQ(tapped.params, (QVariantMap{{"emailaddress", "home@bank.com"}}));
            EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "");
        }
        EXPECT_FALSE(tapped.hideBackButton);
        // Takes the opened screen off again, so that the list is on top for the next action. The
        // moves stay recorded, which is why the later checks read back().
        stack()->popTo(list, false);
        settle();

        // Item 1 of the row menu is the edit entry. It opens the editor with the address alone and
        // without copy, in send mode too, where a tap on the same row would choose the address.
        menuItem(table, 1, 1);
        EXPECT_EQ(m_router->moves.back().className, "EmailViewController");
        EXPECT_FALSE(m_router->moves.back().copy);
        EXPECT_EQ(m_router->moves.back().params, (QVariantMap{{"emailaddress", "office@bank.com"}}));
        stack()->popTo(list, false);
        settle();

        tapRow(table, 0);
        EXPECT_EQ(m_router->moves.back().className, "EmailViewController");
        // Adding has copy set in all the cases, unlike editing, because in send mode the editor
        // has to go on with the list's request.
        EXPECT_TRUE(m_router->moves.back().copy);
        EXPECT_EQ(m_router->moves.back().params, c.addParams);
    }
}

TEST_F(EmailScreensTest, ANewAddressFromThePickerGoesStraightToThePinStep)
{
    auto* list = show<EmailListViewController>([](Navigate& router) {
        router.setParams({{"issendmode", "yes"}});
        router.getCommandRequestInfo().setCommand(113);
        router.getCommandRequestInfo().setCardAccountType(2);
        // Must be gone at the end: the parameters are expected to be built anew, not added to the
        // old ones.
        router.getCommandRequestInfo().setParameters("stale");
    });
    tapRow(list->tableView(), 0);
    // The tap opened a real editor, which is used from here on to follow the path one step
    // further.
    auto* editor = qobject_cast<EmailViewController*>(top());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isSendMode());
    // The editor gets a recording router so that its own next move can be read. The request and
    // the parameters are taken over from the old delegate before it is replaced; otherwise command
    // 113, the account type and the send mode would be lost. The parameters can be dereferenced
    // because the row for a new address passes some.
    auto editorRouter = std::make_shared<RecordingNavigate>(app());
    editorRouter->setCommandRequestInfo(editor->navigateDelegate()->getCommandRequestInfo());
    editorRouter->setParams(*editor->navigateDelegate()->getParams());
    editor->setNavigateDelegate(editorRouter);
    submit(editor, "Office", "office@bank.com");
    EXPECT_EQ(lastPanel(), nullptr) << "no alert";
    ASSERT_EQ(editorRouter->moves.size(), 1u);
    EXPECT_EQ(editorRouter->moves.front().className, "PasswordViewController");
    EXPECT_TRUE(editorRouter->moves.front().copy);
    // The trailing 2 is the card account type set on the list's router, so it has come through the
    // list and the editor.
    EXPECT_EQ(editorRouter->getCommandRequestInfo().parameters(), "office@bank.com#2");
    EXPECT_EQ(editorRouter->getCommandRequestInfo().command(), 113);
    // The address is stored although the request itself has not been sent yet.
    reopenStore();
    EXPECT_EQ(stored(), QStringList{"Office <office@bank.com>"});
}

TEST_F(EmailScreensTest, ADeletedAddressIsGoneFromTheFileAtOnce)
{
    storeEmails({{"Office", "office@bank.com"}, {"Home", "home@bank.com"}, {"Shop", "shop@bank.com"}});
    auto* list = show<EmailListViewController>();
    // Section 2 is Home and menu item 0 is the delete entry.
    menuItem(list->tableView(), 2, 0);
    // Of four sections three are left, and Shop moves up into section 2.
    EXPECT_EQ(list->tableView()->numberOfSections(), 3);
    EXPECT_EQ(list->tableView()->cellForRow({2, 0})->textLabel()->text(), "Shop");
    // No save is made by the test between the delete and this call, so the list must have saved by
    // itself.
    reopenStore();
    EXPECT_EQ(stored(), (QStringList{"Office <office@bank.com>", "Shop <shop@bank.com>"}));
}

TEST_F(EmailScreensTest, AnAddressTheStoreDoesNotTakeLeavesNothingBehind)
{
    storeEmails({{"Office", "office@bank.com"}});
    // One new record and one change of title, as both ways of saving have to be undone when the
    // store refuses.
    const struct {
        const char* opened;
        const char* title;
        const char* address;
    } cases[] = {{"", "Home", "home@bank.com"}, {"office@bank.com", "Desk", "office@bank.com"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto* editor = showEditor({{"emailaddress", c.opened}});
        {
            // The lock is held just for this block. It has to be released before the save below,
            // which must succeed.
            StoreWriteLock lock(context());
            // Without the lock the save would go through and the checks would prove nothing about
            // a failure.
            ASSERT_TRUE(lock.locked());
            submit(editor, c.title, c.address);
            EXPECT_EQ(lastPanel(), nullptr) << "no result is claimed";
            EXPECT_EQ(top(), editor);
            // Read without reopening: the failed change must be gone from memory as well as from
            // the file.
            EXPECT_EQ(stored(), QStringList{"Office <office@bank.com>"});
        }
        ASSERT_TRUE(test.store().saveContext()); // a later save by anyone writes nothing of it
        reopenStore();
        EXPECT_EQ(stored(), QStringList{"Office <office@bank.com>"});
    }
    // At least one reported failure for each of the two cases; a case may report more than one.
    EXPECT_GE(storeFailures, 2);
}

TEST_F(EmailScreensTest, AListRowShowsItsWholeTitleAtEveryFontSize)
{
    const QString longTitle =
        QStringLiteral("The office of the branch manager at the central branch, for statements and monthly reports");
    storeEmails(
        {{QStringLiteral("Office"), QStringLiteral("pay@bank.com")}, {longTitle, QStringLiteral("boss@bank.com")}});
    for (const char* language : {"en_US", "fa_IR"}) {
        for (int fontSize : {1, 2, 3}) {
            SCOPED_TRACE(std::string(language) + " font size " + std::to_string(fontSize));
            setSettings(QString::fromLatin1(language), fontSize);
            auto* list = show<EmailListViewController>();
            TableView* table = list->tableView();
            ASSERT_EQ(table->numberOfSections(), 3);
            const double least = fontSize == 3 ? 120 : 80;
            for (int section = 0; section < 3; ++section) {
                TableViewCell* cell = table->cellForRow({section, 0});
                ASSERT_NE(cell, nullptr);
                QLabel* title = cell->textLabel();
                EXPECT_GE(table->rectForRow({section, 0}).height(), least) << "row " << section;
                EXPECT_GE(title->height(), title->heightForWidth(title->width())) << "row " << section << " cut";
                EXPECT_TRUE(cell->rect().contains(title->geometry())) << "row " << section;
                if (section > 0) {
                    EXPECT_EQ(table->rectForRow({section, 0}).y(), table->rectForRow({section - 1, 0}).bottom() + 1);
                }
            }
            if (fontSize == 3) {
                EXPECT_GT(table->rectForRow({2, 0}).height(), 120) << "the long title needs more than the least";
            }
        }
    }
}
