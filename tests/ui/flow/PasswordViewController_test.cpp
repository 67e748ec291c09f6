/*
 * Checks the PIN step: which lengths it accepts, how it labels itself, and where an accepted or
 * refused PIN leads. Each screen test fills in the request of a recording router, shows the screen
 * on it, types into the field and taps OK. The outcome is then read from the router, which lists
 * the screens moved to and the requests sent. Edition, request type and payment type together
 * decide between card and account rules, so the tests are mostly tables of these values. The
 * length rules are tested directly through a static function, without a screen.
 */
#include "edition/HlvInfo.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/flow/PasswordViewController.h"

namespace
{

class PinStepTest : public FlowScreenTest
{
protected:
    // The callback sets up the request that the screen works from. With accountParam the router
    // also gets the parameter that asks for the account password, whatever the request's type
    // says.
    PasswordViewController* pinStep(std::function<void(CommandRequestInfo&)> request, bool accountParam = false)
    {
        return show<PasswordViewController>([request, accountParam](FlowRouter& router) {
            request(router.getCommandRequestInfo());
            if (accountParam)
                router.setParams({{"TITLE_ACCOUNT_PASSWORD", "YES"}});
        });
    }
};

} // namespace

TEST_F(PinStepTest, LengthRulesByEditionAndMode)
{
    // An empty failure means the PIN is accepted. The rows probe the limits: welkarin refuses 4
    // and 13 digits for a card and takes 5, and for an account refuses 7 and takes 8. The same
    // account key also answers tarvin's refusal of 3 digits, so the number in a key is not the
    // limit in force.
    const struct {
        const char* edition;
        bool card;
        const char* pin;
        const char* failure;
    } cases[] = {
        {"sorbel", true, "1234", ""},
        {"sorbel", false, "1234", ""},
        {"sorbel", true, "123", "MSG_PASSWORD_LENTGH_INVALIDE"},
        {"sorbel", false, "123", "MSG_PASSWORD_LENTGH_INVALIDE"},
        {"welkarin", true, "1234567890123", "MSG_PASSWORD_BETWEEN_5_12"},
        {"welkarin", true, "1234", "MSG_PASSWORD_BETWEEN_5_12"},
        {"welkarin", true, "12345", ""},
        {"welkarin", false, "1234567", "MSG_ACCOUNT_PASSWORD_LESSS_6"},
        {"welkarin", false, "12345678", ""},
        {"tarvin", true, "123456789012", ""},
        {"tarvin", false, "123", "MSG_ACCOUNT_PASSWORD_LESSS_6"},
        {"tarvin", false, "1234", ""},
        {"kestrin", false, "1234", ""},
        {"kestrin", true, "1234", ""},
        {"kestrin", true, "123", "MSG_PASSWORD_LENTGH_INVALIDE"},
    };
    for (const auto& c : cases) {
        // A copy, so that changing the edition for one row does not reach the application's own
        // settings. The account limit passed below is taken from this copy too, and so matches the
        // row's edition.
        EditionSettings settings = app().settings;
        settings.edition = c.edition;
        EXPECT_EQ(
            PasswordViewController::checkPass(c.pin, settings, c.card, HlvInfo::GetMaxnumDigitAccountPass(settings)),
            QLatin1String(c.failure))
            << c.edition << (c.card ? " card " : " account ") << c.pin;
    }
}

TEST_F(PinStepTest, LabelAndTitleFollowTheModeAndTheParameter)
{
    // Type 12 alone does not mean an account: with payment type 8 the screen still asks for the
    // PIN, with 4 for the account password. The parameter overrides this, as the last row shows
    // with type 8.
    const struct {
        int type;
        int paymentType;
        bool accountParam;
        const char* label;
        const char* title;
    } cases[] = {{8, 4, false, "TXT_PIN", "TXT_PIN"},
                 {12, 8, false, "TXT_PIN", "TXT_PIN"},
                 {12, 4, false, "TITLE_ACCOUNT_PASSWORD", "TITLE_ACCOUNT_PASSWORD"},
                 {8, 4, true, "TITLE_ACCOUNT_PASSWORD", "TITLE_ACCOUNT_PASSWORD"}};
    for (const auto& c : cases) {
        auto* screen = pinStep(
            [&c](CommandRequestInfo& r) {
                r.setType(c.type);
                r.setPaymentType(c.paymentType);
            },
            c.accountParam);
        EXPECT_EQ(screen->pinLabel()->text(), text(c.label)) << c.type << " " << c.paymentType;
        EXPECT_EQ(screen->title(), text(c.title)) << c.type << " " << c.paymentType;
        EXPECT_TRUE(screen->pinTextField()->isSecureTextEntry());
    }
}

TEST_F(PinStepTest, TheFieldTakesTheFocusAndTwentyDigits)
{
    auto* screen = pinStep([](CommandRequestInfo& r) { r.setType(8); });
    EXPECT_TRUE(screen->pinTextField()->hasFocus());
    // Types 21 digits. The last one is dropped, so the text ends in 0 and not in 1.
    typeInto(screen->pinTextField(), "123456789012345678901");
    EXPECT_EQ(screen->pinTextField()->text(), "12345678901234567890");
}

TEST_F(PinStepTest, AnAcceptedPinGoesToTheConfirmScreenOrIsSentWhenTheConfirmationCameFirst)
{
    // For sorbel, command 102 sends at once for destinations 1 and 2 but confirms for 3 and 4,
    // while 103 sends with type 8 and confirms with type 12. Tarvin confirms 103 even with type 8.
    const struct {
        const char* edition;
        int command;
        const char* destination;
        int type;
        bool sends;
    } cases[] = {{"sorbel", 101, "1", 8, false},  {"sorbel", 102, "2", 8, true},  {"sorbel", 102, "1", 12, true},
                 {"sorbel", 102, "3", 12, false}, {"sorbel", 102, "4", 8, false}, {"sorbel", 103, "1", 8, true},
                 {"sorbel", 103, "1", 12, false}, {"tarvin", 103, "1", 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.command) + " " + c.destination);
        // Store and edition are reset before the screen is built, so that no case sees the state
        // of the one before.
        freshStore();
        useEdition(c.edition);
        auto* screen = pinStep([&c](CommandRequestInfo& r) {
            r.setCommand(c.command);
            r.setDestinationType(c.destination);
            r.setType(c.type);
        });
        // The letter is filtered out while typing. The seven digits left satisfy the length rule
        // of every row, so no alert may appear.
        typeInto(screen->pinTextField(), "12x34567");
        EXPECT_EQ(screen->pinTextField()->text(), "1234567");
        tap(screen->okButton());
        EXPECT_EQ(lastPanel(), nullptr);
        // Exactly one of the two happens. A sent request must already carry the PIN, and a move
        // must hand it to the next screen's request.
        if (c.sends) {
            ASSERT_EQ(m_router->sent.size(), 1u);
            EXPECT_EQ(m_router->sent.front().password(), "1234567");
            EXPECT_TRUE(m_router->moves.empty());
        } else {
            EXPECT_TRUE(m_router->sent.empty());
            ASSERT_EQ(m_router->moves.size(), 1u);
            EXPECT_EQ(m_router->moves.front().className, "ConfirmSendViewController");
            EXPECT_TRUE(m_router->moves.front().hideBackButton);
            EXPECT_EQ(topRequest().password(), "1234567");
        }
    }
}

TEST_F(PinStepTest, ARefusedPinLeavesTheRequestAlone)
{
    useEdition("welkarin");
    // Seven digits would pass welkarin's card rule of 5 to 12, so the refusal also shows that type
    // 12 selected the account rule.
    auto* screen = pinStep([](CommandRequestInfo& r) {
        r.setCommand(101);
        r.setType(12);
    });
    typeInto(screen->pinTextField(), "1234567");
    tap(screen->okButton());
    EXPECT_EQ(answerAlert(), text("MSG_ACCOUNT_PASSWORD_LESSS_6"));
    // The PIN must be checked before it is stored: a refused one may not stay behind in the
    // request.
    EXPECT_TRUE(m_router->getCommandRequestInfo().password().isEmpty());
    EXPECT_TRUE(m_router->moves.empty());
    EXPECT_TRUE(m_router->sent.empty());
}
