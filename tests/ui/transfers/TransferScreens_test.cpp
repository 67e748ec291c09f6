#include <QClipboard>

#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/transfers/PayaIquryActivityViewController.h"
#include "ui/transfers/TarvinTransferSatnaPayaViewController.h"
#include "ui/transfers/TransferKeys.h"
#include "ui/transfers/TransferMoneyShetabViewController.h"
#include "ui/transfers/TransferMoneyViewController.h"
#include "ui/transfers/TransferSatnaPayaViewController.h"

// The transfer forms and the Paya inquiry on real widgets: typing, pasting, the focus after a
// refused OK, the interbank group of the Shetab form, and what OK hands over.
class TransferScreensTest : public SettingsScreenTest
{
protected:
    // A card request as the card list and the service menu leave it.
    static std::function<void(Navigate&)> cardRequest(const char* destinationType, quint8 command = 106)
    {
        return [destinationType, command](Navigate& router) {
            CommandRequestInfo& r = router.getCommandRequestInfo();
            r.setType(8);
            r.setCardNumber(QStringLiteral("6037991234567890"));
            r.setDestinationType(QLatin1String(destinationType));
            r.setCommand(command);
        };
    }
    static std::function<void(Navigate&)> accountRequest(const char* destinationType, quint8 command)
    {
        return [destinationType, command](Navigate& router) {
            CommandRequestInfo& r = router.getCommandRequestInfo();
            r.setType(12);
            r.setAccountNumber(QStringLiteral("0100-20-3000400-5"));
            r.setDestinationType(QLatin1String(destinationType));
            r.setCommand(command);
        };
    }
    static void paste(TextField* field, const QString& text)
    {
        field->setFocus();
        QApplication::clipboard()->setText(text);
        field->paste();
    }
    // Types one more key at the end of the field.
    static void typeMore(TextField* field, const QString& text)
    {
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, text);
    }
    CommandRequestInfo& request() { return m_router->getCommandRequestInfo(); }
};

TEST_F(TransferScreensTest, CardTransferTypesGroupedAndHandsOverToThePinStep)
{
    useEdition(QLatin1String(editionName(Edition::tarvin)));
    auto* form = show<TransferMoneyViewController>(cardRequest("2"));
    EXPECT_EQ(form->title(), text(TransferKeys::TITLE_TRANSFER_FUNDU_TO_CARD));
    EXPECT_EQ(form->senderCardLabel()->text(), text(TransferKeys::TXT_SRC_CARD));
    EXPECT_EQ(form->destinationCardLabel()->text(), text(TransferKeys::TXT_DST_CARD));
    EXPECT_EQ(form->senderCardTextField()->text(), "6037991234567890");
    EXPECT_TRUE(form->senderCardTextField()->isReadOnly());

    TextField* destination = form->destinationCardTextField();
    type(destination, "62198612345678901"); // a 17th digit cannot be typed
    EXPECT_EQ(destination->text(), "6219861234567890");
    paste(destination, "1"); // nor pasted
    EXPECT_EQ(destination->text(), "6219861234567890");
    QTest::keyClick(destination, Qt::Key_Return);
    EXPECT_TRUE(form->amountTextField()->hasFocus());
    type(form->amountTextField(), "1500000");
    EXPECT_EQ(form->amountTextField()->text(), "1,500,000");
    // A paste that would pass the amount's 20 characters changes nothing.
    paste(form->amountTextField(), "12345678901234");
    EXPECT_EQ(form->amountTextField()->text(), "1,500,000");

    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "6219861234567890#1500000#2#");
    EXPECT_EQ(request().command(), 106); // the menu's command stays
    ASSERT_FALSE(m_router->moves.empty());
    EXPECT_EQ(m_router->moves.back().className, "PasswordViewController");
    EXPECT_FALSE(m_router->moves.back().hideBackButton);
    EXPECT_TRUE(m_router->moves.back().copy);

    // Back on the form, another amount and OK again: the parameters are replaced, never added to.
    stack()->popTo(form, false);
    settle();
    type(form->amountTextField(), "20");
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "6219861234567890#20#2#");
}

TEST_F(TransferScreensTest, RefusedOkShowsTheMessageAndFocusesTheField)
{
    useEdition(QLatin1String(editionName(Edition::sorbel)));
    const struct {
        const char* destination;
        const char* amount;
        const char* key;
        int focus; // 1 destination, 2 amount
    } cases[] = {
        {"", "", TransferKeys::MSG_DES_ACCOUNT_LENTGH_INVALIDE, 1}, // the destination's message only
        {"12017000000012345678901", "5", TransferKeys::WRONG_SHEBACODE_LENGTH, 1},
        {"120170000000123456789012", "", TransferKeys::MSG_AMOUNT_LENTGH_INVALIDE, 2},
    };
    auto* form = show<TransferMoneyViewController>(accountRequest("4", 102));
    EXPECT_EQ(form->title(), text(TransferKeys::TITLE_FUND_TRANSFER_PAIA));
    EXPECT_EQ(form->destinationCardLabel()->text(), text(TransferKeys::TITLE_SHEBA_DESTINATION));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        type(form->destinationCardTextField(), c.destination);
        type(form->amountTextField(), c.amount);
        form->senderCardTextField()->setFocus();
        QTest::mouseClick(form->okButton(), Qt::LeftButton);
        settle();
        const auto [title, message] = answerAlert();
        EXPECT_EQ(title, text("ERROR_TITLE"));
        EXPECT_EQ(message, text(c.key));
        QWidget* focused = c.focus == 1 ? static_cast<QWidget*>(form->destinationCardTextField())
                                        : static_cast<QWidget*>(form->amountTextField());
        EXPECT_TRUE(focused->hasFocus());
    }
    EXPECT_TRUE(m_router->moves.empty());
    // 24 digits: the PIN step, with "IR" in front.
    type(form->destinationCardTextField(), "1201700000001234567890123"); // the 25th digit is refused
    type(form->amountTextField(), "2500000");
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "IR120170000000123456789012#2500000#4#");
    ASSERT_FALSE(m_router->moves.empty());
    EXPECT_EQ(m_router->moves.back().className, "PasswordViewController");
}

TEST_F(TransferScreensTest, ShetabGroupFollowsTheDestinationAndOkDecidesOnTheFinalText)
{
    useEdition(QLatin1String(editionName(Edition::welkarin)));
    auto* form = show<TransferMoneyShetabViewController>(cardRequest("2"));
    const auto& ui = form->form();
    auto okTop = [&ui]() { return ui.okButton->y(); };
    EXPECT_FALSE(form->interbankGroupShown());
    EXPECT_FALSE(ui.Cvv2TextField->isVisible());
    EXPECT_EQ(okTop(), TransferMoneyShetabViewController::okTopHidden);

    // Typed: the rule reads the text before each keystroke, so the group shows from the seventh digit.
    TextField* destination = form->destinationCardTextField();
    type(destination, "621986");
    EXPECT_FALSE(form->interbankGroupShown());
    typeMore(destination, "1");
    EXPECT_TRUE(form->interbankGroupShown());
    EXPECT_TRUE(ui.Cvv2TextField->isVisible());
    EXPECT_EQ(okTop(), TransferMoneyShetabViewController::okTopShown);
    // Shortened below six characters: hidden again at the next keystroke.
    type(destination, "6219");
    typeMore(destination, "8");
    EXPECT_FALSE(form->interbankGroupShown());
    EXPECT_EQ(okTop(), TransferMoneyShetabViewController::okTopHidden);

    // Pasted whole into an empty field: the keystroke rule saw nothing, OK shows the group and asks.
    destination->clear();
    paste(destination, "6219861234567890");
    EXPECT_FALSE(form->interbankGroupShown());
    type(form->amountTextField(), "1500000");
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(form->interbankGroupShown());
    EXPECT_EQ(answerAlert().second, text(TransferKeys::MSG_CVV2_LENTGH_INVALID));
    EXPECT_TRUE(form->amountTextField()->hasFocus());
    EXPECT_TRUE(m_router->moves.empty());

    type(ui.Cvv2TextField, "12345"); // a fifth digit is refused
    EXPECT_EQ(ui.Cvv2TextField->text(), "1234");
    type(ui.YearTextField, "3");
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(answerAlert().second, text(TransferKeys::MSG_YEAR_LENTGH_INVALID));
    type(ui.YearTextField, "031"); // a third digit is refused
    EXPECT_EQ(ui.YearTextField->text(), "03");
    type(ui.MounthTextField, "07");
    paste(ui.MounthTextField, "a");
    EXPECT_EQ(ui.MounthTextField->text(), "07");
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "6219861234567890#1500000#2#1234#0307#");
    EXPECT_EQ(request().expireDate(), "0307");
    ASSERT_FALSE(m_router->moves.empty());
    EXPECT_EQ(m_router->moves.back().className, "PasswordViewController");
}

TEST_F(TransferScreensTest, ShetabGroupNeverShowsInKestrin)
{
    useEdition(QLatin1String(editionName(Edition::kestrin)));
    auto* form = show<TransferMoneyShetabViewController>(cardRequest("2"));
    type(form->destinationCardTextField(), "6219861234567890");
    QTest::keyClick(form->destinationCardTextField(), Qt::Key_Return);
    EXPECT_FALSE(form->interbankGroupShown());
    type(form->amountTextField(), "1");
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(form->interbankGroupShown());
    EXPECT_EQ(request().parameters(), "6219861234567890#1#2###");
}

TEST_F(TransferScreensTest, NamesRefuseNumbersDelimitersAndLongPastes)
{
    useEdition(QLatin1String(editionName(Edition::welkarin)));
    auto* form = show<TransferSatnaPayaViewController>(accountRequest("4", 102));
    TextField* name = form->nameTextField();
    const struct {
        const char* typed;
        const char* kept;
    } typed[] = {{"5", ""}, {"Sara", "Sara"}, {"Sa#r|a,", "Sara"}};
    for (const auto& c : typed) {
        type(name, c.typed);
        EXPECT_EQ(name->text(), c.kept) << c.typed;
    }
    type(name, "Sara");
    for (const char* pasted : {"12", "A#B", "x|y", "a,b", "ABCDEFGHIJKLMNOPQ"}) {
        paste(name, QString::fromUtf8(pasted));
        EXPECT_EQ(name->text(), "Sara") << pasted;
    }
    type(form->familyTextField(), "Amini");
    type(form->destinationCardTextField(), "120170000000123456789012");
    type(form->amountTextField(), "2500000");
    QTest::keyClick(form->amountTextField(), Qt::Key_Return);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(form->amountTextField()->keyboardType(), TextField::KeyboardType::NumbersAndPunctuation);
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "IR120170000000123456789012#2500000#4#Sara#Amini#");
    ASSERT_FALSE(m_router->moves.empty());
    EXPECT_EQ(m_router->moves.back().className, "PasswordViewController");
}

TEST_F(TransferScreensTest, TarvinFormWalksItsFieldsAndWritesBankAndDescription)
{
    useEdition(QLatin1String(editionName(Edition::tarvin)));
    auto* form = show<TarvinTransferSatnaPayaViewController>(accountRequest("3", 102));
    const auto& ui = form->form();
    EXPECT_EQ(form->title(), text(TransferKeys::TITLE_FUND_TRANSFER_SATNA));
    type(ui.destinationCardTextField, "120170000000123456789012");
    QTest::keyClick(ui.destinationCardTextField, Qt::Key_Return);
    QTest::keyClicks(ui.amountTextField, "1000");
    QTest::keyClick(ui.amountTextField, Qt::Key_Return);
    QTest::keyClicks(ui.nameTextField, "Sara");
    QTest::keyClick(ui.nameTextField, Qt::Key_Return);
    QTest::keyClicks(ui.familyTextField, "Amini");
    QTest::keyClick(ui.familyTextField, Qt::Key_Return);
    QTest::keyClicks(ui.desBankNameTextField, "Bank B");
    QTest::keyClick(ui.desBankNameTextField, Qt::Key_Return);
    EXPECT_TRUE(ui.descriptionTextField->hasFocus());
    QTest::mouseClick(ui.okButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(answerAlert().second, text(TransferKeys::EMPTY_SATNAPAYA_DESCRIPTION));
    EXPECT_TRUE(ui.amountTextField->hasFocus());
    paste(ui.descriptionTextField, "Rent#1");
    EXPECT_EQ(ui.descriptionTextField->text(), "");
    type(ui.descriptionTextField, "Rent");
    QTest::mouseClick(ui.okButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "IR120170000000123456789012#1000#3#Sara#Amini#Bank B#Rent#");
}

TEST_F(TransferScreensTest, PayaCodeIsTheWholeParameterTextAndGoesToTheConfirmScreen)
{
    useEdition(QLatin1String(editionName(Edition::sorbel)));
    auto* screen = show<PayaIquryActivityViewController>(accountRequest("1", 80));
    EXPECT_EQ(screen->title(), text(TransferKeys::TITLE_STATUS_PAYA));
    TextField* code = screen->payaCodeTextField();
    const QString limit(PayaIquryActivityViewController::payaCodeMaxLength, QLatin1Char('A'));
    type(code, limit + QStringLiteral("B"));
    EXPECT_EQ(code->text(), limit);
    type(code, "X");
    paste(code, limit);
    EXPECT_EQ(code->text(), "X");
    paste(code, "Y#Z");
    EXPECT_EQ(code->text(), "X");

    code->clear();
    QTest::mouseClick(screen->okButtonWidget(), Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "");
    EXPECT_EQ(request().command(), 80);
    ASSERT_FALSE(m_router->moves.empty());
    EXPECT_EQ(m_router->moves.back().className, "ConfirmSendViewController");
    EXPECT_FALSE(m_router->moves.back().hideBackButton);

    stack()->popTo(screen, false);
    settle();
    type(code, "PAYA-0042");
    QTest::mouseClick(screen->okButtonWidget(), Qt::LeftButton);
    settle();
    EXPECT_EQ(request().parameters(), "PAYA-0042");
}
