// The help topics of each edition, the text screen they open, and the about screen.
#include <QLabel>
#include <QTextEdit>

#include "edition/HlvInfo.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/common/ScreenLook.h"
#include "ui/logs/AboutViewController.h"
#include "ui/logs/HelpListViewController.h"
#include "ui/logs/HelpViewController.h"
#include "ui/logs/LogKeys.h"
#include "ui/logs/PlainTextFill.h"

namespace
{

class HelpAndAboutTest : public SettingsScreenTest
{
protected:
    QString resource(const QString& key, const char* language = "en_US")
    {
        return ResourceManager::getResourceName(app().texts, key, QLatin1String(language));
    }
    QString paragraphs(const QStringList& keys)
    {
        QString text;
        for (const QString& key : keys)
            text += "\n\r" + resource(key);
        return text;
    }
};

TEST(PlainTextFill, FillsByPositionAndNeverReadsTheTextAsAFormat)
{
    const struct {
        const char* text;
        QStringList values;
        const char* filled;
    } cases[] = {
        {"About %@.", {"Sorbel Bank"}, "About Sorbel Bank."},
        {"%@%@ of %@", {"A", "B", "C"}, "AB of C"},
        {"%@ and %@", {"one"}, "%@ and %@"},    // too few values: as it stands
        {"only %@", {"one", "two"}, "only %@"}, // too many
        {"no placeholder", {"x"}, "no placeholder"},
        {"%d %s %n %x %@", {"bank"}, "%d %s %n %x bank"}, // other conversions are plain text
        {"100%% %@", {"bank"}, "100%% bank"},
        {"%@", {"%@ %d"}, "%@ %d"}, // a value is never filled again
        {"", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainTextFill::byPosition(QString::fromUtf8(c.text), c.values), QString::fromUtf8(c.filled))
            << c.text;
    EXPECT_EQ(PlainTextFill::lineBreaks("\n\rA\n\rB\r\n"), "\nA\nB\r\n");
}

TEST_F(HelpAndAboutTest, EachEditionListsItsTopicsFromTheCommandTexts)
{
    const struct {
        const char* edition;
        QStringList topics;
        QStringList icons;
    } cases[] = {
        {"tarvin",
         {"balanceCard", "transferFundFromCard", "billFromCard", "paymentpay"},
         {"hbalance.png", "hfund.png", "hbill.png", "hpayment.png"}},
        {"welkarin",
         {"balanceCard", "transferFundFromCard", "billFromCard", "balanceAccount", "transferFundFromAccount",
          "typePins", "changeaccountpassword"},
         {"hbalance.png", "hfund.png", "hbill.png", "hbalance.png", "hfund.png", "hpin.png", "mchangepassaccount.png"}},
        {"sorbel",
         {"balanceAccount", "balanceCard", "transferFundFromAccount", "transferFundFromCard", "billFromAccount",
          "billFromCard"},
         {"hbalance.png", "hbalance.png", "hfund.png", "hfund.png", "hbill.png", "hbill.png"}},
        {"kestrin",
         {"balanceCard", "billFromCard", "transferFundFromCard"},
         {"hbalance.png", "hbill.png", "hfund.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        useEdition(c.edition);
        for (const char* language : {"en_US", "fa_IR"}) {
            setSettings(language);
            auto* list = show<HelpListViewController>();
            EXPECT_EQ(list->title(), ResourceManager::getUIResourceName(app().texts, "TITLE_HELP", language));
            ASSERT_EQ(list->listItem().size(), c.topics.size());
            for (int i = 0; i < c.topics.size(); ++i) {
                EXPECT_EQ(list->listItem().at(i).key(), resource(c.topics.at(i), language));
                EXPECT_FALSE(list->listItem().at(i).key().isEmpty()) << c.topics.at(i).toStdString();
                EXPECT_EQ(list->listItem().at(i).value(), c.icons.at(i));
                EXPECT_FALSE(ScreenLook::image(c.icons.at(i)).isNull()) << c.icons.at(i).toStdString();
                EXPECT_EQ(list->tableView()->cellForRow({i, 0})->accessory(), TableViewCell::Accessory::None);
            }
        }
    }
}

TEST_F(HelpAndAboutTest, ATopicOpensItsParagraphsEachOnANewLine)
{
    const struct {
        const char* edition;
        const char* topic;
        QStringList keys;
    } cases[] = {
        {"sorbel",
         "balanceAccount",
         {"balanceAccounthelp", "accountHelp", "selectbalancehelp", "passAccounthelp", "confirmhelp"}},
        {"sorbel",
         "billFromCard",
         {"billcardhelp", "cardhelp", "selectpaybillhelp", "billhelp", "payhelp", "pinhelp", "confirmhelp"}},
        {"tarvin",
         "paymentpay",
         {"choosePaymentCard", "paymentConfirmationCard", "enteryourPIN2", "receiveYourResponse"}},
        {"welkarin", "typePins", {"Pinlogin", "ChangePinlogin", "Pin2", "ramz hesab"}},
        {"welkarin",
         "changeaccountpassword",
         {"chaccpinst1", "chaccpinstart", "chaccpinst2", "chaccpinst3", "chaccpinst4", "chaccpinst5"}},
        {"kestrin",
         "transferFundFromCard",
         {"transferhelp", "cardhelp", "selectfundhelp", "destcardhelp", "amounthelp", "pinhelp", "confirmhelp",
          "transferlastpin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.topic);
        useEdition(c.edition);
        setSettings("en_US");
        auto* list = show<HelpListViewController>();
        int section = -1;
        for (int i = 0; i < list->listItem().size(); ++i) {
            if (list->listItem().at(i).key() == resource(c.topic))
                section = i;
        }
        ASSERT_GE(section, 0);
        tapRow(list->tableView(), section);
        ASSERT_EQ(m_router->moves.size(), 1u);
        const auto& move = m_router->moves.back();
        EXPECT_EQ(move.className, "HelpViewController");
        EXPECT_FALSE(move.copy);
        EXPECT_FALSE(move.hideBackButton);
        EXPECT_EQ(move.params.value("helpkey").toString(), resource(c.topic));
        EXPECT_EQ(move.params.value("helpinfo").toString(), paragraphs(c.keys));

        auto* help = qobject_cast<HelpViewController*>(top());
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->title(), resource(c.topic));
        const QString shown = help->textView()->toPlainText();
        EXPECT_FALSE(shown.contains('\r'));
        const QStringList lines = shown.split('\n');
        ASSERT_EQ(lines.size(), c.keys.size() + 1) << "one line break before each paragraph";
        EXPECT_TRUE(lines.first().isEmpty());
        for (int i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(lines.at(i + 1), resource(c.keys.at(i)));
            EXPECT_FALSE(lines.at(i + 1).isEmpty());
        }
    }
}

TEST_F(HelpAndAboutTest, MissingTextsLeaveTheirLineStartAndAnUnknownTopicOpensAnEmptyText)
{
    useEdition("sorbel");
    auto* list = show<HelpListViewController>();
    EXPECT_EQ(list->createTextFromResource({"balancehelp", "NO_SUCH_HELP", "pinhelp"}),
              "\n\r" + resource("balancehelp") + "\n\r\n\r" + resource("pinhelp"));
    EXPECT_EQ(list->createTextFromResource({}), "");
    EXPECT_TRUE(list->helpKeysFor("no topic has this title").isEmpty());
    // The password topics are welkarin's alone (sorbel's list has none).
    EXPECT_TRUE(list->helpKeysFor(resource("typePins")).isEmpty());
}

TEST_F(HelpAndAboutTest, TheHelpTextIsPlainRightAlignedInPersian)
{
    for (const char* language : {"fa_IR", "en_US"}) {
        SCOPED_TRACE(language);
        setSettings(language);
        auto* help = show<HelpViewController>([](Navigate& router) {
            router.setParams({{"helpkey", "<b>Title</b>"}, {"helpinfo", "\n\r<i>one</i>\n\rtwo %@ %d"}});
        });
        EXPECT_EQ(help->title(), "<b>Title</b>");
        EXPECT_EQ(help->textView()->toPlainText(), "\n<i>one</i>\ntwo %@ %d");
        EXPECT_TRUE(help->textView()->isReadOnly());
        const Qt::Alignment alignment = help->textView()->document()->defaultTextOption().alignment();
        EXPECT_EQ(alignment.testFlag(Qt::AlignRight), QLatin1String(language) == QLatin1String("fa_IR"));
    }
}

TEST_F(HelpAndAboutTest, AboutNamesTheBankFillsItsTextByPositionAndShowsTheLogo)
{
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        SCOPED_TRACE(edition);
        useEdition(edition);
        for (const char* language : {"en_US", "fa_IR"}) {
            SCOPED_TRACE(language);
            setSettings(language);
            const QString bank = ResourceManager::getUIResourceName(app().texts, QLatin1String(edition), language);
            ASSERT_FALSE(bank.isEmpty());
            const QString format = ResourceManager::getUIResourceName(app().texts, "TITTLEABOUT", language);
            const bool english = QLatin1String(language) == QLatin1String("en_US");
            const QString expected = PlainTextFill::lineBreaks(
                PlainTextFill::byPosition(format, english ? QStringList{"\n\r", bank} : QStringList{bank}));
            auto* about = show<AboutViewController>();
            EXPECT_EQ(about->title(), ResourceManager::getUIResourceName(app().texts, "TITLE_ABOUT", language));
            EXPECT_EQ(about->bankMessageLabel()->text(), bank);
            EXPECT_EQ(about->textView()->toPlainText(), expected);
            EXPECT_TRUE(expected.contains(bank));
            EXPECT_FALSE(expected.contains("%@")) << "the shipped text has as many placeholders as values";
            EXPECT_EQ(expected.contains('\n'), english) << "the line start comes first in English";
            EXPECT_FALSE(about->logoImageView()->pixmap().isNull());
        }
    }
}

} // namespace
