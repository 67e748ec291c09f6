// The directed top-up screens driven as the user drives them: the number step and the two second
// steps, on a real store and the shipped dictionaries.
#include <QApplication>
#include <QClipboard>

#include "model/KeyBC.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/vouchers/KestrinDirectedEvocherViewController.h"
#include "ui/vouchers/TarvinDirectedEvocherViewController.h"
#include "ui/vouchers/TarvinTypeDirectedEvocherViewController.h"
#include "ui/vouchers/VoucherKeys.h"

namespace
{

class TopUpScreensTest : public FlowScreenTest
{
protected:
    QStringList list(const char* key)
    {
        return ResourceManager::getUIArrayResourceName(app().texts, QLatin1String(key), QStringLiteral("en_US"));
    }
    static void topUpRequest(FlowRouter& router)
    {
        router.getCommandRequestInfo().setCommand(61);
        router.getCommandRequestInfo().setType(8);
        router.getCommandRequestInfo().setCardNumber(QStringLiteral("6037991234567890"));
    }
    // The number step: typed, OK, and the screen it opened.
    template <class Second> Second* throughNumberStep(const QString& number)
    {
        auto* first = show<TarvinTypeDirectedEvocherViewController>(topUpRequest);
        typeInto(first->form().mobileNumberTextField, number);
        tap(first->form().okButton);
        EXPECT_EQ(lastPanel(), nullptr);
        return qobject_cast<Second*>(top());
    }
};

} // namespace

TEST_F(TopUpScreensTest, TarvinIrancellTenThousandTo0912HandsOverTheNumberInIts98Form)
{
    useEdition(QStringLiteral("tarvin"));
    auto* second = throughNumberStep<TarvinDirectedEvocherViewController>(QStringLiteral("09121234567"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_router->moves.back().className, "TarvinDirectedEvocherViewController");
    EXPECT_EQ(topRequest().parameters(), "989121234567");
    EXPECT_EQ(second->vendorList()->arrayData(), list(VoucherKeys::operatorsforDirectEvo_list_tarvin));
    const QStringList irancell = list(VoucherKeys::voucher_amounts_Irancell);
    EXPECT_EQ(second->chargeAmountList()->arrayData(), irancell);
    choose(second->chargeAmountList(), int(irancell.indexOf(QStringLiteral("10000"))));
    tap(second->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().parameters(), "1#10000#989121234567#");
    EXPECT_EQ(topRequest().command(), 61);
    EXPECT_EQ(topRequest().informations(), text(VoucherKeys::TITLE_IRANCELL));

    // Back from the PIN step, Talia, OK again: built afresh from the first step's number.
    stack()->popTo(second, false);
    settle();
    choose(second->vendorList(), 3);
    EXPECT_EQ(second->chargeAmountList()->arrayData(), list(VoucherKeys::voucher_amounts_talia));
    tap(second->form().okButton);
    EXPECT_EQ(topRequest().parameters(), "3#" + list(VoucherKeys::voucher_amounts_talia).value(0) + "#989121234567#");
}

TEST_F(TopUpScreensTest, KestrinTypedAmountEndsWithTheNumberAndRefusesTheDelimiters)
{
    useEdition(QStringLiteral("kestrin"));
    auto* second = throughNumberStep<KestrinDirectedEvocherViewController>(QStringLiteral("09121234567"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->vendorList()->arrayData(), list(VoucherKeys::operator_list_kestrin));
    typeInto(second->form().amountTextField, QStringLiteral("10#0|00"));
    EXPECT_EQ(second->form().amountTextField->text(), "10000") << "\"#\" and \"|\" are refused as typed";
    QApplication::clipboard()->setText(QStringLiteral("5#1"));
    second->form().amountTextField->paste();
    EXPECT_EQ(second->form().amountTextField->text(), "10000") << "a paste with a delimiter is refused whole";
    tap(second->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().parameters(), "1#10000#989121234567");
    EXPECT_EQ(topRequest().command(), 61);
}

TEST_F(TopUpScreensTest, EveryOkAfterABackFromThePinStepSendsTheNumberOfTheFirstStep)
{
    // The second step reads the number from the request that its own OK rewrites.
    useEdition(QStringLiteral("kestrin"));
    auto* second = throughNumberStep<KestrinDirectedEvocherViewController>(QStringLiteral("09121234567"));
    ASSERT_NE(second, nullptr);
    typeInto(second->form().amountTextField, QStringLiteral("10000"));
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        tap(second->form().okButton);
        ASSERT_EQ(top()->className(), "PasswordViewController");
        EXPECT_EQ(topRequest().parameters(), "1#10000#989121234567");
        EXPECT_EQ(topRequest().command(), 61);
        stack()->popTo(second, false);
        settle();
    }
}

TEST_F(TopUpScreensTest, ATenDigitNumberGivesTheShortNumberAlertAndStays)
{
    useEdition(QStringLiteral("tarvin"));
    auto* first = show<TarvinTypeDirectedEvocherViewController>(topUpRequest);
    typeInto(first->form().mobileNumberTextField, QStringLiteral("9121234567"));
    tap(first->form().okButton);
    OverlayPanel* alert = lastPanel();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), text(VoucherKeys::MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE));
    EXPECT_TRUE(alert->message().isEmpty());
    answerAlert();
    EXPECT_TRUE(m_router->moves.empty());
    EXPECT_EQ(first->navigateDelegate()->getCommandRequestInfo().parameters(), QString());
}

TEST_F(TopUpScreensTest, TheNumberFieldRefusesDelimitersAndTheOwnNumberChoiceFillsIt)
{
    useEdition(QStringLiteral("tarvin"));
    ASSERT_TRUE(KeyBC(app()).saveMobileNumber(QStringLiteral("989351112233")));
    auto* first = show<TarvinTypeDirectedEvocherViewController>(topUpRequest);
    EXPECT_EQ(first->listMobileNumber()->selectedIndex(), 1);
    EXPECT_TRUE(first->form().mobileNumberTextField->text().isEmpty());
    typeInto(first->form().mobileNumberTextField, QStringLiteral("0912#1234|567"));
    EXPECT_EQ(first->form().mobileNumberTextField->text(), "09121234567");
    QApplication::clipboard()->setText(QStringLiteral("|"));
    first->form().mobileNumberTextField->paste();
    EXPECT_EQ(first->form().mobileNumberTextField->text(), "09121234567");

    choose(first->listMobileNumber(), 0);
    EXPECT_EQ(first->form().mobileNumberTextField->text(), "989351112233");
    choose(first->listMobileNumber(), 1);
    EXPECT_EQ(first->form().mobileNumberTextField->text(), "9893");
    typeInto(first->form().mobileNumberTextField, QStringLiteral("0935"));
    choose(first->listMobileNumber(), 1);
    EXPECT_EQ(first->form().mobileNumberTextField->text(), "0935");

    // The own number, sent unchanged.
    choose(first->listMobileNumber(), 0);
    tap(first->form().okButton);
    EXPECT_EQ(topRequest().parameters(), "989351112233");
}
