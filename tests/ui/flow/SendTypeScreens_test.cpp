#include "model/RecordStore.h"
#include "model/SmsCenterPhoneBC.h"
#include "tests/support/StoreWriteLock.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/flow/ChooseSMSSendTypeViewController.h"
#include "ui/flow/WKChooseSMSSendTypeViewController.h"

namespace
{

class SendTypeTest : public FlowScreenTest
{
protected:
    // The mode is a router parameter handed over in show's callback. Settings mode is the absence
    // of LoadAfterFirstLogin, not a "NO" value.
    template <class T> T* sendTypeScreen(bool firstRun)
    {
        return show<T>([firstRun](FlowRouter& router) {
            if (firstRun)
                router.setParams({{"LoadAfterFirstLogin", "YES"}});
        });
    }
    void storeUrl(const QString& url)
    {
        UserBC users(app());
        users.getUserInfo()->setUrl(url);
        ASSERT_TRUE(users.saveCurrentContext());
    }
    // Each call goes through a new UserBC, so an expectation after a tap asks for the record again
    // instead of keeping an earlier pointer.
    UserInfoPtr user() { return UserBC(app()).getUserInfo(); }
    // The second argument is an index into numbers; one outside the list, such as -1, would store
    // every number as inactive. Records are added to those already there, so calling this twice in
    // a test would leave both sets.
    void storeNumbers(const QStringList& numbers, int active)
    {
        SmsCenterPhoneBC store(app());
        for (int i = 0; i < numbers.size(); ++i) {
            SmsCenterPhoneInfoPtr center = store.createNewSmsCenterInfo();
            center->setCenterNumber(numbers.at(i));
            center->setIsActive(i == active);
        }
        ASSERT_TRUE(store.saveCurrentContext());
    }
    // Returns every active number, not the first one found. Comparing with a one-element list
    // therefore also proves that no other number stayed active.
    QStringList activeNumbers()
    {
        QStringList active;
        for (const SmsCenterPhoneInfoPtr& center : SmsCenterPhoneBC(app()).smsCenterList()) {
            if (center->isActive())
                active << center->centerNumber();
        }
        return active;
    }
};

} // namespace

TEST(SendTypeRules, StoredAddressAndTypedPort)
{
    // The scheme's default port is filled in when the address has no colon: 443 for https, 80 for
    // http. With a colon and nothing after it the port stays empty, and an empty address gets no
    // port at all.
    const struct {
        const char* url;
        const char* scheme;
        const char* ip;
        const char* port;
    } splits[] = {{"10.0.0.7:8443", "https", "10.0.0.7", "8443"},
                  {"10.0.0.7", "https", "10.0.0.7", "443"},
                  {"10.0.0.7", "http", "10.0.0.7", "80"},
                  {"", "https", "", ""},
                  {"10.0.0.7:", "https", "10.0.0.7", ""}};
    for (const auto& c : splits) {
        const auto address = ChooseSMSSendTypeViewController::splitUrl(c.url, c.scheme);
        EXPECT_EQ(address.ip, c.ip) << c.url;
        EXPECT_EQ(address.port, c.port) << c.url;
    }
    // The last argument says whether the port is kept: with false the given "443" is dropped. With
    // true and an empty port no colon is added, so the result has no trailing ":".
    EXPECT_EQ(ChooseSMSSendTypeViewController::composeUrl("10.0.0.7", "8443", true), "10.0.0.7:8443");
    EXPECT_EQ(ChooseSMSSendTypeViewController::composeUrl("10.0.0.7", "", true), "10.0.0.7");
    EXPECT_EQ(ChooseSMSSendTypeViewController::composeUrl("mobile.bank.example", "443", false), "mobile.bank.example");
}

TEST_F(SendTypeTest, PlainScreenFillsTheAddressAndHidesThePortInSorbel)
{
    const struct {
        const char* edition;
        const char* url;
        const char* ip;
        const char* port;
        bool portShown;
    } cases[] = {{"tarvin", "10.0.0.7:8443", "10.0.0.7", "8443", true},
                 {"tarvin", "10.0.0.7", "10.0.0.7", nullptr, true},
                 {"sorbel", "mobile.bank.example", "mobile.bank.example", nullptr, false}};
    for (const auto& c : cases) {
        useEdition(c.edition);
        storeUrl(c.url);
        auto* screen = sendTypeScreen<ChooseSMSSendTypeViewController>(false);
        EXPECT_EQ(screen->ipAddressTextField()->text(), c.ip);
        // A row with a null port expects the default of the edition's own scheme, so the table
        // need not know which scheme each edition uses. The sorbel row is checked too: its port
        // field is hidden but still filled.
        const QString schemePort = ctx().settings.urlScheme == "https" ? "443" : "80";
        EXPECT_EQ(screen->portNumberTextField()->text(), c.port ? QString(c.port) : schemePort) << c.url;
        EXPECT_EQ(screen->portNumberTextField()->isVisible(), c.portShown);
        EXPECT_EQ(screen->form().ipAddressLabel->text(), "IP Address");
        EXPECT_FALSE(screen->loadAfterFirstLogin());
    }
}

TEST_F(SendTypeTest, PlainScreenRefusesABadAddressOutsideSorbelAndKeepsATypedPort)
{
    useEdition("tarvin");
    storeSendType("webService");
    storeUrl("");
    auto* screen = sendTypeScreen<ChooseSMSSendTypeViewController>(false);
    // An empty field, a last octet above 255 and a host name are all refused in tarvin. The stored
    // address starts empty, so any save on these taps would show up in the url check.
    for (const char* bad : {"", "10.0.0.256", "host.example"}) {
        typeInto(screen->ipAddressTextField(), bad);
        tap(screen->okButton());
        OverlayPanel* alert = lastPanel();
        ASSERT_NE(alert, nullptr) << bad;
        EXPECT_EQ(alert->buttonTitles(), QStringList{text("BTN_OK")});
        EXPECT_EQ(answerAlert(), text("MSG_INVALID_IP_ADDRESS")) << bad;
        EXPECT_TRUE(user()->url().isEmpty()) << "nothing stored";
        EXPECT_EQ(m_router->pops, 0);
    }
    typeInto(screen->ipAddressTextField(), "10.0.0.7");
    // The port field drops the letter while typing, so "84x43" becomes "8443", and that is the
    // port stored after OK.
    typeInto(screen->portNumberTextField(), "84x43");
    EXPECT_EQ(screen->portNumberTextField()->text(), "8443");
    choose(screen->smsTypeList(), 0);
    EXPECT_EQ(user()->sendType(), "webService") << "the choice waits for OK";
    tap(screen->okButton());
    EXPECT_EQ(user()->url(), "10.0.0.7:8443");
    EXPECT_EQ(user()->sendType(), "sms");
    EXPECT_EQ(m_router->pops, 1) << "settings mode closes";

    useEdition("sorbel");
    // A host name like the one refused above is accepted in sorbel without an alert. The address
    // is stored without a port, although the hidden field has one.
    auto* sorbel = sendTypeScreen<ChooseSMSSendTypeViewController>(false);
    typeInto(sorbel->ipAddressTextField(), "any.host.example");
    tap(sorbel->okButton());
    EXPECT_EQ(lastPanel(), nullptr);
    EXPECT_EQ(user()->url(), "any.host.example");
}

TEST_F(SendTypeTest, FirstRunGoesOnByTheChosenTypeAndEdition)
{
    // Index 0 is SMS and 1 the web service. The web service leads to the mobile number screen in
    // both editions tried; SMS leads to the confirm screen with command 100 in sorbel and kestrin,
    // but to the national code screen in tarvin.
    const struct {
        const char* edition;
        bool numberList;
        int choice;
        const char* next;
        bool command100;
    } cases[] = {{"sorbel", false, 1, "GetMobileNumberViewController", false},
                 {"sorbel", false, 0, "ConfirmSendViewController", true},
                 {"tarvin", false, 0, "GetNationalCodeInSMSTypeViewController", false},
                 {"welkarin", true, 1, "GetMobileNumberViewController", false},
                 {"kestrin", true, 0, "ConfirmSendViewController", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.choice));
        useEdition(c.edition);
        storeSendType("webService");
        storeUrl("10.0.0.7");
        // The two screen classes name their widgets differently, so each branch picks out the box
        // and button and the checks below are shared.
        DwComboBox* type = nullptr;
        QPushButton* ok = nullptr;
        if (c.numberList) {
            auto* screen = sendTypeScreen<WKChooseSMSSendTypeViewController>(true);
            ASSERT_TRUE(screen->loadAfterFirstLogin());
            type = screen->smsTypeListComboBox();
            ok = screen->okButton();
        } else {
            auto* screen = sendTypeScreen<ChooseSMSSendTypeViewController>(true);
            ASSERT_TRUE(screen->loadAfterFirstLogin());
            type = screen->smsTypeList();
            ok = screen->okButton();
        }
        EXPECT_EQ(type->selectedIndex(), 1) << "the stored type preselected";
        choose(type, c.choice);
        tap(ok);
        // Opening a screen starts a new recording router, so the count covers this row alone and
        // not the moves of earlier rows.
        ASSERT_EQ(m_router->moves.size(), 1u);
        const RecordingNavigate::Move& move = m_router->moves.front();
        EXPECT_EQ(move.className, c.next);
        EXPECT_FALSE(move.hideBackButton);
        EXPECT_TRUE(move.copy);
        if (QString(c.next) == "GetMobileNumberViewController") {
            EXPECT_EQ(move.params, (QVariantMap{{"ShowOnlyMobileNumber", "YES"}}));
        }
        if (c.command100) {
            EXPECT_EQ(topRequest().command(), 100);
            EXPECT_EQ(topRequest().type(), 4);
        }
        EXPECT_EQ(user()->sendType(), c.choice == 0 ? "sms" : "webService");
        // First-run mode goes forward without closing the screen; a pop here would mean that OK
        // took the settings-mode path.
        EXPECT_EQ(m_router->pops, 0);
    }
}

TEST_F(SendTypeTest, OpeningEitherScreenChangesNothingStored)
{
    storeSendType("sms");
    storeUrl("10.0.0.7:8443");
    // The second number is the active one, so a screen that activated the first entry of its list
    // on opening would be caught.
    storeNumbers({"30001111", "30002222"}, 1);
    sendTypeScreen<ChooseSMSSendTypeViewController>(false);
    sendTypeScreen<WKChooseSMSSendTypeViewController>(false);
    EXPECT_EQ(user()->sendType(), "sms");
    EXPECT_EQ(user()->url(), "10.0.0.7:8443");
    EXPECT_EQ(activeNumbers(), QStringList{"30002222"});
}

TEST_F(SendTypeTest, NumberListWithAnEmptyStoreOffersTheEditionsNumberByBuildType)
{
    storeSendType("sms");
    for (const char* buildType : {"product", "test"}) {
        // Only sorbel's deployment has SMS-centre numbers of its own.
        useEdition("sorbel", buildType, [](EditionSettings& settings) {
            settings.smsCenterTestNumber = "30001111";
            settings.smsCenterProductionNumber = "30002222";
        });
        auto* screen = sendTypeScreen<WKChooseSMSSendTypeViewController>(false);
        // No numbers are stored in this test, so the list comes from the settings: "test" offers
        // 30001111 and "product" 30002222, one number in either case.
        EXPECT_EQ(screen->telnumbers(), QStringList{QString(buildType) == "test" ? "30001111" : "30002222"});
        EXPECT_EQ(screen->telNumberListComboBox()->button()->text(), "- SELECT -") << "none preselected";
    }
}

TEST_F(SendTypeTest, APickedNumberIsTheOnlyActiveOneAtOnce)
{
    storeSendType("sms");
    storeNumbers({"30001111", "30002222", "30003333"}, 0);
    auto* screen = sendTypeScreen<WKChooseSMSSendTypeViewController>(false);
    EXPECT_EQ(screen->telNumberListComboBox()->selectedIndex(), 0);
    EXPECT_TRUE(screen->updatePhoneButton()->isVisible());
    // No OK is tapped: picking from the number list stores at once, unlike the send type on the
    // plain screen, which waits for OK. The one-element result also shows that 30001111, active
    // until now, was switched off.
    choose(screen->telNumberListComboBox(), 2);
    EXPECT_EQ(activeNumbers(), QStringList{"30003333"});
    // Leaving by the back button keeps the choice.
    stack()->pop(false);
    settle();
    EXPECT_EQ(activeNumbers(), QStringList{"30003333"});
    EXPECT_EQ(user()->sendType(), "sms");
}

TEST_F(SendTypeTest, SwitchingBackToSmsActivatesTheNumberShown)
{
    storeSendType("sms");
    storeNumbers({"30001111", "30002222", "30003333"}, 0);
    auto* screen = sendTypeScreen<WKChooseSMSSendTypeViewController>(false);
    // The pick must differ from the first entry. With 30001111 chosen, a screen that fell back to
    // the top of the list on returning to SMS would pass unnoticed.
    choose(screen->telNumberListComboBox(), 1);
    choose(screen->smsTypeListComboBox(), 1);
    EXPECT_FALSE(screen->telNumberListComboBox()->isVisible());
    EXPECT_FALSE(screen->updatePhoneButton()->isVisible());
    choose(screen->smsTypeListComboBox(), 0);
    EXPECT_TRUE(screen->telNumberListComboBox()->isVisible());
    EXPECT_TRUE(screen->updatePhoneButton()->isVisible());
    EXPECT_EQ(screen->telNumberListComboBox()->button()->text(), "30002222");
    EXPECT_EQ(activeNumbers(), QStringList{"30002222"}) << "the number shown, not the first of the list";

    // Opened with the web service stored, the number box shows nothing yet: switching to SMS shows
    // the active number and keeps it active.
    storeSendType("webService");
    // This half builds on the first: 30002222 is active because it was picked above, and no new
    // numbers are stored in between.
    auto* fresh = sendTypeScreen<WKChooseSMSSendTypeViewController>(false);
    EXPECT_FALSE(fresh->telNumberListComboBox()->isVisible());
    choose(fresh->smsTypeListComboBox(), 0);
    EXPECT_EQ(fresh->telNumberListComboBox()->button()->text(), "30002222");
    EXPECT_EQ(activeNumbers(), QStringList{"30002222"});
}

TEST_F(SendTypeTest, FirstRunHidesTheUpdateAndSettingsModeAsksTheBankWithCommand107)
{
    storeSendType("sms");
    storeNumbers({"30001111"}, 0);
    // The same stored data is opened in both modes, so the update button's visibility can depend
    // on the mode alone; the number list itself is shown in first-run mode as well.
    auto* firstRun = sendTypeScreen<WKChooseSMSSendTypeViewController>(true);
    EXPECT_FALSE(firstRun->updatePhoneButton()->isVisible());
    EXPECT_TRUE(firstRun->telNumberListComboBox()->isVisible());

    auto* settings = sendTypeScreen<WKChooseSMSSendTypeViewController>(false);
    ASSERT_TRUE(settings->updatePhoneButton()->isVisible());
    tap(settings->updatePhoneButton());
    // The router recorded here belongs to the settings screen opened last, so its single move
    // comes from tapping the update button.
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves.front().className, "ConfirmSendViewController");
    EXPECT_TRUE(m_router->moves.front().copy);
    EXPECT_EQ(topRequest().command(), 107);
}

TEST_F(SendTypeTest, ASaveTheStoreRefusesIsReportedAndChangesNothing)
{
    useEdition("tarvin");
    storeSendType("webService");
    storeUrl("10.0.0.7:8443");
    // Both screens open in first-run mode with the web service stored. The plain one also gets a
    // new address, so a failed save has two values to leave alone there.
    for (bool numberList : {false, true}) {
        SCOPED_TRACE(numberList ? "number list" : "plain");
        DwComboBox* type = nullptr;
        QPushButton* ok = nullptr;
        if (numberList) {
            auto* screen = sendTypeScreen<WKChooseSMSSendTypeViewController>(true);
            type = screen->smsTypeListComboBox();
            ok = screen->okButton();
        } else {
            auto* screen = sendTypeScreen<ChooseSMSSendTypeViewController>(true);
            typeInto(screen->ipAddressTextField(), "10.0.0.9");
            type = screen->smsTypeList();
            ok = screen->okButton();
        }
        choose(type, 0);
        {
            // The lock is held for this block alone: the tap must meet a store that refuses the
            // save, and the second tap further down must find it writable again.
            StoreWriteLock lock(context());
            // Without this check a lock that was not obtained would let the save through, and the
            // failure would look like a fault of the screen.
            ASSERT_TRUE(lock.locked());
            tap(ok);
            EXPECT_EQ(answerAlert(), text("MSG_CHANGE_SAVE_FAILED"));
        }
        EXPECT_TRUE(m_router->moves.empty()) << "the activation does not go on";
        EXPECT_EQ(user()->sendType(), "webService");
        EXPECT_EQ(user()->url(), "10.0.0.7:8443");
        // The checks before this could be met by values in memory; after reopening, the send type
        // is read from the file. The screen stays open across it, since its OK button is tapped
        // again below.
        reopen();
        EXPECT_EQ(user()->sendType(), "webService") << "the file is unchanged";
        // Once the store takes saves again, OK goes on.
        tap(ok);
        EXPECT_EQ(lastPanel(), nullptr);
        ASSERT_EQ(m_router->moves.size(), 1u);
        // The second OK has stored "sms", and on the plain screen the new address too. Both values
        // are put back so that the number-list round starts from the same record.
        storeSendType("webService");
        storeUrl("10.0.0.7:8443");
    }
}
