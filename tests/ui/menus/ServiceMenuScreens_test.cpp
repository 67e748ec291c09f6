/*
 * Checks which rows the service menus list, what a tap writes into the request and which screen it
 * opens. Each test first picks an edition with useEdition, then a language with setSettings, and
 * show then builds a menu under a recording router that holds the request. Taps go through tapRow,
 * or straight to dispatch, and the assertions read the router's moves, the request, the alert or
 * the store. Texts are looked up in the edition's own dictionaries, so the expected titles follow
 * the shipped wording.
 */
#include <QLabel>

#include <deque>

#include "edition/BundleResourceSource.h"
#include "edition/ResourceManager.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/menus/OtherServiceViewController.h"
#include "ui/menus/ServiceListItemProviderFactory.h"
#include "ui/menus/ServiceMenuKeys.h"
#include "ui/menus/ServicesListViewController.h"
#include "ui/menus/TarvinLastAccountListViewController.h"
#include "ui/menus/TarvinLastCardListViewController.h"

namespace
{

const QString cardNumber = QStringLiteral("6037991234567890");
// Without its dashes this number forms the last 18 digits of the IBAN expected in the welkarin
// test.
const QString accountNumber = QStringLiteral("1234-567-12345678-123");

} // namespace

// The menus on real widgets over a real store, with the shipped texts of the edition under test.
class ServiceMenuScreensTest : public ScreenTest
{
protected:
    // Builds a context that differs from the fixture's in settings and texts and passes on its
    // store, keychain, clock and the rest. It starts from ScreenTest::app() and not from app(), so
    // a second call in one test takes nothing over from the edition before it.
    void useEdition(const char* edition)
    {
        m_settings = ScreenTest::app().settings; // the build's keys, so stored numbers can be found
        m_settings.edition = QString::fromLatin1(edition);
        m_settings.version = QStringLiteral("7.2.1.32250");
        m_settings.ibanBankCode = QStringLiteral("042");
        // The same services under the edition's settings and its shipped dictionaries.
        const ApplicationContext& a = ScreenTest::app();
        // m_settings is overwritten by the next call, so every context is built from a copy of its
        // own. Adding at the end of a std::deque leaves references to its elements valid, so kept,
        // texts and the pointer in m_edition hold when further editions are added; a std::vector
        // could move them.
        const EditionSettings& kept = m_keptSettings.emplace_back(m_settings);
        ResourceSource& texts = m_keptTexts.emplace_back(m_settings.edition, a.bundle);
        m_edition = &m_contexts.emplace_back(ApplicationContext{kept, texts, a.store, a.keychain, a.clock, a.device,
                                                                a.bundle, a.storeFailure, a.router});
    }

    // Falls back to the fixture's context until useEdition has run. The helpers below call this
    // one, so screens, texts and stored cards belong to the same edition.
    const ApplicationContext& app() const { return m_edition ? *m_edition : ScreenTest::app(); }

    // The language is a parameter and is not taken from the stored setting: a test that runs in
    // fa_IR must pass it, or it compares with the English text.
    QString text(const QString& key, const QString& language = QStringLiteral("en_US"))
    {
        return ResourceManager::getUIResourceName(app().texts, key, language);
    }

    // A screen with a recording router that carries the request, as the root of the stack.
    template <class T> T* show(const CommandRequestInfo& request)
    {
        // The request has to be in the router before installStack, because loading the screen
        // already changes it. A new router for each call means that moves starts empty and that
        // m_router and request() belong to the screen shown last.
        auto* screen = new T(app());
        m_router = std::make_shared<RecordingNavigate>(app());
        m_router->setCommandRequestInfo(request);
        screen->setNavigateDelegate(m_router);
        installStack(screen);
        return screen;
    }

    // Type 8 goes with a card number and type 12, in accountRequest, with an account number.
    // services is a list of codes separated by semicolons; kind is the card type the request
    // claims, which may differ from the stored one.
    static CommandRequestInfo cardRequest(const QString& services = {}, quint8 kind = 1)
    {
        CommandRequestInfo request;
        request.setType(8);
        request.setCardNumber(cardNumber);
        request.setCardAccountType(kind);
        request.setServices(services);
        return request;
    }

    static CommandRequestInfo accountRequest(const QString& services = {})
    {
        CommandRequestInfo request;
        request.setType(12);
        request.setAccountNumber(accountNumber);
        request.setServices(services);
        return request;
    }

    // Adds a record on every call without looking for an equal number, so a test can store the
    // same card twice. The number is encrypted with the edition's settings, which is why
    // useEdition must come first and keep the build's keys.
    void storeCard(const QString& number, quint8 type)
    {
        CardBC cards(app());
        CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(number));
        card->setCardTitle(QStringLiteral("salary"));
        card->setCardType(type);
        card->setSaveFromCards(true);
        ASSERT_TRUE(cards.saveCurrentContext());
    }

    // The menus put one row in each section, so the section index counts the entries and row 0 is
    // the one to read.
    static QStringList rowTexts(ServiceMenuScreen* screen)
    {
        QStringList texts;
        TableView* table = screen->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section)
            texts << table->cellForRow({section, 0})->textLabel()->text();
        return texts;
    }

    // Keeps the order of the keys, so comparing the result with rowTexts checks the order of the
    // rows as well as their wording.
    QStringList textsOf(const QStringList& keys, const QString& language = QStringLiteral("en_US"))
    {
        QStringList texts;
        for (const QString& key : keys)
            texts << text(key, language);
        return texts;
    }

    // Clicks the middle of the first row with this title and lets the events settle, so the caller
    // can assert on the result at once. The title must be in the language the menu shows; if no
    // row matches, the test is marked failed but runs on.
    void tapRow(ServiceMenuScreen* screen, const QString& title)
    {
        TableView* table = screen->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            TableViewCell* cell = table->cellForRow({section, 0});
            if (cell->textLabel()->text() == title) {
                // Long menus reach beyond the visible area, so the row is brought into view before
                // the click.
                table->scrollToRow({section, 0});
                QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no row reads " << title.toStdString();
    }

    // Valid after show, which creates the router. The reference goes to the live request, so a
    // test can also use it to put in values that the next appearance has to clear.
    CommandRequestInfo& request() { return m_router->getCommandRequestInfo(); }

    EditionSettings m_settings;
    std::deque<EditionSettings> m_keptSettings;
    std::deque<BundleResourceSource> m_keptTexts;
    std::deque<ApplicationContext> m_contexts;
    const ApplicationContext* m_edition = nullptr;
    std::shared_ptr<RecordingNavigate> m_router;
};

// The request claims kind 1 while the store holds type 4 for the same number; value() must be 4,
// so the stored record wins over the request.
TEST_F(ServiceMenuScreensTest, TheStoredTypeOfThePickedCardChoosesTheMenu)
{
    useEdition("welkarin");
    setSettings("en_US");
    storeCard(QStringLiteral("5022291111111111"), 1); // another card: not the picked one
    storeCard(cardNumber, 4);
    auto* menu = show<ServicesListViewController>(cardRequest(QStringLiteral("BL;FC")));
    EXPECT_EQ(menu->value(), 4);
    EXPECT_EQ(menu->title(), text("TITLE_SERVICES_LIST"));
    EXPECT_EQ(rowTexts(menu), textsOf({"TITLE_BALANCE", "TITLE_BILL", "TITLE_CHARGE_PURCHASE", "TITLE_RELEASE_CARD"}));
    TableViewCell* first = menu->tableView()->cellForRow({0, 0});
    EXPECT_EQ(first->reuseIdentifier(), "Cell");
    EXPECT_EQ(first->accessory(), TableViewCell::Accessory::DisclosureIndicator);
    EXPECT_FALSE(first->imageView()->pixmap().isNull());

    // Nothing stored under the number: type 0, the full card menu.
    auto* unstored = show<ServicesListViewController>([] {
        CommandRequestInfo r = cardRequest();
        r.setCardNumber(QStringLiteral("6104330000000000"));
        return r;
    }());
    // The request still carries kind 1 here, so 0 shows that the claimed kind is no substitute for
    // a missing record.
    EXPECT_EQ(unstored->value(), 0);
    EXPECT_EQ(unstored->tableView()->numberOfSections(), 9);

    // The provider's own titled items are the same texts.
    const auto provider = ServiceListItemProviderFactory::getServiceListProvider(app());
    QStringList titled;
    // key() is compared with the texts on screen, so for these titled items it holds the
    // translated title and not the dictionary key.
    for (const ListAdapter& item : provider->getItemsWithCardMode(true, QString(), 4))
        titled << item.key();
    EXPECT_EQ(titled, rowTexts(menu));
}

// The request arrives with the remains of an earlier service. The menu must drop them on loading
// and again on each return, since a tap adds its own command and parameters to the same request.
TEST_F(ServiceMenuScreensTest, ATapWritesTheRequestAndEveryAppearanceClearsTheCommand)
{
    useEdition("welkarin");
    setSettings("fa_IR");
    CommandRequestInfo picked = cardRequest(QString(), 3);
    picked.setPassword(QStringLiteral("1234"));
    picked.setParameters(QStringLiteral("left#over"));
    picked.setTrackingCode(QStringLiteral("176612345600000"));
    picked.setCommand(101);
    auto* menu = show<ServicesListViewController>(picked);
    EXPECT_EQ(request().command(), 0) << "loading clears the command";
    EXPECT_EQ(request().parameters(), "");

    tapRow(menu, text("TITLE_TRANSFER_FUNDU_TO_CARD", "fa_IR"));
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves[0].className, "TransferMoneyShetabViewController");
    EXPECT_FALSE(m_router->moves[0].hideBackButton);
    EXPECT_TRUE(m_router->moves[0].copy);
    EXPECT_EQ(request().command(), 106);
    EXPECT_EQ(request().destinationType(), "2");
    // The recording router also performs the move, so the stack grows to two and has to be taken
    // back to the menu before the next row is tapped.
    ASSERT_EQ(stack()->viewControllers().size(), 2);
    EXPECT_EQ(stack()->topViewController()->className(), "TransferMoneyShetabViewController");
    stack()->popTo(menu, false);
    settle();

    tapRow(menu, text("TITLE_GET_TRANSACTIONS", "fa_IR"));
    EXPECT_EQ(m_router->moves.back().className, "SelectNumlastTransViewController");
    EXPECT_EQ(request().parameters(), "3");

    // Fills the fields by hand and calls viewWillAppear directly, which tests the clearing apart
    // from any navigation. The card number, type and kind must survive it, because the next tap
    // needs to know which card was picked.
    request().setPassword(QStringLiteral("1234"));
    request().setTrackingCode(QStringLiteral("176612345600000"));
    request().setInformations(QStringLiteral("x"));
    menu->viewWillAppear(false);
    EXPECT_EQ(request().command(), 0);
    EXPECT_EQ(request().parameters(), "");
    EXPECT_EQ(request().password(), "");
    EXPECT_EQ(request().trackingCode(), "");
    EXPECT_EQ(request().informations(), "");
    EXPECT_EQ(request().cardNumber(), cardNumber) << "the picked card stays";
    EXPECT_EQ(request().type(), 8);
    EXPECT_EQ(request().cardAccountType(), 3);
}

// The row answers with an alert on the menu itself: the router records no move and the command
// stays 0, so no later screen has anything to send.
TEST_F(ServiceMenuScreensTest, WelkarinIbanIsComputedOnThePhoneAndNothingIsSent)
{
    useEdition("welkarin");
    setSettings("en_US");
    auto* menu = show<ServicesListViewController>(accountRequest());
    tapRow(menu, text("TITLE_SHABA"));
    EXPECT_TRUE(m_router->moves.empty());
    EXPECT_EQ(request().command(), 0);
    // ASSERT and not EXPECT, because last() must not be called on an empty list.
    ASSERT_FALSE(OverlayPanel::shownPanels().isEmpty());
    OverlayPanel* alert = OverlayPanel::shownPanels().last();
    EXPECT_EQ(alert->title(), text("TITLE_SHABACODE"));
    // The parts are IR, check digits 65, bank code 042 and the account's 18 digits padded with a
    // zero to 19. The check digits follow the IBAN rule: 0420123456712345678123 followed by 182700
    // (IR as 1827, then 00) leaves 33 modulo 97, and 98 - 33 = 65.
    EXPECT_EQ(alert->message(), "IR650420123456712345678123");
    EXPECT_EQ(alert->buttonTitles(), QStringList{text("TITLE_OK")});
}

TEST_F(ServiceMenuScreensTest, DeleteRowsRemoveTheStoredRecordAndOpenItsList)
{
    useEdition("sorbel");
    setSettings("en_US");
    storeCard(cardNumber, 1);
    storeCard(cardNumber, 2); // the last one of equal number goes
    auto* menu = show<ServicesListViewController>(cardRequest());
    EXPECT_EQ(menu->value(), 2);
    // dispatch takes the displayed title, as a tap would deliver it, not the dictionary key.
    menu->dispatch(text("TITLE_DELETE_CARDS"));
    const QList<CardInfoPtr> left = CardBC(app()).cardInfoListByCardNumber(cardNumber);
    ASSERT_EQ(left.size(), 1);
    // The type is set as a number but read back as one raw byte, so 1 is '\x01' and not the
    // character '1'. Type 1 was stored first, so its survival proves that the later record was the
    // one removed.
    EXPECT_EQ(left.first()->cardType(), QByteArray(1, '\x01'));
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves[0].className, "CardListViewController");

    // An account that is not stored: nothing is deleted, the list opens all the same.
    auto* accounts = show<ServicesListViewController>(accountRequest());
    accounts->dispatch(text("TITLE_DELETE_ACCOUNTS"));
    EXPECT_EQ(CardBC(app()).cardInfoListByCardNumber(cardNumber).size(), 1);
    // One move and not two: the second show brought a new router, and the move to the card list
    // stayed with the old one.
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves[0].className, "AccountListViewController");
}

// Follows the request down the levels: menu, reports sub-menu, password screen. The sub-menu has
// to carry the picked card along and write its own command.
TEST_F(ServiceMenuScreensTest, TarvinReportsOpenTheirSubMenuWithTheRequest)
{
    useEdition("tarvin");
    setSettings("en_US");
    auto* menu = show<ServicesListViewController>(cardRequest(QStringLiteral("EM;LT"), 3));
    tapRow(menu, text("TITLE_LIST_TRANSACTIONS"));
    ASSERT_EQ(stack()->viewControllers().size(), 2);
    // qobject_cast gives null for any other class, so the next check also proves which screen was
    // opened.
    auto* reports = qobject_cast<TarvinLastCardListViewController*>(stack()->viewControllers().last());
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->title(), text("TITLE_SERVICES_LIST"));
    EXPECT_EQ(rowTexts(reports),
              textsOf({"TITLE_GET_TRANSACTIONS", ServiceMenuKeys::TITLE_GET_LAST_BILLPAYMENTS,
                       "TITLE_LAST_E_VOUCHER_TRANSACTIONS", "TITLE_GET_LAST_TRANSFERS", "TITLE_SEND_TO_MAIL"}));
    // Kept as a reference: the checks below see what later taps and appearances write without
    // fetching the request again.
    CommandRequestInfo& carried = reports->navigateDelegate()->getCommandRequestInfo();
    EXPECT_EQ(carried.cardNumber(), cardNumber);

    tapRow(reports, text("TITLE_GET_TRANSACTIONS"));
    EXPECT_EQ(carried.command(), 104);
    EXPECT_EQ(carried.parameters(), "3");
    ASSERT_EQ(stack()->viewControllers().size(), 3);
    EXPECT_NE(qobject_cast<PasswordViewController*>(stack()->viewControllers().last()), nullptr);
    reports->viewWillAppear(false);
    EXPECT_EQ(carried.command(), 0);
    EXPECT_EQ(carried.parameters(), "");
    // The password screen is still above the reports menu. The click is sent to the cell itself,
    // so the stack need not be popped first.
    tapRow(reports, text("TITLE_SEND_TO_MAIL"));
    EXPECT_EQ(carried.command(), 113);

    // The account screen, with the codes that open no report but the menu item.
    auto* accountMenu = show<ServicesListViewController>(accountRequest(QStringLiteral("LB;SU")));
    tapRow(accountMenu, text("TITLE_LIST_TRANSACTIONS"));
    auto* accountReports = qobject_cast<TarvinLastAccountListViewController*>(stack()->viewControllers().last());
    ASSERT_NE(accountReports, nullptr);
    EXPECT_EQ(rowTexts(accountReports), textsOf({"TITLE_SUBSIDIES"}));
    tapRow(accountReports, text("TITLE_SUBSIDIES"));
    EXPECT_EQ(accountReports->navigateDelegate()->getCommandRequestInfo().command(), 97);
}

// This menu starts without a picked card or account, so loading it also empties both numbers,
// which the card and account menus keep. The command it leaves is 98, not 0.
TEST_F(ServiceMenuScreensTest, OtherServicesResetTheRequestAndFollowTheLanguage)
{
    useEdition("sorbel");
    setSettings("en_US");
    CommandRequestInfo left = cardRequest();
    left.setAccountNumber(accountNumber);
    left.setParameters(QStringLiteral("a#b"));
    left.setPassword(QStringLiteral("1234"));
    left.setCommand(101);
    auto* menu = show<OtherServiceViewController>(left);
    EXPECT_EQ(menu->title(), text("TITILE_OTHER_SERVICE"));
    EXPECT_EQ(rowTexts(menu), QStringList{text("TITLE_SHABA")});
    EXPECT_EQ(menu->tableView()->cellForRow({0, 0})->reuseIdentifier(), "Cell");
    EXPECT_EQ(request().command(), 98);
    EXPECT_EQ(request().cardNumber(), "");
    EXPECT_EQ(request().accountNumber(), "");
    EXPECT_EQ(request().parameters(), "");
    EXPECT_EQ(request().password(), "");

    tapRow(menu, text("TITLE_SHABA"));
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves[0].className, "GetShabaCodeViewController");
    EXPECT_TRUE(m_router->moves[0].copy);
    // The tap changes the type from the card's 8 to 12, the value accountRequest uses.
    EXPECT_EQ(request().type(), 12);

    // Back from the IBAN screen after a language change: new texts, Persian cells, a clean request.
    request().setAccountNumber(accountNumber);
    // Storing a new language does not touch the open menu; its title, rows and cell kind are
    // renewed when viewWillAppear runs.
    setSettings("fa_IR");
    menu->viewWillAppear(false);
    EXPECT_EQ(menu->title(), text("TITILE_OTHER_SERVICE", "fa_IR"));
    EXPECT_EQ(rowTexts(menu), QStringList{text("TITLE_SHABA", "fa_IR")});
    EXPECT_EQ(menu->tableView()->cellForRow({0, 0})->reuseIdentifier(), "FarsiCell");
    EXPECT_EQ(request().accountNumber(), "");
    tapRow(menu, text("TITLE_SHABA", "fa_IR"));
    EXPECT_EQ(m_router->moves.size(), 2u);
}

// Every menu at every font size: each title fits its row, whole words on as many lines as it needs.
TEST_F(ServiceMenuScreensTest, NoTitleIsClippedAtAnyFontSize)
{
    // All codes at once, to get as many rows as possible to measure. With four editions, two
    // languages and three sizes there are 24 rounds, each with two to four menus.
    const char* const everyCode = "BL;IF;FC;FU;SA;PI;BP;EV;PY;CC;LT;SU;EM;DT;RF;PU;BK;IN";
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        useEdition(edition);
        for (const char* language : {"fa_IR", "en_US"}) {
            for (int fontSize = 1; fontSize <= 3; ++fontSize) {
                setSettings(QString::fromLatin1(language), fontSize);
                // Each edition's menus, and the sub-menus where the edition reaches them.
                QList<ServiceMenuScreen*> menus = {
                    show<ServicesListViewController>(cardRequest(QString::fromLatin1(everyCode), 1)),
                    show<ServicesListViewController>(accountRequest(QString::fromLatin1(everyCode)))};
                if (m_settings.edition == QLatin1String("tarvin")) {
                    menus << show<TarvinLastCardListViewController>(cardRequest(QString::fromLatin1(everyCode)))
                          << show<TarvinLastAccountListViewController>(accountRequest(QString::fromLatin1(everyCode)));
                }
                if (m_settings.edition == QLatin1String("sorbel"))
                    menus << show<OtherServiceViewController>(accountRequest());
                for (ServiceMenuScreen* menu : menus) {
                    // Every show installs its screen as the root, so by now the earlier menus have
                    // been replaced. Calling viewWillAppear by hand makes each of them renew its
                    // rows before they are measured.
                    menu->viewWillAppear(false);
                    TableView* table = menu->tableView();
                    for (int section = 0; section < table->numberOfSections(); ++section) {
                        QLabel* label = table->cellForRow({section, 0})->textLabel();
                        const QFontMetrics metrics(label->font());
                        // Names the combination in the failure text, since one assertion covers
                        // all the rounds.
                        const std::string where = std::string(edition) + " " + language + " size " +
                                                  std::to_string(fontSize) + " " + menu->className().toStdString() +
                                                  " " + label->text().toStdString();
                        EXPECT_FALSE(label->text().isEmpty()) << where;
                        // Two checks are needed. heightForWidth tells how high the wrapped text
                        // gets at the label's width, but wrapping breaks between words, so a
                        // single word wider than the label would pass it; the loop below measures
                        // the words one by one.
                        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where;
                        for (const QString& word : label->text().split(QLatin1Char(' ')))
                            EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << where;
                    }
                }
            }
        }
    }
}
