#include <QApplication>
#include <QClipboard>

#include "model/MerchantBC.h"
#include "platform/ui/TextField.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/settings/MerchantListViewController.h"
#include "ui/settings/MerchantViewController.h"
#include "ui/settings/SettingsKeys.h"

namespace
{

class MerchantScreensTest : public SettingsScreenTest
{
protected:
    void storeMerchants(const QStringList& ids)
    {
        for (const MerchantInfoPtr& merchant : MerchantBC(app()).merchantInfoList())
            context()->remove(merchant);
        ASSERT_TRUE(test.store().saveContext());
        for (const QString& id : ids)
            ASSERT_TRUE(MerchantBC(app()).saveNewMerchantInfoByMerchantId(id));
    }
    QStringList stored()
    {
        QStringList out;
        for (const MerchantInfoPtr& merchant : MerchantBC(app()).merchantInfoList())
            out << merchant->merchantId();
        return out;
    }
};

} // namespace

TEST_F(MerchantScreensTest, EditorChecksAndStoresInOrder)
{
    const struct {
        const char* opened; // "merchantid" passed in
        const char* typed;  // nullptr: the field left as it opened
        const char* message;
        bool closes;
        QStringList after;
    } cases[] = {
        {"", "", SettingsKeys::MSG_MERCHANT_ID_EMPTY, false, {"1111", "2222"}},
        {"", "2222", SettingsKeys::MSG_MERCHANT_BEFORE_SAVED, false, {"1111", "2222"}},
        {"1111", nullptr, SettingsKeys::MSG_MERCHANT_BEFORE_SAVED, false, {"1111", "2222"}}, // unchanged
        {"1111", "2222", SettingsKeys::MSG_MERCHANT_BEFORE_SAVED, false, {"1111", "2222"}},
        {"1111", "3333", SettingsKeys::MSG_MERCHANT_ID_SAVED, true, {"3333", "2222"}},
        {"  ", "4444", SettingsKeys::MSG_MERCHANT_ID_SAVED, true, {"1111", "2222", "4444"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        storeMerchants({"1111", "2222"});
        auto* editor = show<MerchantViewController>([&c](Navigate& router) {
            router.setParams({{"merchantid", c.opened}});
        });
        EXPECT_EQ(editor->title(), text(SettingsKeys::TITLE_MERCHANT));
        EXPECT_TRUE(editor->merchantIdTextField()->hasFocus());
        EXPECT_EQ(editor->merchantIdTextField()->text(), QString(c.opened).trimmed());
        if (c.typed)
            type(editor->merchantIdTextField(), c.typed);
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        settle();
        OverlayPanel* alert = lastPanel();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "") << "the merchant editor's alerts have no title";
        EXPECT_EQ(alert->message(), text(c.message));
        EXPECT_EQ(alert->buttonTitles(), QStringList{text("TITLE_OK")});
        alert->clickButton(0);
        settle();
        EXPECT_EQ(top() == m_root, c.closes);
        reopenStore();
        EXPECT_EQ(stored(), c.after);
    }
}

TEST_F(MerchantScreensTest, TheFieldTakesOnlyDigitsUpToTwenty)
{
    auto* editor = show<MerchantViewController>();
    TextField* field = editor->merchantIdTextField();
    type(field, "12a3 4");
    EXPECT_EQ(field->text(), "1234");
    for (const char* pasted : {"56 78", "5x"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        field->paste();
        EXPECT_EQ(field->text(), "1234") << pasted;
    }
    // Arabic-Indic digits are the digits, not refused characters.
    QApplication::clipboard()->setText(QString::fromUtf8("١٢"));
    field->paste();
    EXPECT_EQ(field->text(), "123412");
    type(field, "123456789012345678901");
    EXPECT_EQ(field->text(), "12345678901234567890");
}

TEST_F(MerchantScreensTest, ListOpensTheEditorAndDeletesAtOnce)
{
    storeMerchants({"1111", "2222", "3333"});
    auto* list = show<MerchantListViewController>();
    TableView* table = list->tableView();
    EXPECT_EQ(list->title(), text(SettingsKeys::TITLE_MERCHANT));
    // Section 0 is the row for a new merchant, so the first merchant sits in section 1 and three
    // merchants make four sections.
    ASSERT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ(table->cellForRow({0, 0})->textLabel()->text(), text(SettingsKeys::TITLE_NEW_MERCHANT));
    EXPECT_EQ(table->cellForRow({2, 0})->textLabel()->text(), "2222");
    EXPECT_EQ(menuTitles(table, 1),
              (QStringList{text(SettingsKeys::MENU_DELETE_MERCHANT), text(SettingsKeys::MENU_EDIT_MERCHANT)}));
    EXPECT_EQ(list->isSentMode(), "no");

    // A tap and the edit item both pass the id of their row. The row for a new merchant passes no
    // merchantid and is the one move here with copy set.
    const struct {
        int section;
        int menu; // -1: a tap
        bool copy;
        QVariantMap params;
    } cases[] = {{0, -1, true, {{"number", ""}, {"issendmode", "no"}}},
                 {2, -1, false, {{"merchantid", "2222"}}},
                 {3, 1, false, {{"merchantid", "3333"}}}};
    for (const auto& c : cases) {
        if (c.menu < 0)
            tapRow(table, c.section);
        else
            menuItem(table, c.section, c.menu);
        EXPECT_EQ(m_router->moves.back().className, "MerchantViewController");
        EXPECT_EQ(m_router->moves.back().copy, c.copy);
        EXPECT_FALSE(m_router->moves.back().hideBackButton);
        EXPECT_EQ(m_router->moves.back().params, c.params);
        ASSERT_NE(qobject_cast<MerchantViewController*>(top()), nullptr);
        stack()->popTo(list, false);
        settle();
    }

    // Item 0 deletes 1111, which leaves the row for a new merchant and two others.
    menuItem(table, 1, 0);
    EXPECT_EQ(table->numberOfSections(), 3);
    reopenStore(); // an abnormal end right after the delete
    EXPECT_EQ(stored(), (QStringList{"2222", "3333"}));
}
