#include "protocol/CommandRequestInfo.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/settings/ConfigurationsListViewController.h"
#include "ui/settings/SettingsKeys.h"

using ConfigurationsListTest = SettingsScreenTest;

TEST_F(ConfigurationsListTest, EachEditionListsItsItemsInOrder)
{
    const QStringList all{"TITLE_BANKS_NUMBERS",
                          "CHANGE_LANGUAGE",
                          "TITLE_CHANGE_FONT_SIZE",
                          "TITLE_CHANGE_PASSWORD",
                          "TITLE_SMSSendType",
                          "TITLE_EMAIL",
                          "TITLE_FAX",
                          "TITLE_MERCHANT",
                          "TITLE_CHECK_VERSION"};
    const QStringList icons{"mbanknumber.png", "mlanguage.png", "mfont.png",    "mpin.png",         "msettings.png",
                            "memail.png",      "mfax.png",      "mmechant.png", "mcheckversion.png"};
    const struct {
        const char* edition;
        QList<int> items; // positions in the lists above
    } cases[] = {{"sorbel", {0, 1, 2, 3, 4}},
                 {"kestrin", {1, 2, 3, 4}},
                 {"tarvin", {1, 2, 3, 4, 5, 6, 7, 8}},
                 {"welkarin", {1, 2, 3, 4, 5, 6, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        useEdition(c.edition);
        auto* menu = show<ConfigurationsListViewController>();
        EXPECT_EQ(menu->title(), "Settings");
        ASSERT_EQ(menu->tableView()->numberOfSections(), c.items.size());
        for (int row = 0; row < c.items.size(); ++row) {
            const QString key = all.at(c.items.at(row));
            EXPECT_EQ(menu->listItem().at(row).key(), text(key.toLatin1().constData()));
            EXPECT_EQ(menu->listItem().at(row).value(), icons.at(c.items.at(row)));
            EXPECT_EQ(menu->tableView()->cellForRow({row, 0})->textLabel()->text(), text(key.toLatin1().constData()));
        }
    }
}

TEST_F(ConfigurationsListTest, ATapOpensTheItemsScreenWithAFreshRequest)
{
    const struct {
        const char* edition;
        const char* item;
        const char* screen;
        QVariantMap params;
    } cases[] = {
        {"sorbel", SettingsKeys::TITLE_BANKS_NUMBERS, "BankNumberViewController", {}},
        {"sorbel", SettingsKeys::CHANGE_LANGUAGE, "ChangeLanguageViewController", {}},
        {"sorbel", SettingsKeys::TITLE_CHANGE_FONT_SIZE, "ChangeFontSizeViewController", {}},
        {"sorbel", SettingsKeys::TITLE_CHANGE_PASSWORD, "ProgramChangePasswordViewController", {}},
        {"sorbel", SettingsKeys::TITLE_SMSSendType, "ChooseSMSSendTypeViewController", {}},
        {"kestrin", SettingsKeys::TITLE_SMSSendType, "ChooseSMSSendTypeViewController", {}},
        {"tarvin", SettingsKeys::TITLE_SMSSendType, "ChooseSMSSendTypeViewController", {}},
        {"welkarin", SettingsKeys::TITLE_SMSSendType, "WKChooseSMSSendTypeViewController", {}},
        {"tarvin", SettingsKeys::TITLE_EMAIL, "EmailListViewController", {{"issendmode", "no"}}},
        {"tarvin", SettingsKeys::TITLE_FAX, "FaxListViewController", {}},
        {"welkarin", SettingsKeys::TITLE_FAX, "FaxListViewController", {}},
        {"tarvin", SettingsKeys::TITLE_MERCHANT, "MerchantListViewController", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.item);
        useEdition(c.edition);
        auto* menu = show<ConfigurationsListViewController>();
        // The row is searched by its shown title since it moves between editions:
        // TITLE_SMSSendType is row 4 for sorbel but row 3 for kestrin. A value of -1 means the
        // item was not found.
        int row = -1;
        for (int i = 0; i < menu->listItem().size(); ++i) {
            if (menu->listItem().at(i).key() == text(c.item))
                row = i;
        }
        ASSERT_GE(row, 0);
        tapRow(menu->tableView(), row);
        ASSERT_EQ(m_router->moves.size(), 1u);
        EXPECT_EQ(m_router->moves.front().className, c.screen);
        EXPECT_FALSE(m_router->moves.front().hideBackButton);
        EXPECT_FALSE(m_router->moves.front().copy);
        EXPECT_EQ(m_router->moves.front().params, c.params);
    }
}

TEST_F(ConfigurationsListTest, TheVersionCheckPreparesCommand123ForTheConfirmScreen)
{
    useEdition("tarvin");
    m_edition.version = "7.2.1.32250";
    // Leftovers are planted in the request so that the checks below prove both values are
    // replaced: type 8 must become 4, and no part of the old parameters may stay.
    auto* menu = show<ConfigurationsListViewController>([](Navigate& router) {
        router.getCommandRequestInfo().setParameters("left#over");
        router.getCommandRequestInfo().setType(8);
    });
    // The version check is the last item, which for tarvin's eight items is section 7.
    tapRow(menu->tableView(), menu->tableView()->numberOfSections() - 1);
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves.front().className, "ConfirmSendViewController");
    EXPECT_FALSE(m_router->moves.front().hideBackButton);
    EXPECT_TRUE(m_router->moves.front().copy);
    const CommandRequestInfo& request = m_router->getCommandRequestInfo();
    EXPECT_EQ(request.command(), 123);
    EXPECT_EQ(request.type(), 4);
    // The parameters are the edition's version, a '#' and a 4.
    EXPECT_EQ(request.parameters(), "7.2.1.32250#4");
}
