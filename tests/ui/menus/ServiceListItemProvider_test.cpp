/*
 * Checks which items, icons and order the service menu has for an edition, a card or account, a
 * type byte and a services text. The factory chooses a provider from the edition in the settings,
 * and itemKeysWithCardMode then returns pairs of title key and icon. Sorbel, welkarin and kestrin
 * return fixed lists, while tarvin builds its list from the two-character codes that
 * ServiceCode::codesIn extracts. The expected lists are written out in full because the order is
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include "tests/support/AppFixture.h"

#include <QStringList>

#include "ui/menus/KestrinServiceListProvider.h"
#include "ui/menus/ServiceCode.h"
#include "ui/menus/ServiceListItemProviderFactory.h"
#include "ui/menus/SorbelServiceListItemProvider.h"
#include "ui/menus/TarvinServiceListItemProvider.h"
#include "ui/menus/WkServiceListItemProvider.h"

namespace
{

// An empty or unknown edition is allowed; the factory test uses both to reach the fallback
// provider.
EditionSettings settingsOf(const char* edition)
{
    EditionSettings s;
    s.edition = QString::fromLatin1(edition);
    s.version = QStringLiteral("7.2.1.32250");
    return s;
}

// The keys joined, so a failure prints them readably.
std::string keysOf(const QList<ServiceListItemProviderBase::ItemKey>& items)
{
    // Drops the icons and keeps the order, so two lists compare equal only if the same keys stand
    // in the same places.
    QStringList keys;
    for (const auto& item : items)
        keys << item.first;
    return keys.join(QLatin1Char(' ')).toStdString();
}

// BL comes last here although the item it brings, the balance, comes first in the menu. A provider
// that followed the order of the text would therefore fail against the expected lists.
const char* const everyCode = "IN;RE;BK;PU;RF;DT;EM;SU;LR;LE;LB;LT;CS;CB;CP;CR;CC;PY;EV;BP;PI;SA;FU;FC;IF;BL";

} // namespace

class ServiceListItemProvider : public AppFixture
{
};

// Needs no fixture, since splitting the text depends on nothing but the text.
TEST(ServiceCode, CodesAreTheFirstTwoCharactersOfEachPart)
{
    // The text is cut at semicolons and each part gives its first two characters, so
    // "BL01;IN;SA99" yields BL, IN and SA. Parts shorter than two characters yield nothing, and
    // neither blanks nor letter case are adjusted: " BL" gives a blank followed by B, which is not
    // BL.
    const struct {
        const char* services;
        QStringList codes;
    } cases[] = {
        {"", {}},
        {"BL", {"BL"}},
        {"BL01;IN;SA99", {"BL", "IN", "SA"}},
        {"BL;FC;", {"BL", "FC"}},  // an empty last part
        {"B;;X;LT", {"LT"}},       // parts shorter than two characters
        {"EM;EM;EMAIL", {"EM"}},   // repeated codes count once
        {"bl;Bl", {"bl", "Bl"}},   // taken as they stand; the menus know only upper case
        {" BL;BL ", {" B", "BL"}}, // blanks are characters too
    };
    for (const auto& c : cases) {
        // Turned into a set because the result has no order and holds a repeated code once, as
        // with "EM;EM;EMAIL".
        const QSet<QString> expected(c.codes.begin(), c.codes.end());
        EXPECT_EQ(ServiceCode::codesIn(QString::fromLatin1(c.services)), expected) << c.services;
    }
}

TEST_F(ServiceListItemProvider, FactoryPicksTheProviderOfTheEdition)
{
    // The last two entries fix the fallback: an empty edition and an unknown one both get the
    // welkarin provider rather than a null pointer.
    const struct {
        const char* edition;
        const char* provider;
    } cases[] = {{"sorbel", "sorbel"},     {"tarvin", "tarvin"}, {"kestrin", "kestrin"},
                 {"welkarin", "welkarin"}, {"", "welkarin"},     {"other", "welkarin"}};
    for (const auto& c : cases) {
        const auto provider = ServiceListItemProviderFactory::getServiceListProvider(appWith(settingsOf(c.edition)));
        ASSERT_NE(provider, nullptr);
        // The chain takes the first cast that succeeds. A dynamic_cast also succeeds for a base
        // class, so if one provider is ever derived from another, the derived one must be tested
        // first.
        const char* made = dynamic_cast<SorbelServiceListItemProvider*>(provider.get())   ? "sorbel"
                           : dynamic_cast<TarvinServiceListItemProvider*>(provider.get()) ? "tarvin"
                           : dynamic_cast<KestrinServiceListProvider*>(provider.get())    ? "kestrin"
                           : dynamic_cast<WkServiceListItemProvider*>(provider.get())     ? "welkarin"
                                                                                          : "none";
        // Compares the characters; a plain comparison would compare the two pointers.
        EXPECT_STREQ(made, c.provider) << c.edition;
    }
}

// (edition, card or account mode, type byte, services text) -> the ordered item keys.
TEST_F(ServiceListItemProvider, ItemsByEditionModeTypeAndServices)
{
    // The transactions item has a key of its own here, TITLE_GET_CARD_TRANSACTIONS, while sorbel's
    // account list below uses TITLE_GET_TRANSACTIONS.
    const QStringList sorbelCard = {"TITLE_BALANCE",
                                    "TITLE_TRANSFER_FUNDU_TO_CARD",
                                    "TITLE_BILL",
                                    "TITLE_CHARGE_PURCHASE",
                                    "TITLE_LAST_E_VOUCHER_TRANSACTIONS",
                                    "TITLE_GET_CARD_TRANSACTIONS",
                                    "TITLE_BLOCK_CARD",
                                    "TITLE_RELEASE_CARD"};
    const QStringList sorbelAccount = {"TITLE_BALANCE",
                                       "TITLE_TRANSFER_FUNDU_TO_ACCOUNT",
                                       "TITLE_BILL",
                                       "TITLE_FUND_TRANSFER_PAIA",
                                       "TITLE_GET_TRANSACTIONS",
                                       "TITLE_CHANGE_ACCOUNT_PASS",
                                       "TITLE_PAYMENT",
                                       "TITLE_CHEQUE_STATUS",
                                       "TITLE_STATUS_PAYA",
                                       "TITLE_RELEASE_ACCOUNT"};
    // The card menu for type 4, which leaves out the transfer, the transactions, the sending items
    // and the card block that wkCard has.
    const QStringList wkOtherIssuerCard = {"TITLE_BALANCE", "TITLE_BILL", "TITLE_CHARGE_PURCHASE",
                                           "TITLE_RELEASE_CARD"};
    const QStringList wkCard = {
        "TITLE_BALANCE",          "TITLE_TRANSFER_FUNDU_TO_CARD", "TITLE_BILL",        "TITLE_CHARGE_PURCHASE",
        "TITLE_GET_TRANSACTIONS", "TITLE_SEND_TO_MAIL",           "TITLE_SEND_TO_FAX", "TITLE_BLOCK_CARD",
        "TITLE_RELEASE_CARD"};
    // Used for type 4 as well as type 1: the type shortens welkarin's card menu but not its
    // account menu.
    const QStringList wkAccount = {"TITLE_BALANCE",
                                   "TITLE_TRANSFER_FUNDU_TO_ACCOUNT",
                                   "TITLE_FUND_TRANSFER_SATNA",
                                   "TITLE_FUND_TRANSFER_PAIA",
                                   "TITLE_SHABA",
                                   "TITLE_GET_TRANSACTIONS",
                                   "TITLE_SEND_TO_MAIL",
                                   "TITLE_SEND_TO_FAX",
                                   "TITLE_RELEASE_ACCOUNT"};
    // Kestrin also has a shorter card menu for type 4, but it ends with TITLE_DIRECT_EVOCHER where
    // welkarin's ends with TITLE_RELEASE_CARD.
    const QStringList kestrinOtherIssuerCard = {"TITLE_BALANCE", "TITLE_BILL", "TITLE_CHARGE_PURCHASE",
                                                "TITLE_DIRECT_EVOCHER"};
    const QStringList kestrinCard = {"TITLE_BALANCE",         "TITLE_TRANSFER_FUNDU_TO_CARD", "TITLE_BILL",
                                     "TITLE_CHARGE_PURCHASE", "TITLE_GET_TRANSACTIONS",       "TITLE_DIRECT_EVOCHER"};
    const QStringList kestrinAccount = {"TITLE_BALANCE", "TITLE_TRANSFER_FUNDU_TO_ACCOUNT", "TITLE_BILL",
                                        "TITLE_GET_TRANSACTIONS", "TITLE_CHANGE_ACCOUNT_PASS"};
    // The result for type 1 with all codes. Codes that matter only to accounts add nothing, so IN
    // brings no TITLE_SHABA here.
    const QStringList tarvinEveryCardItem = {"TITLE_BALANCE",
                                             "TITLE_GET_INSTALLMENT_STATUS",
                                             "TITLE_TRANSFER_FUNDU_TO_CARD",
                                             "TITLE_BILL",
                                             "TITLE_CHARGE_PURCHASE",
                                             "TITLE_LIST_TRANSACTIONS",
                                             "TITLE_DIRECT_EVOCHER",
                                             "TITLE_CHARGE_RFID",
                                             "TITLE_PURCHASE",
                                             "TITLE_PAYMENT",
                                             "TITLE_GET_TRANSACTIONS",
                                             "TITLE_SEND_TO_MAIL",
                                             "TITLE_BLOCK_CARD",
                                             "TITLE_RELEASE_CARD"};
    // The result for type 2, which is why it starts with TITLE_BALANCE_INSTALLMENT instead of
    // TITLE_BALANCE.
    const QStringList tarvinEveryAccountItem = {"TITLE_BALANCE_INSTALLMENT",
                                                "TITLE_TRANSFER_FUNDU_TO_ACCOUNT",
                                                "TITLE_FUND_TRANSFER_SATNA",
                                                "TITLE_FUND_TRANSFER_PAIA",
                                                "TITLE_BILL",
                                                "TITLE_CHARGE_PURCHASE",
                                                "TITLE_PAYMENT",
                                                "TITLE_CHEQUE_OPERATIONS",
                                                "TITLE_LIST_TRANSACTIONS",
                                                "TITLE_DIRECT_EVOCHER",
                                                "TITLE_SHABA",
                                                "TITLE_GET_INSTALLMENT_STATUS",
                                                "TITLE_GET_TRANSACTIONS",
                                                "TITLE_SEND_TO_MAIL",
                                                "TITLE_RELEASE_ACCOUNT"};
    // For tarvin, "FC;BL" on a card of type 2 gives the installment balance first, then the
    // transfer, then release: the type picks the balance title and the menu fixes the order. The
    // same code can act differently by mode. EM on a card brings TITLE_LIST_TRANSACTIONS and mail
    // but on an account only mail, while SU brings the list on an account and nothing on a card.
    // Release is present even for an empty text.
    const struct {
        const char* edition;
        bool card;
        quint8 type;
        const char* services;
        QStringList keys;
    } cases[] = {
        // Fixed menus: the services text is not read; sorbel ignores the type too.
        {"sorbel", true, 1, "", sorbelCard},
        {"sorbel", true, 4, "BL;FC;LT", sorbelCard},
        {"sorbel", true, 0, "RE", sorbelCard},
        {"sorbel", false, 1, "", sorbelAccount},
        {"sorbel", false, 4, "IN;SA", sorbelAccount},
        {"welkarin", true, 4, "", wkOtherIssuerCard},
        {"welkarin", true, 4, everyCode, wkOtherIssuerCard},
        {"welkarin", true, 1, "", wkCard},
        {"welkarin", true, 0, "BL", wkCard}, // no stored record: type 0
        {"welkarin", false, 4, "", wkAccount},
        {"welkarin", false, 1, everyCode, wkAccount},
        {"kestrin", true, 4, "", kestrinOtherIssuerCard},
        {"kestrin", true, 4, everyCode, kestrinOtherIssuerCard},
        {"kestrin", true, 2, "", kestrinCard},
        {"kestrin", false, 4, "", kestrinAccount},
        {"kestrin", false, 1, "BL;IN", kestrinAccount},
        // tarvin: from the codes, in a fixed order, release last.
        {"tarvin",
         false,
         2,
         "BL01;IN;SA99",
         {"TITLE_BALANCE_INSTALLMENT", "TITLE_FUND_TRANSFER_SATNA", "TITLE_SHABA", "TITLE_RELEASE_ACCOUNT"}},
        {"tarvin", true, 1, "EM", {"TITLE_LIST_TRANSACTIONS", "TITLE_SEND_TO_MAIL", "TITLE_RELEASE_CARD"}},
        {"tarvin", true, 1, "SU;CC", {"TITLE_RELEASE_CARD"}}, // account codes only
        {"tarvin", true, 1, "BL;FC;", {"TITLE_BALANCE", "TITLE_TRANSFER_FUNDU_TO_CARD", "TITLE_RELEASE_CARD"}},
        {"tarvin",
         true,
         2,
         "FC;BL",
         {"TITLE_BALANCE_INSTALLMENT", "TITLE_TRANSFER_FUNDU_TO_CARD", "TITLE_RELEASE_CARD"}},
        {"tarvin", true, 1, "", {"TITLE_RELEASE_CARD"}},
        {"tarvin", false, 1, "", {"TITLE_RELEASE_ACCOUNT"}},
        {"tarvin", true, 1, "RE", {"TITLE_RELEASE_CARD"}}, // read and ignored: release is always there
        {"tarvin", true, 1, "BL;BL;BL99", {"TITLE_BALANCE", "TITLE_RELEASE_CARD"}},
        {"tarvin", true, 1, "bl;B;XX;ZZ9", {"TITLE_RELEASE_CARD"}}, // unknown, lower-case and short parts
        {"tarvin", true, 1, "LB", {"TITLE_LIST_TRANSACTIONS", "TITLE_RELEASE_CARD"}},
        {"tarvin", true, 1, "LT", {"TITLE_LIST_TRANSACTIONS", "TITLE_GET_TRANSACTIONS", "TITLE_RELEASE_CARD"}},
        {"tarvin", false, 1, "LE", {"TITLE_LIST_TRANSACTIONS", "TITLE_RELEASE_ACCOUNT"}},
        {"tarvin", false, 1, "SU", {"TITLE_LIST_TRANSACTIONS", "TITLE_RELEASE_ACCOUNT"}},
        {"tarvin", false, 1, "EM", {"TITLE_SEND_TO_MAIL", "TITLE_RELEASE_ACCOUNT"}},
        {"tarvin", false, 1, "CS;CB", {"TITLE_CHEQUE_OPERATIONS", "TITLE_RELEASE_ACCOUNT"}},
        {"tarvin", true, 1, everyCode, tarvinEveryCardItem},
        {"tarvin", false, 2, everyCode, tarvinEveryAccountItem},
    };
    for (const auto& c : cases) {
        // A new provider per case, so that no case can depend on what an earlier one left behind.
        const auto provider = ServiceListItemProviderFactory::getServiceListProvider(appWith(settingsOf(c.edition)));
        // In the message the type is converted to int, because a quint8 would be streamed as a
        // character and a small value would be unreadable.
        EXPECT_EQ(keysOf(provider->itemKeysWithCardMode(c.card, QString::fromLatin1(c.services), c.type)),
                  c.keys.join(QLatin1Char(' ')).toStdString())
            << c.edition << (c.card ? " card" : " account") << " type " << int(c.type) << " services " << c.services;
    }
}

TEST_F(ServiceListItemProvider, IconsFollowTheirItems)
{
    const auto tarvin = ServiceListItemProviderFactory::getServiceListProvider(appWith(settingsOf("tarvin")));
    // Type 1 with all codes gives the 14 items of tarvinEveryCardItem, so the icons below can be
    // read against that list position by position.
    const auto card = tarvin->itemKeysWithCardMode(true, QString::fromLatin1(everyCode), 1);
    QStringList icons;
    for (const auto& item : card)
        icons << item.second;
    // Icons may repeat: mpayment.png serves both the installment status and the payment item, and
    // mlast3trans.png both transaction items. The whole sequence is compared, since a set would
    // hide an icon on the wrong item.
    EXPECT_EQ(icons.join(' ').toStdString(),
              QStringList({"mbalance.png", "mpayment.png", "mfund.png", "mbill.png", "mevoucher.png", "mlast3trans.png",
                           "mevoucher.png", "mrfid.png", "mpurchase.png", "mpayment.png", "mlast3trans.png",
                           "memail.png", "mblock.png", "mrelease.png"})
                  .join(' ')
                  .toStdString());
    const auto sorbel = ServiceListItemProviderFactory::getServiceListProvider(appWith(settingsOf("sorbel")));
    // The list still holds tarvin's icons and must be emptied before sorbel's are gathered.
    icons.clear();
    // The empty services text does no harm here because sorbel's account menu is fixed. Its cheque
    // status and TITLE_STATUS_PAYA items share mchequerequest.png.
    for (const auto& item : sorbel->itemKeysWithCardMode(false, QString(), 1))
        icons << item.second;
    EXPECT_EQ(icons,
              (QStringList{"mbalance.png", "mfund.png", "mbill.png", "mtransferpaia.png", "mlast3trans.png", "mpin.png",
                           "mpayment.png", "mchequerequest.png", "mchequerequest.png", "mrelease.png"}));
    const auto kestrin = ServiceListItemProviderFactory::getServiceListProvider(appWith(settingsOf("kestrin")));
    // The last item of kestrin's type 4 card menu is TITLE_DIRECT_EVOCHER. It has mrfid.png here
    // but mevoucher.png in tarvin's menu, so an icon depends on the edition and not on the key
    // alone.
    EXPECT_EQ(kestrin->itemKeysWithCardMode(true, QString(), 4).last().second, "mrfid.png");
}
