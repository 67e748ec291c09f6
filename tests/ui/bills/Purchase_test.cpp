// The purchase form: the merchant and the amount go to the confirm screen as the inquiry 109.
#include <QApplication>
#include <QClipboard>

#include "platform/ui/TextField.h"
#include "tests/ui/ServiceScreenTest.h"
#include "ui/bills/PurchaseAndPaymentKeys.h"
#include "ui/bills/PurchaseForm.h"
#include "ui/bills/PurchaseViewController.h"

namespace
{

// Drives the purchase form on a widget screen and checks what it passes to the next one. openForm
// supplies a request with a type, a card number and leftover parameters, so the tests can tell
// what the form overwrites from what it carries through. One test submits values and reads the
// recorded move and the request on top, another types and pastes into both fields, and the last
// calls the form's static functions with no screen open.
class PurchaseTest : public ServiceScreenTest
{
protected:
    PurchaseViewController* openForm()
    {
        return open<PurchaseViewController>([](CommandRequestInfo& r) {
            r.setType(8);
            r.setCommand(0);
            r.setCardNumber(QStringLiteral("6037991234567890"));
            // This leftover matches none of the expected strings, so a form that failed to write
            // its own parameters would be noticed.
            r.setParameters(QStringLiteral("before"));
        });
    }
};

} // namespace

TEST_F(PurchaseTest, SendsTheInquiryToTheConfirmScreenWithoutThePinStep)
{
    // Each value is closed by its own #, so two empty fields still give "##". The merchant travels
    // as text: "00012" keeps its zeros. The amount loses its commas again, "1,250,000" going out
    // as 1250000.
    const struct {
        const char* merchant;
        const char* amount; // typed digit by digit
        const char* shown;  // the amount field as the user sees it
        const char* parameters;
    } cases[] = {
        {"123456", "1250000", "1,250,000", "123456#1250000#"},
        {"", "", "", "##"},
        {"00012", "9999999999999999", "9,999,999,999,999,999", "00012#9999999999999999#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto* form = openForm();
        EXPECT_EQ(form->title(), text(PurchaseAndPaymentKeys::TITLE_PURCHASE));
        EXPECT_EQ(form->merchantIdLabel()->text(), text(PurchaseAndPaymentKeys::TITLE_MERCHANT_ID));
        EXPECT_EQ(form->amountLabel()->text(), text(PurchaseAndPaymentKeys::TXT_AMOUNT));
        EXPECT_EQ(form->okButtonLabel()->text(), text("TITLE_OK"));
        type(form->merchantIdTextField(), QLatin1String(c.merchant));
        QTest::keyClick(form->merchantIdTextField(), Qt::Key_Return);
        EXPECT_TRUE(form->amountTextField()->hasFocus());
        type(form->amountTextField(), QLatin1String(c.amount));
        EXPECT_EQ(form->amountTextField()->text(), QLatin1String(c.shown));
        tap(form->okButton());
        EXPECT_EQ(lastPanel(), nullptr) << "no checks";
        // A count of one in every round needs the moves of the round before to be gone once the
        // form is opened again.
        ASSERT_EQ(m_router->moves.size(), 1u);
        EXPECT_EQ(m_router->moves.back().className, "ConfirmSendViewController");
        EXPECT_TRUE(m_router->moves.back().copy);
        EXPECT_FALSE(m_router->moves.back().hideBackButton);
        const CommandRequestInfo handed = topRequest();
        EXPECT_EQ(handed.command(), 109);
        EXPECT_EQ(handed.parameters(), QLatin1String(c.parameters));
        EXPECT_EQ(handed.cardNumber(), "6037991234567890");
        EXPECT_EQ(handed.type(), 8);
    }
}

TEST_F(PurchaseTest, FieldsRefuseAnythingButDigitsAndPassTwentyCharactersCommasIncluded)
{
    auto* form = openForm();
    TextField* merchant = form->merchantIdTextField();
    TextField* amount = form->amountTextField();
    type(merchant, "12a3");
    EXPECT_EQ(merchant->text(), "123");
    // A paste is taken whole or refused whole: "4a" does not leave a 4 behind. "4,5" is refused
    // even by the amount field, which shows commas of its own.
    for (const char* pasted : {"4a", "4,5", " 4"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        merchant->paste();
        amount->paste();
        EXPECT_EQ(merchant->text(), "123") << pasted;
        EXPECT_EQ(amount->text(), "") << pasted;
    }
    // A Persian digit is the digit, not a refused character.
    QApplication::clipboard()->setText(QString::fromUtf8("۴"));
    merchant->paste();
    amount->paste();
    EXPECT_EQ(merchant->text(), "1234");
    EXPECT_EQ(amount->text(), "4");
    merchant->clear();
    amount->clear();
    type(merchant, "123456789012345678901");
    EXPECT_EQ(merchant->text(), "12345678901234567890");

    // The limit counts the text before the new digit is grouped in, commas included: the sixteenth
    // digit still fits (19 characters + 1), the seventeenth does not (21 + 1).
    type(amount, "12345678901234567");
    EXPECT_EQ(amount->text(), "1,234,567,890,123,456");
    EXPECT_EQ(form->amountTextField()->text().size(), 21);
}

TEST(PurchaseForm, ParametersCloseEachFieldAndDropTheGrouping)
{
    EXPECT_EQ(PurchaseForm::parameters("123456", "1,250,000"), "123456#1250000#");
    EXPECT_EQ(PurchaseForm::parameters("", ""), "##");
    EXPECT_TRUE(PurchaseForm::acceptsReplacement("0123456789"));
    EXPECT_TRUE(PurchaseForm::acceptsReplacement(""));
    // The Persian digit is refused here although the paste test accepts one, so turning it into a
    // plain digit is not part of this check.
    for (const char* refused : {"1,0", "a", " ", "-1", "۱"})
        EXPECT_FALSE(PurchaseForm::acceptsReplacement(QString::fromUtf8(refused))) << refused;
}
