#include "edition/MapResourceSource.h"
#include "edition/ResourceManager.h"
#include "protocol/BillAnalysisProvider.h"
#include "protocol/BillAnalysisProviderFactory.h"
#include "protocol/BillAnalysisProviderFromHlv.h"
#include "protocol/BillInfo.h"
#include "util/Helper.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

// Checked at compile time, so giving the base class a usable default analysis breaks the build
// here.
static_assert(std::is_abstract_v<BillAnalysisProviderBase>, "the base provider has no analysis of its own");

namespace
{

EditionSettings settings(const char* edition, const char* version)
{
    EditionSettings s;
    s.edition = edition;
    s.buildType = "product";
    s.version = version;
    s.cipher = "AES";
    s.urlScheme = "https";
    return s;
}

class BillAnalysisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Prefix and key together let an expected text such as "fa:type2" prove both the language
        // and the key that were looked up.
        for (int i = 1; i <= 8; ++i) {
            const QString key = QStringLiteral("type%1").arg(i);
            source.english().insert(key, "en:" + key);
            source.farsi().insert(key, "fa:" + key);
        }
    }

    BillInfo local(const QString& payment, const QString& bill, const char* language = "en_US")
    {
        const EditionSettings tarvin = settings("tarvin", "7.2.1.1");
        return *BillInfo::createWithAmountIndentityNumber(payment, bill, TranslatorContext{language, tarvin, source},
                                                          12);
    }

    MapResourceSource source;
};

} // namespace

TEST_F(BillAnalysisTest, EachServiceDigitNamesItsKind)
{
    struct Case {
        char digit;
        const char* text;
        int number;
    };
    // The bill number does not follow the service digit: '1' gives 7 and '3' gives 5. The digits 9
    // and 0 and a non-digit fall back to type6 with number 6.
    const Case cases[] = {{'1', "en:type1", 7}, {'2', "en:type2", 2}, {'3', "en:type3", 5},
                          {'4', "en:type4", 3}, {'5', "en:type5", 4}, {'6', "en:type6", 6},
                          {'9', "en:type6", 6}, {'0', "en:type6", 6}, {'x', "en:type6", 6}};
    for (const Case& c : cases) {
        // The service digit is second from the right. With '2' the bill is 1234567812327: 7 stands
        // in the check digit place, 2 is the service, 123 is passed over and 12345678 is the
        // document number.
        const BillInfo info = local("2530495", QStringLiteral("12345678123") + c.digit + '7');
        EXPECT_EQ(info.billType(), c.text) << c.digit;
        EXPECT_EQ(info.billId(), c.number) << c.digit;
        EXPECT_EQ(info.docNumber(), 12345678) << c.digit;
    }
    EXPECT_EQ(local("2530495", "1234567812329", "fa_IR").billType(), "fa:type2");
}

TEST_F(BillAnalysisTest, PaymentIdentifierParts)
{
    struct Case {
        const char* payment;
        qint64 price;
        int year;
        int period;
    };
    // Parts are cut off from the right. In 1000012345 the 45 is dropped, 23 is the period, 1 the
    // year and 10000 the amount in thousands, which gives 10000000.
    const Case cases[] = {
        {"2530495", 25000, 3, 4}, // amount 25, year 3, period 04, two check digits
        {"1000012345", 10000000, 1, 23},
        {"30495", 0, 3, 4}, // no amount part
        {"0495", 0, 0, 4},  // too short for the year
        {"495", 0, 0, 0},   // too short for the period
        {"95", 0, 0, 0},    // check digits only
        {"5", 0, 0, 0},
        {"", 0, 0, 0},
        {"12a4330495", 12000, 3, 4}, // reading stops at the first non-digit
        {"-5304xx", -5000, 3, 4},
    };
    for (const Case& c : cases) {
        const BillInfo info = local(c.payment, "1234567812329");
        EXPECT_EQ(info.priceNumber(), c.price) << c.payment;
        EXPECT_EQ(info.yearNumber(), c.year) << c.payment;
        EXPECT_EQ(info.periodNumber(), c.period) << c.payment;
        // The identifier is kept as typed, even when no part could be read from it.
        EXPECT_EQ(info.amountIdentityNumber(), c.payment);
    }
}

TEST_F(BillAnalysisTest, ShortBillIdentifiersStopQuietly)
{
    struct Case {
        const char* bill;
        const char* text;
        qint64 folder;
    };
    // Five characters come off the right before the document number starts: 12327 uses them up and
    // gives 0, while 9123427 leaves 91. A lone "7" has no service digit and takes the fallback
    // kind.
    const Case cases[] = {{"", "en:type6", 0},
                          {"7", "en:type6", 0},
                          {"27", "en:type2", 0},
                          {"12327", "en:type2", 0},
                          {"123427", "en:type2", 1},
                          {"9123427", "en:type2", 91},
                          {"1234567812329", "en:type2", 12345678}};
    for (const Case& c : cases) {
        const BillInfo info = local("2530495", c.bill);
        EXPECT_EQ(info.billType(), c.text) << c.bill;
        EXPECT_EQ(info.docNumber(), c.folder) << c.bill;
    }
}

TEST_F(BillAnalysisTest, LongIdentifiersDoNotOverflow)
{
    const QString twenty(20, QLatin1Char('9'));
    // Five of the twenty digits are cut off in both identifiers, which leaves fifteen nines; the
    // amount times 1000 still fits 64 bits.
    const BillInfo info = local(twenty, twenty);
    EXPECT_EQ(info.priceNumber(), 999999999999999000LL); // 15 digits of thousands
    EXPECT_EQ(info.docNumber(), 999999999999999LL);
    EXPECT_EQ(info.yearNumber(), 9);
    EXPECT_EQ(info.periodNumber(), 99);
    // An amount above 2^31 rials fits.
    EXPECT_EQ(local("300000030495", "1234567812329").priceNumber(), 3000000000LL);
    const QString forty(40, QLatin1Char('9'));
    // Thirty-five digits are left here, more than 64 bits can hold, so both values stop at the
    // largest qint64 instead of wrapping round.
    const BillInfo huge = local(forty, forty);
    EXPECT_EQ(huge.priceNumber(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(huge.docNumber(), std::numeric_limits<qint64>::max());
}

TEST_F(BillAnalysisTest, ServerCodeNamesTheKind)
{
    struct Case {
        const char* code;
        const char* text;
        int number;
    };
    const Case cases[] = {{"WA", "en:type1", 7}, {"EL", "en:type2", 2}, {"GA", "en:type3", 5},  {"TC", "en:type4", 3},
                          {"MC", "en:type5", 4}, {"MN", "en:type6", 6}, {"PL", "en:type7", 10}, {"XX", "en:type8", 10},
                          {"", "en:type8", 10},  {"wa", "en:type8", 10}};
    const EditionSettings sorbel = settings("sorbel", "7.2.1.32250");
    for (const Case& c : cases) {
        const auto info =
            BillInfo::createWithAmountIndentityNumber("2530495", "1234567812339", {"en_US", sorbel, source}, c.code, 8);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->billType(), c.text) << c.code;
        EXPECT_EQ(info->billId(), c.number) << c.code;
        EXPECT_EQ(info->serviceNumber(), c.code);
        EXPECT_EQ(info->priceNumber(), 0); // the server-code provider reads only the kind
    }
    // Without a service code a sorbel card request is "type8".
    EXPECT_EQ(
        BillInfo::createWithAmountIndentityNumber("2530495", "1234567812339", {"en_US", sorbel, source}, 8)->billType(),
        "en:type8");
}

TEST_F(BillAnalysisTest, FactoryChoosesByEditionVersionAndType)
{
    struct Case {
        const char* edition;
        const char* version;
        quint8 type;
        bool fromServer;
    };
    const Case cases[] = {
        {"sorbel", "7.2.1.32250", 8, true},    {"sorbel", "4.0.0.1", 8, true},
        {"sorbel", "3.9.9.9", 8, false},       {"sorbel", "7.2.1.32250", 12, false},
        {"sorbel", "7.2.1.32250", 4, false},   {"tarvin", "7.2.1.32250", 8, false},
        {"welkarin", "7.2.1.32250", 8, false}, {"kestrin", "7.2.1.32250", 8, false},
    };
    for (const Case& c : cases) {
        auto provider = BillAnalysisProviderFactory::getBillAnalysisProvider(c.type, settings(c.edition, c.version));
        // Both casts are checked, so a null provider or one of another class fails for either
        // expectation. The type is printed through int because a quint8 would come out as a
        // character.
        EXPECT_EQ(dynamic_cast<BillAnalysisProviderFromHlv*>(provider.get()) != nullptr, c.fromServer)
            << c.edition << " " << c.version << " " << int(c.type);
        EXPECT_EQ(dynamic_cast<BillAnalysisProvider*>(provider.get()) != nullptr, !c.fromServer);
    }
}

TEST_F(BillAnalysisTest, AProviderUsedAgainStartsFromZero)
{
    BillAnalysisProvider provider;
    provider.setTexts(&source, "en_US");
    // This reading leaves 25000, 12345678 and type2 behind. The next identifiers are too short to
    // supply new values, so leftovers would show.
    ASSERT_TRUE(provider.analysis(BillInfo("2530495", "1234567812329")));
    const auto second = provider.analysis(BillInfo("9", "7"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->priceNumber(), 0);
    EXPECT_EQ(second->docNumber(), 0);
    EXPECT_EQ(second->billType(), "en:type6");
}

TEST(BillCheckDigits, TypedBillsPassTheHelperChecks)
{
    // Check digits worked out by hand with the mod-11 rule (weights 2..7 from the right).
    struct Case {
        const char* bill;
        const char* payment;
        bool billOk;
        bool paymentOk;
    };
    // For 123456781232 the weighted sum is 200, 200 mod 11 is 2, and 11 - 2 gives the check digit
    // 9. In the payment, 9 covers 25304 (sum 57, remainder 2) and 5 covers the bill followed by
    // 253049 (sum 303, remainder 6). With the second bill that last sum is 300, remainder 3, which
    // would need an 8.
    const Case cases[] = {
        {"1234567812329", "2530495", true, true},
        {"1234567812353", "2530495", true, false}, // the second payment digit covers the bill too
        {"9876543210019", "2530495", true, true},  // whose digits happen to give the same check digit
        {"1234567812328", "2530495", false, false},
        {"123456789", "2530495", false, false}, // too short to be a bill
        {"1234", "2530495", false, false},      // too short for the payment check
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::checkBillId(c.bill), c.billOk) << c.bill;
        EXPECT_EQ(Helper::checkPaymentID(c.payment, c.bill), c.paymentOk) << c.bill << " " << c.payment;
    }
}
