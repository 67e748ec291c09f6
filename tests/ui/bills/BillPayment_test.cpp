// The bill payment form and its checks, the bill barcode's two halves and the entry choice.
#include <QApplication>
#include <QClipboard>

#include "edition/HlvInfo.h"
#include "platform/ui/TextField.h"
#include "protocol/BillInfo.h"
#include "protocol/TranslatorContext.h"
#include "tests/support/DictionaryCoverage.h"
#include "tests/ui/ServiceScreenTest.h"
#include "ui/bills/BillBarcode.h"
#include "ui/bills/BillPaymentForm.h"
#include "ui/bills/BillPaymentKeys.h"
#include "ui/bills/BillPaymentViewController.h"
#include "ui/bills/SelectTypeBillpaymentViewController.h"

namespace
{

class BillPaymentTest : public ServiceScreenTest
{
protected:
    BillPaymentViewController* openForm(quint8 type, const QVariantMap* params = nullptr,
                                        const QString& parameters = QString())
    {
        return open<BillPaymentViewController>(
            [type, parameters](CommandRequestInfo& r) {
                r.setType(type);
                r.setCommand(type == 8 ? 122 : 103);
                r.setCardNumber(QStringLiteral("6037991234567890"));
                r.setParameters(parameters);
            },
            params);
    }
};

} // namespace

TEST(BillPaymentKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(BillPaymentKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
}

TEST(BillBarcode, TheFirst13AreTheBillAndTheLast13ReadAsANumberThePayment)
{
    const struct {
        const char* data;
        const char* bill; // nullptr: no bill barcode
        const char* payment;
    } cases[] = {
        {"12345678901250000002530495", "1234567890125", "2530495"},
        {"12345678901250000000000123", "1234567890125", "123"},
        {"12345678901250000000000000", "1234567890125", "0"},
        {"12345678901234567890", "1234567890123", "8901234567890"}, // 20 characters: the halves overlap
        {"1234567890125", "1234567890125", "1234567890125"},
        // Not a bill's digits: the payment half is read by its leading digits, never failing.
        {"1234567890125ABCDEFGHIJKLM", "1234567890125", "0"},
        {"1234567890125-000000000012", "1234567890125", "-12"},
        {"1234567890125 12345abcdefg", "1234567890125", "12345"},
        {"123456789012", nullptr, nullptr}, // 12 characters hold no bill identifier
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const std::optional<BillBarcode> read = BillBarcode::fromData(QLatin1String(c.data));
        ASSERT_EQ(read.has_value(), c.bill != nullptr);
        if (!read)
            continue;
        EXPECT_EQ(read->billId, QLatin1String(c.bill));
        EXPECT_EQ(read->paymentId, QLatin1String(c.payment));
        EXPECT_EQ(read->parameters(), QStringLiteral("%1#%2").arg(QLatin1String(c.bill), QLatin1String(c.payment)));
    }
}

TEST_F(BillPaymentTest, TheModeFollowsEditionVersionAndRequestType)
{
    EditionSettings settings = EditionSettings::forBuild(app().bundle);
    const struct {
        const char* edition;
        const char* version;
        quint8 type;
        BillPaymentForm::Mode mode;
    } cases[] = {
        {"sorbel", "7.2.1.32250", 8, BillPaymentForm::Mode::Inquiry},
        {"sorbel", "4.0.0.1", 8, BillPaymentForm::Mode::Inquiry},
        {"sorbel", "3.9.0.1", 8, BillPaymentForm::Mode::CheckDigits},
        {"sorbel", "7.2.1.32250", 12, BillPaymentForm::Mode::CheckDigits},
        {"kestrin", "7.2.1.32250", 8, BillPaymentForm::Mode::CheckDigits},
        {"tarvin", "7.2.1.32250", 8, BillPaymentForm::Mode::CheckDigits},
        {"welkarin", "7.2.1.32250", 8, BillPaymentForm::Mode::CheckDigits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.version + " " + std::to_string(c.type));
        settings.edition = QLatin1String(c.edition);
        settings.version = QLatin1String(c.version);
        EXPECT_EQ(BillPaymentForm::modeFor(settings, c.type), c.mode);
    }
}

TEST_F(BillPaymentTest, ChecksInOrderAndTheHandOver)
{
    using BillPaymentForm::Mode;
    using Next = RequestHandOver::Next;
    const BillInfo record;
    const struct {
        Mode mode;
        const char* bill;
        const char* payment;
        bool analysed; // the analysis gave a bill record
        const char* error;
        const char* parameters;
        Next next;
    } cases[] = {
        {Mode::CheckDigits, "1234567890125", "2530495", true, "", "1234567890125#2530495#", Next::PinStep},
        {Mode::CheckDigits, "1234567890125", "2530496", true, "MSG_BILL_PEYMENT_INVALIDE", "", Next::PinStep},
        {Mode::CheckDigits, "123456789", "2530495", true, "MSG_BILL_ID_INVALIDE", "", Next::PinStep},
        {Mode::CheckDigits, "1234567890124", "2530495", true, "MSG_BILL_ID_INVALIDE", "", Next::PinStep},
        {Mode::CheckDigits, "1234567890125", "", true, "MSG_BILL_PEYMENT_INVALIDE", "", Next::PinStep},
        {Mode::CheckDigits, "1234567890125", "5", true, "MSG_BILL_PEYMENT_INVALIDE", "", Next::PinStep},
        // No bill record: said, in either mode, never a silent tap.
        {Mode::CheckDigits, "1234567890125", "2530495", false, "MSG_BILL_ID_INVALIDE", "", Next::PinStep},
        {Mode::Inquiry, "1234567890125", "2530495", false, "MSG_BILL_ID_INVALIDE", "", Next::PinStep},
        // The bank checks the bill in its inquiry: nothing else is tested here.
        {Mode::Inquiry, "", "", true, "", "##", Next::ConfirmScreen},
        {Mode::Inquiry, "123456789", "2530496", true, "", "123456789#2530496#", Next::ConfirmScreen},
        {Mode::Inquiry, "0012345678901", "000", true, "", "0012345678901#000#", Next::ConfirmScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bill) + " / " + c.payment);
        const BillPaymentForm::Outcome outcome =
            BillPaymentForm::check(c.mode, QLatin1String(c.bill), QLatin1String(c.payment),
                                   c.analysed ? std::optional<BillInfo>(record) : std::nullopt);
        EXPECT_EQ(outcome.errorKey, QLatin1String(c.error));
        EXPECT_EQ(outcome.passed(), QLatin1String(c.error).isEmpty());
        if (outcome.passed()) {
            EXPECT_EQ(outcome.parameters, QLatin1String(c.parameters));
            EXPECT_EQ(outcome.next, c.next);
        }
    }
}

TEST_F(BillPaymentTest, TheLocalAnalysisReadsTheExampleBill)
{
    const std::optional<BillInfo> info = BillInfo::createWithAmountIndentityNumber(
        QStringLiteral("2530495"), QStringLiteral("1234567890125"), TranslatorContext::of(app(), "en_US"), 12);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->billId(), 2);
    EXPECT_EQ(info->priceNumber(), 25000);
    EXPECT_EQ(info->yearNumber(), 3);
    EXPECT_EQ(info->periodNumber(), 4);
}

TEST_F(BillPaymentTest, TheFormHandsOverOrAlertsAndLeavesTheRequest)
{
    // The form's own edition and the account request of every edition (check-digit mode), and a
    // sorbel card request (inquiry mode).
    const struct {
        const char* edition;
        quint8 type;
        const char* bill;
        const char* payment;
        const char* message; // "" when it hands over
        const char* next;
        const char* parameters;
    } cases[] = {
        {"sorbel", 12, "1234567890125", "2530495", "", "PasswordViewController", "1234567890125#2530495#"},
        {"sorbel", 12, "1234567890125", "2530496", "MSG_BILL_PEYMENT_INVALIDE", "", ""},
        {"sorbel", 12, "123456789", "2530495", "MSG_BILL_ID_INVALIDE", "", ""},
        {"sorbel", 8, "", "", "", "ConfirmSendViewController", "##"},
        {"kestrin", 8, "1234567890125", "2530495", "", "PasswordViewController", "1234567890125#2530495#"},
        {"welkarin", 12, "123456789", "2530495", "MSG_BILL_ID_INVALIDE", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.bill + " / " + c.payment);
        useEdition(QLatin1String(c.edition));
        setSettings("en_US");
        auto* form = openForm(c.type, nullptr, QStringLiteral("before"));
        EXPECT_EQ(form->title(), text(BillPaymentKeys::TITLE_BILL_PAYMENT));
        EXPECT_EQ(form->billCodeLabel()->text(), text(BillPaymentKeys::TXT_BILL_ID));
        EXPECT_EQ(form->paymentLabel()->text(), text(BillPaymentKeys::TXT_BILL_PAYMENT));
        EXPECT_TRUE(form->billCodeTextField()->hasFocus());
        EXPECT_EQ(form->billCodeTextField()->text(), "") << "opened for typing: empty";
        type(form->billCodeTextField(), QLatin1String(c.bill));
        QTest::keyClick(form->billCodeTextField(), Qt::Key_Return);
        EXPECT_TRUE(form->paymentTextField()->hasFocus()) << "return moves on to the payment field";
        type(form->paymentTextField(), QLatin1String(c.payment));
        tap(form->okButton());
        if (*c.message) {
            OverlayPanel* alert = lastPanel();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), text("ERROR_TITLE"));
            EXPECT_EQ(alert->message(), text(c.message));
            EXPECT_EQ(alert->buttonTitles(), QStringList{text("BTN_OK")});
            alert->clickButton(0);
            settle();
            EXPECT_EQ(top(), form);
            EXPECT_TRUE(m_router->moves.empty());
            EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "before") << "a refused tap writes nothing";
            continue;
        }
        EXPECT_EQ(lastPanel(), nullptr);
        ASSERT_EQ(m_router->moves.size(), 1u);
        EXPECT_EQ(m_router->moves.back().className, QLatin1String(c.next));
        EXPECT_FALSE(m_router->moves.back().hideBackButton);
        EXPECT_TRUE(m_router->moves.back().copy);
        EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), QLatin1String(c.parameters));
        EXPECT_EQ(m_router->getCommandRequestInfo().command(), c.type == 8 ? 122 : 103) << "the command stays";
        EXPECT_EQ(topRequest().parameters(), QLatin1String(c.parameters)) << "the next screen has the copy";
    }
}

TEST_F(BillPaymentTest, FieldsTakeDigitsUpToTwentyAndRefuseALongerPasteWhole)
{
    auto* form = openForm(12);
    for (TextField* field : {form->billCodeTextField(), form->paymentTextField()}) {
        type(field, "12a3 4x5");
        EXPECT_EQ(field->text(), "12345") << "digits only";
        type(field, "123456789012345678901");
        EXPECT_EQ(field->text(), "12345678901234567890") << "the 21st character is refused";
        type(field, "1234567890");
        QApplication::clipboard()->setText("12345678901");
        field->paste();
        EXPECT_EQ(field->text(), "1234567890") << "a paste past twenty is refused whole";
        QApplication::clipboard()->setText("1234567890");
        field->paste();
        EXPECT_EQ(field->text(), "12345678901234567890");
    }
}

TEST_F(BillPaymentTest, OpenedFromTheReaderItShowsTheBarcodeOnEveryAppearance)
{
    const struct {
        const char* useBarcode; // nullptr: no such parameter
        const char* parameters;
        bool viaBarcode;
        const char* bill;
        const char* payment;
    } cases[] = {
        {"Yes", "1234567890125#2530495", true, "1234567890125", "2530495"},
        {"", "1234567890125#2530495", true, "1234567890125", "2530495"},
        {"yes", "1234567890125#2530495", false, "", ""},
        {nullptr, "1234567890125#2530495", false, "", ""},
        {"Yes", "12345678901252530495", true, "", ""}, // without "#" the fields stay as they are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useBarcode ? c.useBarcode : "(none)");
        QVariantMap params{{"other", "x"}};
        if (c.useBarcode)
            params.insert("UseBarcode", QLatin1String(c.useBarcode));
        auto* form = openForm(12, &params, QLatin1String(c.parameters));
        EXPECT_EQ(form->payViaBarcode(), c.viaBarcode);
        EXPECT_EQ(form->billCodeTextField()->text(), QLatin1String(c.bill));
        EXPECT_EQ(form->paymentTextField()->text(), QLatin1String(c.payment));
    }

    // Back from the PIN step: the fields show what was handed over.
    QVariantMap params{{"UseBarcode", "Yes"}};
    auto* form = openForm(12, &params, "1234567890125#2530495");
    type(form->paymentTextField(), "99");
    tap(form->okButton());
    ASSERT_NE(lastPanel(), nullptr);
    lastPanel()->clickButton(0);
    settle();
    type(form->paymentTextField(), "2530495");
    tap(form->okButton());
    ASSERT_EQ(top()->className(), "PasswordViewController");
    type(form->billCodeTextField(), "1");
    stack()->popTo(form, false);
    settle();
    EXPECT_EQ(form->billCodeTextField()->text(), "1234567890125");
    EXPECT_EQ(form->paymentTextField()->text(), "2530495");
}

TEST_F(BillPaymentTest, TheEntryChoiceOpensTheReaderOrTheEmptyForm)
{
    const struct {
        int button;
        const char* next;
    } cases[] = {{0, "ReaderSampleViewController"}, {1, "BillPaymentViewController"}};
    for (const auto& c : cases) {
        auto* choice = open<SelectTypeBillpaymentViewController>([](CommandRequestInfo& r) {
            r.setType(12);
            r.setCommand(103);
            r.setAccountNumber("1234-567-12345678-123");
        });
        EXPECT_EQ(choice->title(), text(BillPaymentKeys::TITLE_BILL_PAYMENT));
        EXPECT_EQ(choice->payViaBarCodeLabel()->text(), text(BillPaymentKeys::TITLE_BILL_BARCODE));
        EXPECT_EQ(choice->payAutomaticLabel()->text(), text(BillPaymentKeys::TITLE_BILL_AUTOMATIC));
        tap(c.button == 0 ? choice->payViaBarcodeButton() : choice->payAutomaticButton());
        ASSERT_EQ(m_router->moves.size(), 1u);
        EXPECT_EQ(m_router->moves.back().className, QLatin1String(c.next));
        EXPECT_TRUE(m_router->moves.back().copy);
        EXPECT_FALSE(m_router->moves.back().hideBackButton);
        EXPECT_TRUE(m_router->moves.back().params.isEmpty());
        EXPECT_EQ(top()->className(), QLatin1String(c.next));
        EXPECT_EQ(topRequest().command(), 103);
        EXPECT_EQ(topRequest().accountNumber(), "1234-567-12345678-123");
    }
}
