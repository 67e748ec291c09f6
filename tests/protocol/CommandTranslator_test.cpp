/*
 * Checks how CommandTranslator turns a command code into a display name. A name may depend on the
 * code alone or also on the type, account kind, parameters and edition, so nameOf builds a request
 * with all of them and asks a translator for its name. The translators read the shared
 * dictionaries in source, which SetUp rebuilds before each fixture test. Other tests ask by code
 * without a request, switch the language, or call the static helper that puts a password into a
 * charge method.
 */
#include "edition/MapResourceSource.h"
#include "edition/ResourceManager.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandTranslator.h"

#include <gtest/gtest.h>

namespace
{

// Every key reads as itself; the UI key is marked so that the dictionary it came from shows.
// The dictionaries the translators of these tests read; each test starts from the fixture's.
MapResourceSource source;

class CommandTranslatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStringList keys;
        for (const char* key : CommandNameKey::resourceKeys)
            keys << QLatin1String(key);
        // Assigning a whole new source drops what an earlier test inserted or removed, so the
        // tests can run in any order. The UI entries have to follow this line, or the assignment
        // would discard them.
        source = MapResourceSource::identity(keys);
        source.englishUI().insert("TITLE_GET_TRANSACTIONS", "ui:TITLE_GET_TRANSACTIONS");
        source.farsiUI().insert("TITLE_GET_TRANSACTIONS", "ui:TITLE_GET_TRANSACTIONS");
    }
};

EditionSettings editionSettings(const char* edition)
{
    EditionSettings s;
    s.edition = QString::fromLatin1(edition);
    s.version = QStringLiteral("7.2.1.32250");
    return s;
}

// Names a command through a request, the path getCommandName takes. Each call builds its own
// request and translator, so no case in a table can affect the next; only the dictionaries are
// shared.
QString nameOf(quint8 code, quint8 type, quint8 kind, const QString& parameters, const char* edition)
{
    auto request = std::make_shared<CommandRequestInfo>();
    request->setCommand(code);
    request->setType(type);
    request->setCardAccountType(kind);
    request->setParameters(parameters);
    const EditionSettings settings = editionSettings(edition);
    CommandTranslator translator(TranslatorContext{"en_US", settings, source}, request);
    return translator.getCommandName();
}

} // namespace

TEST_F(CommandTranslatorTest, NamesEveryCodeByItsKey)
{
    struct Case {
        quint8 code;
        const char* key;
    };
    // Codes whose name hangs on more than the code, such as 102, 104 or 105, are left to
    // BranchesReadTheHeldRecord.
    const Case cases[] = {
        {9, "ActivationKeyExchange"},
        {61, "directevocher"},
        {63, "TITLE_UPDATE_SERVICE"},
        {64, "TITLE_PAY_TOLL_SERVICE_RELEASE"},
        {65, "TITLE_PAY_TOLL_SERVICE_BLOCK"},
        {80, "payastaus"},
        {87, "treelasttrasfer"},
        {88, "lastbillpayments"},
        {89, "sendtofax"},
        {91, "treelasttransaction"},
        {92, "cmdchequestatus"},
        {93, "cmdchequeissuereport"},
        {94, "cmdchequeblock"},
        {95, "cmdchequeissuerequest"},
        {96, "cmdchequeconfirmamount"},
        {97, "cmdsubcide"},
        {98, "shebacode"},
        {99, "cmdthreelastevoucher"},
        {100, "KeyExchange"},
        {101, "balance"},
        {103, "billrequest"},
        {107, "updatephonessuccess"},
        {108, "cmdUpdateConfigs"},
        {109, "purchaseverify"},
        {110, "purchase"},
        {111, "paymentverify"},
        {112, "payment"},
        {113, "sendtomail"},
        {115, "merchantconfirmation"},
        {116, "purchase"},
        {118, "installmentstatus"},
        {121, "evoucher"},
        {122, "BillPaymentVerify"},
        {123, "cmdCheckVersion"},
        {124, "evoucherrfid"},
        {125, "evoucherrfidbalance"},
        {126, "evoucherrfidbalance"},
        {0, ""},
        {70, ""},
        {117, ""},
        {1, ""},
        {127, ""},
        {255, ""},
    };
    for (const Case& c : cases) {
        // Type, kind, parameters and edition stay the same for the whole table, so a differing
        // name can come only from the code.
        const QString name = nameOf(c.code, 4, 1, "", "sorbel");
        // The code is a quint8, which a stream would print as a character; int makes the failure
        // message show the number.
        EXPECT_EQ(name, c.key) << int(c.code);
        // A null QString also equals "", so the comparison above can't tell them apart. An unknown
        // code such as 70 must give an empty name that is not null; null is what a translator
        // without a request returns.
        EXPECT_FALSE(name.isNull()) << int(c.code);
    }
}

TEST_F(CommandTranslatorTest, BranchesReadTheHeldRecord)
{
    struct Case {
        quint8 code;
        quint8 type;
        quint8 kind;
        const char* parameters;
        const char* edition;
        const char* key;
    };
    // Parameters are split at '#' and counted from 0: "a#b#3" has "3" at place 2, which gives
    // "transfersatna" for 102 but plain "fundrequest" for 106. For 105, 114 and 119 type 8 selects
    // the card name and type 12 the account name. For 104 the edition and the kind decide
    // together: in "tarvin" kinds 1 and 3 read the UI dictionary, 2 and 4 do not.
    const Case cases[] = {
        {102, 8, 1, "a#b#1", "sorbel", "fundrequestaccount"},
        {102, 8, 1, "a#b#2", "sorbel", "fundrequest"},
        {102, 8, 1, "a#b#3", "sorbel", "transfersatna"},
        {102, 8, 1, "a#b#4", "sorbel", "transferpaia"},
        {102, 8, 1, "a#b#5", "sorbel", "fundrequest"},
        {102, 8, 1, "a#b", "sorbel", "fundrequest"}, // no parameter 2
        {106, 8, 1, "a#b#1", "sorbel", "fundrequestaccount"},
        {106, 8, 1, "a#b#2", "sorbel", "fundrequest"},
        {106, 8, 1, "a#b#3", "sorbel", "fundrequest"},
        {106, 8, 1, "a#b#4", "sorbel", "fundrequest"},
        {105, 8, 1, "", "sorbel", "savecardrequest"},
        {105, 12, 1, "", "sorbel", "saveaccountrequest"},
        {105, 4, 1, "", "sorbel", "saveaccountrequest"},
        {114, 8, 1, "", "sorbel", "lockcard"},
        {114, 12, 1, "", "sorbel", "accountblock"},
        {119, 8, 1, "", "sorbel", "releasecard"},
        {119, 12, 1, "", "sorbel", "accountrelease"},
        {104, 8, 1, "", "sorbel", "treelasttransaction"},
        {104, 8, 1, "", "tarvin", "ui:TITLE_GET_TRANSACTIONS"},
        {104, 8, 3, "", "tarvin", "ui:TITLE_GET_TRANSACTIONS"},
        {104, 8, 2, "", "tarvin", "treelasttransaction"},
        {104, 8, 4, "", "tarvin", "treelasttransaction"},
        {120, 12, 1, "", "sorbel", "changepassword"},
        {120, 12, 1, "", "tarvin", "changepassword"},
        {120, 12, 1, "", "welkarin", "changeaccountpassword"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameOf(c.code, c.type, c.kind, c.parameters, c.edition), c.key)
            << int(c.code) << " type " << int(c.type) << " kind " << int(c.kind) << " " << c.parameters << " "
            << c.edition;
}

TEST_F(CommandTranslatorTest, WithoutARecord)
{
    const EditionSettings sorbel = editionSettings("sorbel");
    CommandTranslator translator(TranslatorContext{"fa_IR", sorbel, source});
    // With no request there is no code to name, so the result is null rather than empty.
    EXPECT_TRUE(translator.getCommandName().isNull());
    // The code is now given, but type and parameters are still absent, so each branch takes its
    // default: 105 gets the account name, as for any type tested other than 8, and 102 gets the
    // name used when parameter 2 is absent.
    EXPECT_EQ(translator.getCommandNameWithCommand(105), "saveaccountrequest");
    EXPECT_EQ(translator.getCommandNameWithCommand(102), "fundrequest");
    EXPECT_EQ(translator.getCommandNameWithCommand(101), "balance");
}

TEST_F(CommandTranslatorTest, LooksUpInItsLanguage)
{
    source.english().insert("balance", "Balance");
    source.farsi().insert("balance", QString::fromUtf8("مانده"));
    const EditionSettings sorbel = editionSettings("sorbel");
    CommandTranslator translator(TranslatorContext{"en_US", sorbel, source});
    EXPECT_EQ(translator.getCommandNameWithCommand(101), "Balance");
    translator.setLanguage("fa_IR");
    EXPECT_EQ(translator.getCommandNameWithCommand(101), QString::fromUtf8("مانده"));
    // The entry is removed after the translator was built, and the next call must already miss it:
    // names are looked up at each call, not kept from an earlier one.
    source.farsi().remove("balance");
    EXPECT_TRUE(translator.getCommandNameWithCommand(101).isNull()); // no fallback to English
}

TEST(CommandTranslator, ChargeMethodTakesThePassword)
{
    // Each "P" in the method is a place for the password, so "PxP" with "9" becomes "9x9"; a
    // method without a "P" comes back unchanged.
    EXPECT_EQ(CommandTranslator::getEVoucherChargeMethodWithResponse("*140*#P#", "1234"), "*140*#1234#");
    EXPECT_EQ(CommandTranslator::getEVoucherChargeMethodWithResponse("PxP", "9"), "9x9");
    EXPECT_EQ(CommandTranslator::getEVoucherChargeMethodWithResponse("none", "9"), "none");
}
