// An e-voucher purchase and a toll-tag charge as the user goes through them, from the main menu of an
// activated client to the bank's answer: the real screens offscreen, the real message handler, the
// loopback SMS service and the test bank, in this build's edition and cipher.
#include "model/CardBC.h"
#include "model/EtcBC.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/app/ClientRunFixture.h"
#include "ui/common/TopUpOperatorCode.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/menus/ServicesListViewController.h"
#include "ui/tolltags/EtcViewController.h"
#include "ui/tolltags/EvoucherRFIDCardChargeViewController.h"
#include "ui/tolltags/EvoucherRFIDSerialListViewController.h"
#include "ui/tolltags/EvoucherRFIDServiceListViewController.h"
#include "ui/tolltags/TollTagKeys.h"
#include "ui/vouchers/EvoucherViewController.h"

namespace
{

const QString cardNumber = QStringLiteral("6037991234567890");
const QString tagSerial = QStringLiteral("1234567890123");

class VoucherRunTest : public ClientRunTest
{
protected:
    // An activated client on its main menu with one stored card that offers every service.
    void activatedWithACard()
    {
        activateBySms();
        closeResult();
        CardBC cards(app());
        CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(cardNumber));
        card->setCardTitle(QStringLiteral("Salary"));
        card->setServices(QStringLiteral("BL;EV;RF01"));
        card->setCardType(quint8(1));
        ASSERT_TRUE(cards.saveCurrentContext());
        ASSERT_NE(topAs<CommandListViewController>(), nullptr);
    }
    // A row of a menu tapped by its title key.
    template <class Menu> void tapItem(Menu* menu, const char* titleKey)
    {
        ASSERT_NE(menu, nullptr);
        const QString title = uiText(QLatin1String(titleKey));
        for (int row = 0; row < menu->listItem().size(); ++row) {
            if (menu->listItem().at(row).key() == title) {
                menu->didSelectRow(menu->tableView(), {row, 0});
                settle();
                return;
            }
        }
        FAIL() << "no row " << titleKey;
    }
    // The PIN typed and the request confirmed; then the bank's reply is presented.
    void pinConfirmAndWaitForTheReply()
    {
        auto* pin = topAs<PasswordViewController>();
        ASSERT_NE(pin, nullptr) << (top() ? top()->className().toStdString() : "no screen");
        typeInto(pin->pinTextField(), QStringLiteral("123456"));
        tap(pin->okButton());
        auto* confirm = topAs<ConfirmSendViewController>();
        ASSERT_NE(confirm, nullptr) << (lastPanel() ? lastPanel()->message().toStdString() : "no alert");
        const qsizetype before = m_bank->requests().size();
        tap(confirm->okButton());
        ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
        ASSERT_EQ(m_bank->requests().size(), before + 1);
    }
};

} // namespace

TEST_F(VoucherRunTest, AnEvoucherBoughtFromTheCardMenuReachesTheBankAndItsReplyIsShown)
{
    activatedWithACard();
    // The card list puts the chosen card into the request before the service menu.
    auto* mainMenu = topAs<CommandListViewController>();
    CommandRequestInfo& request = mainMenu->navigateDelegate()->getCommandRequestInfo();
    request.setType(8);
    request.setCardNumber(cardNumber);
    request.setServices(QStringLiteral("BL;EV;RF01"));
    mainMenu->navigateDelegate()->navigateToViewController(QStringLiteral("ServicesListViewController"), false, true);
    tapItem(topAs<ServicesListViewController>(), "TITLE_CHARGE_PURCHASE");

    auto* evoucher = topAs<EvoucherViewController>();
    ASSERT_NE(evoucher, nullptr);
    choose(evoucher->vendorList(), 1);
    const QString amount = evoucher->chargeAmountList()->arrayData().value(0);
    tap(evoucher->form().okButton);
    pinConfirmAndWaitForTheReply();

    const TestBank::Request& sent = m_bank->requests().constLast();
    EXPECT_EQ(sent.command, 121);
    EXPECT_EQ(sent.number, cardNumber);
    EXPECT_EQ(sent.parameters.value(0), "2") << "MCI";
    EXPECT_EQ(sent.parameters.value(1), amount);
    closeResult();
}

TEST_F(VoucherRunTest, ATollTagChargedFromACardReachesTheBankAndTheSerialIsStored)
{
    activatedWithACard();
    auto* mainMenu = topAs<CommandListViewController>();
    // No edition's main menu lists the toll-tag item today; its dispatch opens the serial list.
    mainMenu->dispatch(uiText(QLatin1String(TollTagKeys::TITLE_RFID_LIST)));
    auto* serials = topAs<EvoucherRFIDSerialListViewController>();
    ASSERT_NE(serials, nullptr);
    serials->didSelectRow(serials->tableView(), {0, 0});
    auto* entry = topAs<EtcViewController>();
    ASSERT_NE(entry, nullptr);
    typeInto(entry->form().cardNumberTextField, tagSerial);
    tap(entry->form().okButton);
    tapItem(topAs<EvoucherRFIDServiceListViewController>(), TollTagKeys::TITLE_PAY_TOLL_SERVICE_CHARGE);

    auto* charge = topAs<EvoucherRFIDCardChargeViewController>();
    ASSERT_NE(charge, nullptr);
    ASSERT_EQ(charge->paytollSerials(), QStringList{cardNumber});
    choose(charge->chargeAmountList(), int(charge->chargeAmountList()->arrayData().size()) - 1);
    typeInto(charge->form().otherAmountTextField, QStringLiteral("30000"));
    tap(charge->form().okButton);
    pinConfirmAndWaitForTheReply();

    const TestBank::Request& sent = m_bank->requests().constLast();
    EXPECT_EQ(sent.command, 124);
    EXPECT_EQ(sent.number, cardNumber);
    EXPECT_EQ(sent.parameters.value(0), "30000");
    EXPECT_EQ(sent.parameters.value(1), tagSerial);
    closeResult();
    // The successful reply stored the new serial; the list shows it when it comes back.
    QStringList stored;
    for (const EtcInfoPtr& record : EtcBC(app()).etcInfoList())
        stored << record->etcSerialNumber();
    EXPECT_EQ(stored, QStringList{tagSerial});
}
