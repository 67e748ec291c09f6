// The toll-tag screens driven as the user drives them, on a real store and the shipped dictionaries:
// the card menu's charge and balance, the stored serial list and the serial entry, the services of a
// serial and the charges from a card or of a serial.
#include <QApplication>

#include "model/CardBC.h"
#include "model/EtcBC.h"
#include "platform/ui/TableViewCell.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/common/ScreenTable.h"
#include "ui/tolltags/EtcViewController.h"
#include "ui/tolltags/EvoucherRFIDCardChargeViewController.h"
#include "ui/tolltags/EvoucherRFIDChargeViewController.h"
#include "ui/tolltags/EvoucherRFIDSerialListViewController.h"
#include "ui/tolltags/EvoucherRFIDServiceListViewController.h"
#include "ui/tolltags/EvoucherRFIDViewController.h"
#include "ui/tolltags/TollTagKeys.h"

namespace
{

const QString serial = QStringLiteral("1234567890123");

// Tests put cards and serials into the store, open a screen with show(), which can take a function
// that prepares the request, and act on its fields and lists. What a screen hands over is read
// from topRequest() once the next screen is on top; an empty m_router->moves shows that nothing
// was handed over.
class TollTagScreensTest : public FlowScreenTest
{
protected:
    // Expected rows and amounts are read from the shipped dictionary for the current edition, so
    // the tests need not repeat its lists.
    QStringList list(const char* key)
    {
        return ResourceManager::getUIArrayResourceName(app().texts, QLatin1String(key), QStringLiteral("en_US"));
    }
    // The last entry is the one that opens the field for another amount. An empty list would give
    // -1.
    int lastAmount() { return int(list(TollTagKeys::voucher_amounts_rfid).size()) - 1; }
    // Each serial is saved by itself, in the order given. The list test relies on that order when
    // it expects the second serial in section 2.
    void storeSerials(const QStringList& serials)
    {
        EtcBC store(app());
        for (const QString& s : serials) {
            EtcInfoPtr record = store.createNewEtcInfo();
            record->setEtcSerialNumber(s);
            ASSERT_TRUE(store.saveCurrentContext());
        }
    }
    // Reads through a new EtcBC each time, so the result reflects the store after a screen has
    // changed it.
    QStringList storedSerials()
    {
        QStringList serials;
        for (const EtcInfoPtr& record : EtcBC(app()).etcInfoList())
            serials << record->etcSerialNumber();
        return serials;
    }
    // The number is encrypted before it is stored, so a clear number on a screen means that the
    // screen decrypted it. services holds codes separated by ";", of which a part beginning with
    // RF makes the card usable for tolls.
    void storeCard(const QString& number, const QString& services)
    {
        CardBC cards(app());
        CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(number));
        card->setServices(services);
        card->setCardType(quint8(1));
        ASSERT_TRUE(cards.saveCurrentContext());
    }
    // Passed to show() to fill in the request for the screen: type and card number, but no serial.
    // That is why the charge test can expect etcSerial to be empty at the end.
    static void cardRequest(FlowRouter& router)
    {
        router.getCommandRequestInfo().setType(8);
        router.getCommandRequestInfo().setCardNumber(QStringLiteral("6037991234567890"));
    }
    // Puts the serial into both etcSerial and the parameters, just as the serial entry hands it
    // over. The lambda captures a copy, because it is called after this function has returned and
    // the referenced string may be gone by then.
    static std::function<void(FlowRouter&)> chosenSerial(const QString& s)
    {
        return [s](FlowRouter& router) {
            router.getCommandRequestInfo().setType(8);
            router.getCommandRequestInfo().setEtcSerial(s);
            router.getCommandRequestInfo().setParameters(s);
        };
    }
    // OK on the charge screen: the alert's message ("" when none), answered.
    QString okWith(EvoucherRFIDViewController* screen, const QString& otherAmount, const QString& typedSerial)
    {
        // Both fields are filled again on each call, so one refused try leaves nothing behind for
        // the next. The other amount must already be chosen, or its field is hidden.
        typeInto(screen->form().otherAmountTextField, otherAmount);
        typeInto(screen->form().serialTextField, typedSerial);
        tap(screen->form().okButton);
        return answerAlert();
    }
};

} // namespace

TEST_F(TollTagScreensTest, TheCardMenuChargeRefusesBadOtherAmountsAndHandsOver30000)
{
    useEdition(QStringLiteral("tarvin"));
    auto* screen = show<EvoucherRFIDViewController>(cardRequest);
    EXPECT_EQ(screen->title(), text(TollTagKeys::TITLE_CHARGE_RFID));
    EXPECT_TRUE(screen->form().serialTextField->hasFocus());
    EXPECT_EQ(screen->chargeServiceList()->arrayData(), list(TollTagKeys::paytoll_service_list));
    EXPECT_TRUE(screen->chargeAmountList()->isVisible());
    EXPECT_FALSE(screen->form().otherAmountTextField->isVisible());
    choose(screen->chargeAmountList(), lastAmount());
    // An assertion that ends the test, since the cases below type into this field.
    ASSERT_TRUE(screen->form().otherAmountTextField->isVisible());

    // 25000 is below the minimum and also no multiple of 10000; the minimum is reported, as it is
    // checked first. An empty field counts as 0 and gets the same alert.
    const struct {
        const char* amount;
        const char* alert;
    } refused[] = {{"25000", TollTagKeys::RFID_Error_OtherAmount30000},
                   {"35000", TollTagKeys::RFID_Error_OtherAmount10000},
                   {"99999999999", TollTagKeys::RFID_Error_OtherAmount10000},
                   {"", TollTagKeys::RFID_Error_OtherAmount30000}};
    for (const auto& c : refused) {
        EXPECT_EQ(okWith(screen, QLatin1String(c.amount), serial), text(c.alert)) << c.amount;
        // A refusal must leave the user on the charge screen, so no move may have been recorded.
        EXPECT_TRUE(m_router->moves.empty());
    }
    // A bad amount is reported even when the serial is also wrong.
    EXPECT_EQ(okWith(screen, QStringLiteral("25000"), QStringLiteral("12")),
              text(TollTagKeys::RFID_Error_OtherAmount30000));

    EXPECT_EQ(okWith(screen, QStringLiteral("30000"), serial), QString());
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().command(), 124);
    EXPECT_EQ(topRequest().parameters(), "30000#1234567890123#");
    EXPECT_TRUE(topRequest().informations().isEmpty());
    // The serial travels only inside the parameters; this screen does not set etcSerial.
    EXPECT_TRUE(topRequest().etcSerial().isEmpty());
}

TEST_F(TollTagScreensTest, TheBalanceHidesTheAmountsAndAShortSerialTakesTheFocusBack)
{
    useEdition(QStringLiteral("tarvin"));
    auto* screen = show<EvoucherRFIDViewController>(cardRequest);
    choose(screen->chargeAmountList(), lastAmount());
    // The row is found by its text, because the order of the services comes from the dictionary.
    // indexOf gives -1 for a missing text, which the assertion catches before the value is used as
    // a row.
    const int balance =
        int(list(TollTagKeys::paytoll_service_list).indexOf(text(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BALANCE)));
    ASSERT_GE(balance, 0);
    choose(screen->chargeServiceList(), balance);
    EXPECT_FALSE(screen->chargeAmountList()->isVisible());
    EXPECT_FALSE(screen->form().amountsLabel->isVisible());
    EXPECT_FALSE(screen->form().otherAmountTextField->isVisible());
    // Back to the charge: the earlier choice, and with it the other amount, shows again.
    choose(screen->chargeServiceList(), balance == 0 ? 1 : 0);
    EXPECT_TRUE(screen->chargeAmountList()->isVisible());
    // Hiding the list must not reset it: the last entry is still selected, and so the field for
    // the other amount returns as well.
    EXPECT_EQ(screen->chargeAmountList()->selectedIndex(), lastAmount());
    EXPECT_TRUE(screen->form().otherAmountTextField->isVisible());

    choose(screen->chargeServiceList(), balance);
    typeInto(screen->form().serialTextField, QStringLiteral("123456789012"));
    // The focus is moved away on purpose. Otherwise the serial field could still have it from the
    // typing, and the check after the alert would prove nothing.
    screen->form().okButton->setFocus();
    tap(screen->form().okButton);
    EXPECT_EQ(answerAlert(), text(TollTagKeys::RFID_Error_13digits));
    EXPECT_TRUE(screen->form().serialTextField->hasFocus());
    // 14 digits are typed and the first 13 stay, which is exactly the valid serial, so the next OK
    // goes through.
    typeInto(screen->form().serialTextField, serial + QStringLiteral("9"));
    EXPECT_EQ(screen->form().serialTextField->text(), serial) << "a 14th digit cannot be typed";
    tap(screen->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().command(), 125);
    // The other amount is still selected and its field was never filled, yet the balance goes
    // through: no amount is checked or sent.
    EXPECT_EQ(topRequest().parameters(), "1234567890123#");
}

TEST_F(TollTagScreensTest, TheSerialListPicksDeletesAndAddsSerials)
{
    auto* empty = show<EvoucherRFIDSerialListViewController>();
    EXPECT_EQ(empty->title(), text(TollTagKeys::TITLE_RFID_LIST));
    // Section 0 holds the row for adding a serial and each stored serial has a section of its own,
    // so an empty store gives one section and two serials give three.
    EXPECT_EQ(empty->tableView()->numberOfSections(), 1);
    EXPECT_TRUE(empty->tableView()->cellForRow({0, 0})->editMenuItems().isEmpty()) << "the add row has no menu";

    storeSerials({QStringLiteral("1111111111111"), serial});
    auto* listScreen = show<EvoucherRFIDSerialListViewController>();
    ASSERT_EQ(listScreen->tableView()->numberOfSections(), 3);
    EXPECT_EQ(listScreen->tableView()->cellForRow({2, 0})->textLabel()->text(), serial);
    // Section 1 is the first stored serial, "1111111111111". Its menu has two entries, with the
    // deletion first.
    const auto menu = listScreen->tableView()->cellForRow({1, 0})->editMenuItems();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu.at(0).title, text(TollTagKeys::MENU_DELETE_SERIAL));
    menu.at(0).action();
    settle();
    // The deletion has to reach both the table and the store: one section fewer, and only the
    // second serial still stored.
    EXPECT_EQ(listScreen->tableView()->numberOfSections(), 2);
    EXPECT_EQ(storedSerials(), QStringList{serial});

    // After the deletion the remaining serial has moved up from section 2 to section 1.
    listScreen->didSelectRow(listScreen->tableView(), {1, 0});
    settle();
    ASSERT_EQ(top()->className(), "EvoucherRFIDServiceListViewController");
    EXPECT_EQ(topRequest().etcSerial(), serial);
    EXPECT_EQ(topRequest().parameters(), serial);

    // Goes back to the list so that the add row is tried after a serial was picked. The entry
    // screen must then start with empty parameters, not with the serial handed over before.
    stack()->popTo(listScreen, false);
    settle();
    listScreen->didSelectRow(listScreen->tableView(), {0, 0});
    settle();
    ASSERT_EQ(top()->className(), "EtcViewController");
    EXPECT_TRUE(topRequest().parameters().isEmpty());
}

TEST_F(TollTagScreensTest, TheSerialEntryIgnoresAStoredSerialAndOpensTheServicesForANewOne)
{
    storeSerials({serial});
    auto* entry = show<EtcViewController>();
    EXPECT_EQ(entry->title(), text(TollTagKeys::R_TITLE_ADD_SERIAL));
    typeInto(entry->form().cardNumberTextField, serial);
    tap(entry->form().okButton);
    // A stored serial is passed over in silence, with neither an alert nor a move.
    EXPECT_EQ(lastPanel(), nullptr);
    EXPECT_TRUE(m_router->moves.empty()) << "a stored serial is picked from the list";

    // The entry field takes up to 16 digits, more than the 13 of a charge serial, and drops the
    // 17th.
    typeInto(entry->form().cardNumberTextField, QStringLiteral("12345678901234567"));
    EXPECT_EQ(entry->form().cardNumberTextField->text().size(), 16) << "a 17th digit cannot be typed";
    typeInto(entry->form().cardNumberTextField, QStringLiteral("1234567890"));
    tap(entry->form().okButton);
    ASSERT_EQ(top()->className(), "EvoucherRFIDServiceListViewController");
    EXPECT_EQ(topRequest().etcSerial(), "1234567890");
    EXPECT_EQ(topRequest().parameters(), "1234567890");
    EXPECT_EQ(topRequest().type(), 8);
    EXPECT_EQ(storedSerials(), QStringList{serial}) << "the entry never stores";
}

// The balance is command 126 here but 125 from the card menu, so the two routes must not be
// merged. The charge is the only one of the four that goes to a further form instead of the
// confirm screen.
TEST_F(TollTagScreensTest, TheServicesSendBalanceBlockAndReleaseToTheConfirmScreen)
{
    const struct {
        const char* title;
        quint8 command;
        const char* next;
    } cases[] = {{TollTagKeys::TITLE_PAY_TOLL_SERVICE_BALANCE, 126, "ConfirmSendViewController"},
                 {TollTagKeys::TITLE_PAY_TOLL_SERVICE_BLOCK, 65, "ConfirmSendViewController"},
                 {TollTagKeys::TITLE_PAY_TOLL_SERVICE_RELEASE, 64, "ConfirmSendViewController"},
                 {TollTagKeys::TITLE_PAY_TOLL_SERVICE_CHARGE, 124, "EvoucherRFIDCardChargeViewController"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The function sets the serial but no type, though type 8 is expected once a service has
        // been chosen.
        auto* menu = show<EvoucherRFIDServiceListViewController>([](FlowRouter& router) {
            router.getCommandRequestInfo().setEtcSerial(serial);
            router.getCommandRequestInfo().setParameters(serial);
        });
        EXPECT_EQ(menu->title(), text(TollTagKeys::RFID_SERVICE_TITLE));
        ASSERT_EQ(menu->listItem().size(), 4);
        // Looks the row up by its text, so the order of the menu does not matter. If the text is
        // missing, row ends equal to the size and the assertion stops the test before an invalid
        // row is selected.
        int row = 0;
        while (row < menu->listItem().size() && menu->listItem().at(row).key() != text(c.title))
            ++row;
        ASSERT_LT(row, menu->listItem().size());
        // Each service is a section with one row, so the index goes in the first position.
        menu->didSelectRow(menu->tableView(), {row, 0});
        settle();
        ASSERT_EQ(top()->className(), QLatin1String(c.next));
        EXPECT_EQ(topRequest().command(), c.command);
        EXPECT_EQ(topRequest().type(), 8);
        // The parameters remain the bare serial, without the "#" that the charge forms add.
        EXPECT_EQ(topRequest().parameters(), serial);
    }
}

TEST_F(TollTagScreensTest, TheCardChargeOffersOnlyTollCardsAndHandsOverTheCardInClear)
{
    // Three cards, one usable: "R;BL" has no part beginning with RF, "BL;RF01" has one, and the
    // third has no services at all.
    storeCard(QStringLiteral("6037991111111111"), QStringLiteral("R;BL"));
    storeCard(QStringLiteral("6037992222222222"), QStringLiteral("BL;RF01"));
    storeCard(QStringLiteral("6037993333333333"), QString());
    auto* charge = show<EvoucherRFIDCardChargeViewController>(chosenSerial(serial));
    EXPECT_EQ(charge->title(), text(TollTagKeys::TITLE_CARDS_LIST));
    EXPECT_EQ(charge->paytollSerialsCombo()->arrayData(), QStringList{QStringLiteral("6037992222222222")});
    EXPECT_FALSE(charge->form().otherAmountTextField->isVisible());

    // The two bad amounts hit different rules: 45000 is above the minimum but no multiple of
    // 10000, while 29990 is below the minimum.
    choose(charge->chargeAmountList(), lastAmount());
    typeInto(charge->form().otherAmountTextField, QStringLiteral("45000"));
    tap(charge->form().okButton);
    EXPECT_EQ(answerAlert(), text(TollTagKeys::RFID_Error_OtherAmount10000));
    typeInto(charge->form().otherAmountTextField, QStringLiteral("29990"));
    tap(charge->form().okButton);
    EXPECT_EQ(answerAlert(), text(TollTagKeys::RFID_Error_OtherAmount30000));
    EXPECT_TRUE(m_router->moves.empty());

    // The refused 29990 is still in the field when it is hidden. With a listed amount chosen that
    // text no longer counts, and OK goes through.
    choose(charge->chargeAmountList(), 0);
    EXPECT_FALSE(charge->form().otherAmountTextField->isVisible());
    tap(charge->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().command(), 124);
    // The list entry is compared as it stands, so this also expects the first amount to be plain
    // digits with no unit behind them.
    EXPECT_EQ(topRequest().parameters(), list(TollTagKeys::voucher_amounts_rfid).value(0) + "#" + serial + "#");
    EXPECT_EQ(topRequest().cardNumber(), "6037992222222222");
}

TEST_F(TollTagScreensTest, TheCardChargeSendsTheSameAfterEveryBackFromThePinStep)
{
    // OK writes the card and the parameters into the request it reads the serial from.
    storeCard(QStringLiteral("6037992222222222"), QStringLiteral("BL;RF01"));
    auto* charge = show<EvoucherRFIDCardChargeViewController>(chosenSerial(serial));
    choose(charge->chargeAmountList(), 0);
    const QString parameters = list(TollTagKeys::voucher_amounts_rfid).value(0) + "#" + serial + "#";
    // After the first OK the parameters read amount#serial#. If the serial were then taken from
    // them, the second pass would build amount#amount#serial##. Three passes with equal results
    // show that nothing piles up.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        tap(charge->form().okButton);
        ASSERT_EQ(top()->className(), "PasswordViewController");
        EXPECT_EQ(topRequest().parameters(), parameters);
        EXPECT_EQ(topRequest().cardNumber(), "6037992222222222");
        EXPECT_EQ(topRequest().etcSerial(), serial);
        // Returns to the same screen object, so the amount chosen once before the loop is still
        // selected in the next pass.
        stack()->popTo(charge, false);
        settle();
    }
}

TEST_F(TollTagScreensTest, WithoutATollCardOkShowsCompleteAllInfoAndStays)
{
    // The only card lacks the toll service, so the card list is empty and there is nothing to
    // choose. The alert is the general one about incomplete input, not one about the amount.
    storeCard(QStringLiteral("6037991111111111"), QStringLiteral("R;BL"));
    auto* charge = show<EvoucherRFIDCardChargeViewController>(chosenSerial(serial));
    EXPECT_TRUE(charge->paytollSerialsCombo()->arrayData().isEmpty());
    tap(charge->form().okButton);
    EXPECT_EQ(answerAlert(), text(TollTagKeys::MSG_COMPLETE_ALL_INFO));
    EXPECT_TRUE(m_router->moves.empty());
}

TEST_F(TollTagScreensTest, TheUnreachedSerialChargeTakesAStoredOrATypedSerial)
{
    storeSerials({serial});
    // This instance only proves that the name is known to the table. The unique_ptr owns and
    // deletes it, and the screen used below is another one made by show().
    std::unique_ptr<HalvoraViewController> made(
        ScreenTable::create(QStringLiteral("EvoucherRFIDChargeViewController"), app()));
    EXPECT_NE(made, nullptr) << "the router can make it by name";
    auto* charge = show<EvoucherRFIDChargeViewController>(cardRequest);
    // The stored serials come first and the entry for another serial last, so with one stored
    // serial that entry has index 1.
    EXPECT_EQ(charge->paytollSerialsCombo()->arrayData(), QStringList({serial, text(TollTagKeys::OtherSerials)}));
    EXPECT_FALSE(charge->form().serialTextField->isVisible());
    choose(charge->paytollSerialsCombo(), 1);
    ASSERT_TRUE(charge->form().serialTextField->isVisible());
    typeInto(charge->form().serialTextField, QStringLiteral("99"));
    tap(charge->form().okButton);
    EXPECT_EQ(answerAlert(), text(TollTagKeys::RFID_Error_13digits));
    EXPECT_TRUE(charge->form().serialTextField->hasFocus());
    // Replaces the refused "99" on the same screen; the failed try must not prevent a correct one.
    typeInto(charge->form().serialTextField, QStringLiteral("9999999999999"));
    tap(charge->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().command(), 124);
    // No amount is chosen in this test, so the first entry of the list is expected as the
    // preselected one.
    EXPECT_EQ(topRequest().parameters(), list(TollTagKeys::voucher_amounts_rfid).value(0) + "#9999999999999#");
}
