// The e-voucher purchase and last-three screens driven as the user drives them, on a real store and
// the shipped dictionaries: what the boxes offer and what OK hands to the PIN step.
#include <QRegularExpression>

#include "platform/bundle/Bundle.h"
#include "platform/bundle/PropertyList.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/support/DictionaryCoverage.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/tolltags/TollTagKeys.h"
#include "ui/vouchers/EvoucherViewController.h"
#include "ui/vouchers/LastThreeEvoucherChargeViewController.h"
#include "ui/vouchers/VoucherKeys.h"

namespace
{

class EvoucherScreensTest : public FlowScreenTest
{
protected:
    QStringList list(const char* key)
    {
        return ResourceManager::getUIArrayResourceName(app().texts, QLatin1String(key), QStringLiteral("en_US"));
    }
    // The PIN step opened by the last move, with the request it was handed.
    const CommandRequestInfo& handedToPinStep()
    {
        EXPECT_FALSE(m_router->moves.empty());
        if (!m_router->moves.empty()) {
            EXPECT_EQ(m_router->moves.back().className, "PasswordViewController");
            EXPECT_FALSE(m_router->moves.back().hideBackButton);
            EXPECT_TRUE(m_router->moves.back().copy);
        }
        return topRequest();
    }
    static void evoucherRequest(FlowRouter& router)
    {
        router.getCommandRequestInfo().setCommand(121);
        router.getCommandRequestInfo().setType(8);
        router.getCommandRequestInfo().setCardNumber(QStringLiteral("6037991234567890"));
    }
};

} // namespace

TEST(VoucherKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(VoucherKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
}

TEST(VoucherKeys, AmountListsHoldAsciiDigitsSoWhatIsShownIsWhatIsSent)
{
    // Every entry but the toll-tag list's last ("other amount") is a plain decimal number, in every
    // dictionary the build ships.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (const QString& edition : DictionaryCoverage::allEditions()) {
        for (const bool english : {false, true}) {
            const QString name = DictionaryNames::name(edition, DictionaryNames::Kind::UI, english);
            const auto dictionary =
                PropertyList::readDictionary(Bundle().pathForResource(name, QStringLiteral("plist")));
            ASSERT_TRUE(dictionary) << name.toStdString();
            for (const char* key : {VoucherKeys::voucher_amounts_Irancell, VoucherKeys::voucher_amounts_mci,
                                    VoucherKeys::voucher_amounts_tarvin_rightel, VoucherKeys::voucher_amounts_rightel,
                                    VoucherKeys::voucher_amounts_talia, TollTagKeys::voucher_amounts_rfid}) {
                QStringList entries = dictionary->value(QLatin1String(key)).toStringList();
                ASSERT_FALSE(entries.isEmpty()) << name.toStdString() << " " << key;
                if (QLatin1String(key) == QLatin1String(TollTagKeys::voucher_amounts_rfid))
                    entries.removeLast();
                for (const QString& entry : entries)
                    EXPECT_TRUE(digits.match(entry).hasMatch())
                        << name.toStdString() << " " << key << " " << entry.toStdString();
            }
        }
    }
}

TEST_F(EvoucherScreensTest, TarvinRightelTwentyThousandHandsOverCodeFiveToThePinStep)
{
    useEdition(QStringLiteral("tarvin"));
    auto* screen = show<EvoucherViewController>(evoucherRequest);
    EXPECT_EQ(screen->vendorList()->arrayData(), list(VoucherKeys::operators_list_tarvin));
    EXPECT_EQ(screen->chargeAmountList()->arrayData(), list(VoucherKeys::voucher_amounts_Irancell))
        << "the first operator's amounts are shown at once";
    choose(screen->vendorList(), 2);
    const QStringList rightel = list(VoucherKeys::voucher_amounts_tarvin_rightel);
    EXPECT_EQ(screen->chargeAmountList()->arrayData(), rightel);
    EXPECT_EQ(screen->chargeAmountList()->selectedIndex(), 0);
    choose(screen->chargeAmountList(), int(rightel.indexOf(QStringLiteral("20000"))));
    tap(screen->form().okButton);
    const CommandRequestInfo& handed = handedToPinStep();
    EXPECT_EQ(handed.parameters(), "5#20000#");
    EXPECT_EQ(handed.informations(), text(VoucherKeys::TITLE_RIGHTEL));
    EXPECT_EQ(handed.command(), 121);
    EXPECT_EQ(handed.cardNumber(), "6037991234567890");
}

TEST_F(EvoucherScreensTest, SorbelRightelGetsCodeThreeAndAChangedOperatorStartsAtItsFirstAmount)
{
    useEdition(QStringLiteral("sorbel"));
    auto* screen = show<EvoucherViewController>(evoucherRequest);
    ASSERT_EQ(screen->vendorList()->arrayData(), list(VoucherKeys::operators_list));
    choose(screen->chargeAmountList(), 2);
    choose(screen->vendorList(), 2);
    EXPECT_EQ(screen->chargeAmountList()->arrayData(), list(VoucherKeys::voucher_amounts_rightel));
    EXPECT_EQ(screen->chargeAmountList()->selectedIndex(), 0) << "the new list starts at its first amount";
    tap(screen->form().okButton);
    EXPECT_EQ(handedToPinStep().parameters(), "3#" + list(VoucherKeys::voucher_amounts_rightel).value(0) + "#");
}

TEST_F(EvoucherScreensTest, OkWithoutAChoiceBuysTheFirstAmountOfTheFirstOperatorAndAgainReplaces)
{
    useEdition(QStringLiteral("tarvin"));
    auto* screen = show<EvoucherViewController>(evoucherRequest);
    tap(screen->form().okButton);
    EXPECT_EQ(handedToPinStep().parameters(), "1#" + list(VoucherKeys::voucher_amounts_Irancell).value(0) + "#");
    // Back from the PIN step, another operator: the parameters hold only the new choice.
    stack()->popTo(screen, false);
    settle();
    choose(screen->vendorList(), 3);
    tap(screen->form().okButton);
    EXPECT_EQ(handedToPinStep().parameters(), "3#" + list(VoucherKeys::voucher_amounts_talia).value(0) + "#");
    EXPECT_EQ(screen->navigateDelegate()->getCommandRequestInfo().parameters(), topRequest().parameters());
}

TEST_F(EvoucherScreensTest, LastThreeMciHandsOverTwoAndRightelThree)
{
    useEdition(QStringLiteral("sorbel"));
    auto* screen = show<LastThreeEvoucherChargeViewController>(
        [](FlowRouter& router) { router.getCommandRequestInfo().setCommand(99); });
    EXPECT_EQ(screen->vendorList()->arrayData(), list(VoucherKeys::operators_list));
    EXPECT_EQ(screen->title(), text(VoucherKeys::TITLE_LAST_E_VOUCHER_TRANSACTIONS));
    choose(screen->vendorList(), 1);
    tap(screen->form().okButton);
    EXPECT_EQ(handedToPinStep().parameters(), "2");
    EXPECT_EQ(topRequest().informations(), text(VoucherKeys::TITLE_MCI));
    stack()->popTo(screen, false);
    settle();
    choose(screen->vendorList(), 2);
    tap(screen->form().okButton);
    EXPECT_EQ(handedToPinStep().parameters(), "3");
}
