// Renders every screen of the client built so far, offscreen, in Persian and in English: one PNG per
// screen and language ("<screen>_<language>.png") in the folder given on the command line, so that
// layouts and Persian text (joined letters, right to left) can be looked at.
//
//     render_screens <output folder> [font size 1, 2 or 3] [edition]
//
// Without an edition the build's is shown; another one is shown under the build's other settings.
//
// The screens run against a throwaway store in a temporary folder; nothing of the user's is touched.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "edition/Edition.h"
#include "edition/EditionSettings.h"
#include "edition/ResourceManager.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/EmailBC.h"
#include "model/EtcBC.h"
#include "model/FaxBC.h"
#include "model/MerchantBC.h"
#include "model/UserBC.h"
#include "platform/bundle/Bundle.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OverlayPanel.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandTranslator.h"
#include "protocol/LogBC.h"
#include "tests/support/BarcodeImages.h"
#include "tests/support/ScriptedBarcodeSource.h"
#include "tests/support/TestApplication.h"
#include "ui/bills/ReaderSampleViewController.h"
#include "ui/common/AppRouter.h"
#include "ui/common/Navigate.h"
#include "ui/common/ScreenTable.h"
#include "ui/common/ServiceMenuScreen.h"
#include "ui/flow/KeyWaitViewController.h"
#include "ui/flow/LanguageSelectionViewController.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/tolltags/EvoucherRFIDCardChargeViewController.h"
#include "ui/tolltags/EvoucherRFIDChargeViewController.h"
#include "ui/tolltags/EvoucherRFIDViewController.h"
#include "ui/transfers/TransferMoneyShetabViewController.h"

namespace
{

// Ends every transition at once, so the picture shows the finished screen.
class InstantAnimator : public Animator
{
public:
    // The completion runs inside this call, so whatever waits for the end of a transition has
    // already happened when the caller gets control back. Nothing here moves or shows a widget.
    void animate(QWidget*, QWidget*, QWidget*, const Transition&, std::function<void()> done) override { done(); }
};

// One picture to take. It holds functions and not a finished screen because main makes every shot
// anew for each language, long after the helper that added it has returned. What the functions
// capture must therefore be a copy, or something that lives until main's last loop is over, such
// as the application context.
struct Shot {
    QString name;                                           // the file's stem
    std::function<HalvoraViewController*()> make;           // the screen
    std::function<void(HalvoraViewController*)> afterShown; // what to do before the picture, if anything
};

// Lets the screen reach its final state before it is grabbed, and clears away what the last one
// left behind. One pass is not enough, since handling an event can post new ones (a layout
// request, a repaint, a further deleteLater), so it goes round three times.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // Main runs no event loop through exec(), and processEvents() alone leaves objects given
        // to deleteLater() alive in that case. Sending the deferred deletes by hand is what
        // destroys them between two shots.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Writes the language and the font size into the stored user record. Main calls this ahead of
// every shot, so each one starts from the same two values whatever an earlier screen has saved.
// Without a user record it does nothing, and a failed save only gives a warning.
void setLanguage(const ApplicationContext& app, const QString& language, int fontSize)
{
    UserBC users(app);
    if (UserInfoPtr user = users.getUserInfo()) {
        user->setLanguage(language);
        user->setFontSize(fontSize);
        if (!users.saveCurrentContext())
            qWarning("the settings could not be saved");
    }
}

// Makes a screen by its class name. The result may be null, which callers that go on to use the
// screen have to test for; main reports a null screen and goes on with the next shot.
HalvoraViewController* fromTable(const ApplicationContext& app, const QString& className,
                                 std::function<void(CommandRequestInfo&)> request = {})
{
    // A router makes the screen as a forward move would, with the request it would carry.
    Navigate router(app);
    // The callback gets the router's own request by reference and changes it in place, so it has
    // to run before the router prepares the screen from it.
    if (request)
        request(router.getCommandRequestInfo());
    return router.prepareViewController(className, true, nullptr);
}

// The result screen over a logged card request and its reply.
HalvoraViewController* resultScreen(const ApplicationContext& app, quint8 command, quint8 result,
                                    const QString& response)
{
    // Each call logs a new request and reply. Since main makes a shot once per language, the
    // entries added during the first language are already in the store when the second language's
    // shots are made, the log lists among them.
    CommandRequestInfo request;
    request.setCommand(command);
    request.setType(8);
    request.setCardNumber(QStringLiteral("6037991234567890"));
    // Only command 104 is given a parameter, the "3" that fits the three movements in the
    // statement shot's answer. The balance requests go out with a null string here.
    request.setParameters(command == 104 ? QStringLiteral("3") : QString());
    LogBC log(app);
    // The reply below repeats this tracking code, and it is the one value in the reply that says
    // which request it answers. It has to be set before the request is logged.
    request.setTrackingCode(log.getNewTrackingCode());
    LogInfoPtr entry = log.logRequest(request);
    CommandResponseInfo reply;
    reply.setTrackingCode(request.trackingCode());
    reply.setResult(result);
    reply.setResponse(response);
    reply.setResponseDateTime(QStringLiteral("20261219101530"));
    // From here on the entry is the one that logResponse gives back, with the answer in it. If
    // there is none, the function returns null and the shot is skipped.
    entry = log.logResponse(reply);
    if (!entry)
        return nullptr;
    // The translator takes its request through a shared pointer, so the local one is copied. The
    // name is made in the language stored at this moment, which is the shot's own because main
    // stores it before it makes the screen. A user record must exist by then.
    auto copy = std::make_shared<CommandRequestInfo>(request);
    entry->setCommandName(
        CommandTranslator(TranslatorContext::of(app, UserBC(app).getUserInfo()->language()), copy).getCommandName());
    // The cast is not checked at run time: it holds because the class name asked for is that of
    // the type cast to. Change the two together.
    auto* screen = static_cast<ResponseViewController*>(fromTable(app, QStringLiteral("ResponseViewController")));
    if (screen)
        screen->setLogInfo(entry);
    // The entry is handed over before the screen goes to the router, so it is there when main
    // starts the screen. A null screen is passed on as it is.
    return screen;
}

// The result of an IBAN lookup for an account: the IBAN the bank gives, a value too long for half a row.
HalvoraViewController* ibanResultScreen(const ApplicationContext& app)
{
    // Follows the same steps as resultScreen, with an account in place of a card and fixed values
    // for the command and its answer. It also adds a log entry each time it is called.
    CommandRequestInfo request;
    request.setCommand(98);
    request.setType(12);
    request.setAccountNumber(QStringLiteral("0101234567"));
    request.setParameters(QStringLiteral("2#"));
    LogBC log(app);
    request.setTrackingCode(log.getNewTrackingCode());
    // The entry returned here is tested and then dropped, because the screen shows the one
    // logResponse returns further down.
    if (!log.logRequest(request))
        return nullptr;
    CommandResponseInfo reply;
    // Ties the reply to the request logged above; both must carry the same tracking code.
    reply.setTrackingCode(request.trackingCode());
    reply.setResult(10);
    reply.setResponse(QStringLiteral("IR820540102680020817909002"));
    reply.setResponseDateTime(QStringLiteral("20261219101530"));
    LogInfoPtr entry = log.logResponse(reply);
    if (!entry)
        return nullptr;
    // As in resultScreen, the translator needs a shared copy, and the name comes out in the
    // language main has stored for this shot.
    auto copy = std::make_shared<CommandRequestInfo>(request);
    entry->setCommandName(
        CommandTranslator(TranslatorContext::of(app, UserBC(app).getUserInfo()->language()), copy).getCommandName());
    auto* screen = static_cast<ResponseViewController*>(fromTable(app, QStringLiteral("ResponseViewController")));
    if (screen)
        screen->setLogInfo(entry);
    return screen;
}

// The service menus of the build's edition (card, a card of another issuer, account) with every
// service code, and the sub-menus where the edition reaches them: the top of each list and, for a
// list taller than the screen, its end.
void addServiceMenuShots(const ApplicationContext& context, QList<Shot>& shots)
{
    // The requests below that set services all carry this same list, so when two menus differ, the
    // cause is the edition, the card or the account, and not the codes they were given.
    const QString everyCode = QStringLiteral("BL;IF;FC;FU;SA;PI;BP;EV;PY;CC;LT;SU;EM;DT;RF;PU;BK;IN;RE");
    const QString edition = context.settings.edition;
    {
        // This runs once, while the list of shots is put together, so the card is in the store
        // before the first screen is made and stays there for both languages.
        CardBC cards(context); // a card of another issuer, for the reduced card menus
        CardInfoPtr card = cards.createNewCardInfo();
        // The store gets the encrypted form of the number, while the request of the
        // "_otherIssuerCard" menu carries the plain one. Number and type (4) must stay the same in
        // both places, or the request no longer names the stored card.
        card->setCardNumber(cards.getEncryptedCardNumber(QStringLiteral("5022290000000004")));
        card->setCardType(quint8(4));
        card->setSaveFromCards(true);
        if (!cards.saveCurrentContext())
            qWarning("the card of another issuer could not be saved");
    }
    // One menu and the request it opens with. Each entry becomes two shots in the loop below, one
    // of the top and one of the end.
    struct Menu {
        QString name;
        QString className;
        std::function<void(CommandRequestInfo&)> request;
    };
    QList<Menu> menus = {
        {QStringLiteral("ServicesListViewController_card"), QStringLiteral("ServicesListViewController"),
         [everyCode](CommandRequestInfo& r) {
             r.setType(8);
             r.setCardNumber(QStringLiteral("6037991234567890"));
             r.setServices(everyCode);
         }},
        {QStringLiteral("ServicesListViewController_otherIssuerCard"), QStringLiteral("ServicesListViewController"),
         [everyCode](CommandRequestInfo& r) {
             r.setType(8);
             r.setCardNumber(QStringLiteral("5022290000000004"));
             r.setCardAccountType(4);
             r.setServices(everyCode);
         }},
        {QStringLiteral("ServicesListViewController_account"), QStringLiteral("ServicesListViewController"),
         [everyCode](CommandRequestInfo& r) {
             r.setType(12);
             r.setAccountNumber(QStringLiteral("1234-567-12345678-123"));
             r.setServices(everyCode);
         }},
    };
    // The edition is compared by its name, the value that main replaces when an edition is given
    // on the command line. These menus are therefore added according to the edition shown, even
    // when it is not the build's.
    if (edition == QLatin1String("tarvin")) {
        menus.append({QStringLiteral("TarvinLastCardListViewController"),
                      QStringLiteral("TarvinLastCardListViewController"), [everyCode](CommandRequestInfo& r) {
                          r.setType(8);
                          r.setServices(everyCode);
                      }});
        menus.append({QStringLiteral("TarvinLastAccountListViewController"),
                      QStringLiteral("TarvinLastAccountListViewController"), [everyCode](CommandRequestInfo& r) {
                          r.setType(12);
                          r.setServices(everyCode);
                      }});
    }
    if (edition == QLatin1String("sorbel"))
        menus.append({QStringLiteral("OtherServiceViewController"), QStringLiteral("OtherServiceViewController"), {}});
    for (const Menu& menu : menus) {
        // The menu is captured by copy because the loop variable and the list it comes from are
        // gone by the time main calls the function. The context is captured by reference and must
        // outlive the shots.
        auto make = [&context, menu]() { return fromTable(context, menu.className, menu.request); };
        // The top of the list needs no step after showing, so the third field stays an empty
        // function, which main tests for.
        shots.append({menu.name, make, {}});
        shots.append({menu.name + QStringLiteral("_end"), make, [](HalvoraViewController* screen) {
                          // The cast relies on each class named in the menus above being a
                          // ServiceMenuScreen. A menu added there has to be one too.
                          auto* list = static_cast<ServiceMenuScreen*>(screen);
                          // Goes to the first row of the last section: with 12 sections, last is
                          // 11 and the list scrolls to {11, 0}. With a single section, or none,
                          // the list is left alone and the "_end" picture shows the same as the
                          // first one.
                          const int last = list->tableView()->numberOfSections() - 1;
                          if (last > 0)
                              list->tableView()->scrollToRow({last, 0});
                      }});
    }
}

// A logged request of the command with its reply (none while `result` is unset), as the log screens
// show it; the entry's id.
qint32 logEntry(const ApplicationContext& app, quint8 command, std::optional<quint8> result, const QString& response)
{
    // Main calls this before its loop, once per entry, so the ids it returns stay the same for
    // both languages. The result decides how far the entry gets: with a value, request and reply
    // are logged; without one, only the request.
    CommandRequestInfo request;
    request.setCommand(command);
    request.setType(8);
    request.setCardNumber(QStringLiteral("6037991234567890"));
    // Command 121 gets two values joined by "#", here "1" and "20000". The other commands logged
    // through this function get a null string.
    request.setParameters(command == 121 ? QStringLiteral("1#20000") : QString());
    LogBC log(app);
    request.setTrackingCode(log.getNewTrackingCode());
    LogInfoPtr entry = log.logRequest(request);
    // An unset result leaves the entry as a request that still waits for its answer. The test of
    // the entry comes first, so no reply is logged for a request that could not be.
    if (entry && result) {
        CommandResponseInfo reply;
        reply.setTrackingCode(request.trackingCode());
        reply.setResult(*result);
        reply.setResponse(response);
        // The bank's date-time; the client's own (Persian) for a request cancelled on the device.
        reply.setResponseDateTime(*result == 1 ? QStringLiteral("14050927093000") : QStringLiteral("20261219101530"));
        entry = log.logResponse(reply);
    }
    // Zero tells that there is no entry, either because the request could not be logged or because
    // logging its reply gave nothing back.
    return entry ? entry->logInfoId() : 0;
}

// The card and account lists and editors, the IBAN lookup, the password forms and the transaction
// count, in the editions that show them; the lists over a few stored cards and accounts.
void addCardsAndAccountsShots(const ApplicationContext& context, QList<Shot>& shots)
{
    // The records are stored right away, while the shots are only noted down for later. Lists
    // added to the shots before this call are therefore drawn with these cards and accounts as
    // well.
    CardBC cards(context);
    // The first number and title are used again by the "CardViewController_edit" request below, so
    // that the form opens on a card that is in the store.
    const struct {
        const char* number;
        const char* title;
        quint8 type;
    } storedCards[] = {{"6037991234567890", "Salary", 1},
                       {"6037990000000001", "A card with a title of sixteen", 3},
                       {"6037990000000002", "Payments", 2}};
    for (const auto& c : storedCards) {
        CardInfoPtr card = cards.createNewCardInfo();
        // As with the other stored cards here, the number is encrypted by the object that makes
        // the record, while requests carry it plain.
        card->setCardNumber(cards.getEncryptedCardNumber(QLatin1String(c.number)));
        card->setCardTitle(QString::fromUtf8(c.title));
        card->setCardType(c.type);
        // Sets these apart from the payee card in addBillAndPaymentShots, which is stored with the
        // flag off. The type alone does not tell them apart, since one card here has type 2 just
        // as that payee has.
        card->setSaveFromCards(true);
    }
    AccountBC accounts(context);
    const char* const accountTitles[] = {"Current account", "Savings of the family, kept for the long years ahead"};
    int n = 0;
    for (const char* title : accountTitles) {
        AccountInfoPtr account = accounts.createNewAccountInfo();
        // The counter goes up before it is used, so the first account becomes 0123-45-6789011-1
        // and the second 0123-45-6789012-1. The first of these is the number the account edit
        // request carries below.
        account->setAccountNumber(accounts.getEncryptedAccountNumber(QStringLiteral("0123-45-678901%1-1").arg(++n)));
        account->setAccountTitle(QString::fromUtf8(title));
        account->setAccountType(quint8(1));
        account->setSaveFromAccounts(true);
    }
    // The cards made above have no save of their own: this function relies on the one call to
    // store them together with the accounts. Taking it out, or saving earlier, would leave records
    // unsaved.
    if (!accounts.saveCurrentContext())
        std::fprintf(stderr, "render_screens: the cards and accounts could not be stored\n");

    const EditionSettings& edition = context.settings;
    // Shortens the calls below to a name, a class and a request. The list is used at once and can
    // be held by reference, but the class name and the request are copied into the shot, which
    // runs after this function has returned.
    auto add = [&shots, &context](const char* name, const char* className,
                                  std::function<void(CommandRequestInfo&)> request = {}) {
        const QString screen = QString::fromLatin1(className);
        shots.append({QString::fromLatin1(name),
                      [&context, screen, request]() { return fromTable(context, screen, request); },
                      {}});
    };
    add("CardListViewController", "CardListViewController", [](CommandRequestInfo& r) { r.setType(8); });
    add("CardViewController", "CardViewController", [](CommandRequestInfo& r) { r.setType(8); });
    // The edit form is the same class as the empty one in the shot before. What differs is the
    // request, which already names a card and its title.
    add("CardViewController_edit", "CardViewController", [](CommandRequestInfo& r) {
        r.setType(8);
        r.setCardNumber(QStringLiteral("6037991234567890"));
        r.setCardTitle(QStringLiteral("Salary"));
    });
    // One edition goes without the account screens, and its pictures of them are simply not made.
    // The accounts themselves are stored above in any case.
    if (!edition.is(Edition::kestrin)) {
        add("AccountListViewController", "AccountListViewController", [](CommandRequestInfo& r) { r.setType(12); });
        add("AccountViewController", "AccountViewController", [](CommandRequestInfo& r) { r.setType(12); });
        add("AccountViewController_edit", "AccountViewController", [](CommandRequestInfo& r) {
            r.setType(12);
            r.setAccountNumber(QStringLiteral("0123-45-6789011-1"));
            r.setAccountTitle(QStringLiteral("Current account"));
        });
    }
    // Added for a single edition, judged by the edition now shown and not by the one built.
    if (edition.is(Edition::sorbel))
        add("GetShabaCodeViewController", "GetShabaCodeViewController", [](CommandRequestInfo& r) { r.setType(12); });
    add("ChangeAccountPasswordViewController", "ChangeAccountPasswordViewController", [](CommandRequestInfo& r) {
        r.setType(12);
        r.setCommand(120);
    });
    add("ChangePasswordViewController", "ChangePasswordViewController", [](CommandRequestInfo& r) { r.setType(8); });
    // Two editions share this form. The others have no such shot, so the number of pictures
    // depends on the edition.
    if (edition.is(Edition::welkarin) || edition.is(Edition::kestrin))
        add("SelectNumlastTransViewController", "SelectNumlastTransViewController", [](CommandRequestInfo& r) {
            r.setType(8);
            r.setParameters(QStringLiteral("1"));
        });
}

// Works like fromTable, with a map of parameters for the screen on top of the request. The router
// gets the address of the caller's map, so the map must last for the whole call. A map written
// straight into the call does, as a temporary lives to the end of the full expression.
HalvoraViewController* fromTableWith(const ApplicationContext& app, const QString& className, const QVariantMap& params,
                                     std::function<void(CommandRequestInfo&)> request = {})
{
    Navigate router(app);
    if (request)
        request(router.getCommandRequestInfo());
    return router.prepareViewController(className, true, &params);
}

// The bill, purchase and loan payment screens, with the requests they are opened with.
void addBillAndPaymentShots(const ApplicationContext& context, QList<Shot>& shots)
{
    {
        // Stored once while the shots are collected. The braces end the life of the card and
        // account helpers before any screen is made; the records stay behind in the store.
        CardBC cards(context); // a kept payee card and account, so the payee lists show rows
        CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(QStringLiteral("6037991111111111")));
        card->setCardTitle(QStringLiteral("6037991111111111"));
        card->setCardType(quint8(2));
        // The flag is off here, where the cards of the card list have it on, and the account below
        // is treated the same way.
        card->setSaveFromCards(false);
        AccountBC accounts(context);
        AccountInfoPtr account = accounts.createNewAccountInfo();
        account->setAccountNumber(accounts.getEncryptedAccountNumber(QStringLiteral("0101234567")));
        account->setAccountTitle(QStringLiteral("0101234567"));
        account->setAccountType(quint8(2));
        account->setSaveFromAccounts(false);
        // One save for both payees, the card as well as the account, as the text of the message
        // shows.
        if (!accounts.saveCurrentContext())
            std::fprintf(stderr, "render_screens: the payees could not be stored\n");
    }
    // A function that makes a function: cardRequest(103) gives back a callback that fills in
    // command 103, type 8 and the card, ready to be passed to fromTable. The command is captured
    // by copy, so the callback may be kept in a shot.
    const auto cardRequest = [](quint8 command) {
        return [command](CommandRequestInfo& r) {
            r.setCommand(command);
            r.setType(8);
            r.setCardNumber(QStringLiteral("6037991234567890"));
        };
    };
    shots.append({QStringLiteral("BillPaymentViewController"),
                  [&context, cardRequest]() {
                      return fromTable(context, QStringLiteral("BillPaymentViewController"), cardRequest(103));
                  },
                  {}});
    shots.append({QStringLiteral("BillPaymentViewController_barcode"),
                  [&context]() {
                      // The same form as in the shot before, but told through its parameters that
                      // the values come from a barcode. They arrive as one string joined by "#",
                      // here "1234567890125" and "2530495", with type 12 and no card number.
                      return fromTableWith(context, QStringLiteral("BillPaymentViewController"),
                                           {{QStringLiteral("UseBarcode"), QStringLiteral("Yes")}},
                                           [](CommandRequestInfo& r) {
                                               r.setCommand(103);
                                               r.setType(12);
                                               r.setParameters(QStringLiteral("1234567890125#2530495"));
                                           });
                  },
                  {}});
    shots.append({QStringLiteral("SelectTypeBillpaymentViewController"),
                  [&context, cardRequest]() {
                      return fromTable(context, QStringLiteral("SelectTypeBillpaymentViewController"),
                                       cardRequest(103));
                  },
                  {}});
    // The reader on this machine (no camera: it says so), and with a camera to scan from.
    shots.append({QStringLiteral("ReaderSampleViewController"),
                  [&context, cardRequest]() {
                      // The source is replaced before main starts the screen. Otherwise the
                      // picture would depend on whether the machine that runs this has a camera.
                      auto* reader = static_cast<ReaderSampleViewController*>(
                          fromTable(context, QStringLiteral("ReaderSampleViewController"), cardRequest(103)));
                      if (reader)
                          reader->setCameraSource(std::make_unique<ScriptedBarcodeSource>(false));
                      // The cast of a null pointer stays null, so a reader that could not be made
                      // reaches main as null and is reported there.
                      return reader;
                  },
                  {}});
    shots.append({QStringLiteral("ReaderSampleViewController_camera"),
                  [&context, cardRequest]() {
                      // Differs from the shot above only in the source given to the reader, which
                      // here has a camera to offer.
                      auto* reader = static_cast<ReaderSampleViewController*>(
                          fromTable(context, QStringLiteral("ReaderSampleViewController"), cardRequest(103)));
                      if (reader)
                          reader->setCameraSource(std::make_unique<ScriptedBarcodeSource>(true));
                      return reader;
                  },
                  {}});
    // The reader while a picture is read (a file still arriving, released when the reader goes), and
    // after a photo with a barcode that is no bill's.
    const auto readerWithoutCamera = [&context, cardRequest]() {
        // Shared by the two shots below, which both open a picture from a file. Without a camera,
        // that file is the only thing the reader has to work on.
        auto* reader = static_cast<ReaderSampleViewController*>(
            fromTable(context, QStringLiteral("ReaderSampleViewController"), cardRequest(103)));
        if (reader)
            reader->setCameraSource(std::make_unique<ScriptedBarcodeSource>(false));
        return reader;
    };
    shots.append(
        {QStringLiteral("ReaderSampleViewController_reading"), readerWithoutCamera, [](HalvoraViewController* screen) {
             // The order of the two members matters. They are initialised from top to bottom, and
             // the picture needs the path of the folder; they are destroyed the other way round,
             // so the picture is let go before its folder is removed.
             struct Arriving {
                 QTemporaryDir dir;
                 BarcodeImages::ArrivingPicture picture{dir.path(), QStringLiteral("bill.jpg")};
             };
             // The chooser given to the reader holds this pointer. The half-arrived file thus
             // outlasts this function, and the reader is still busy with it when the picture is
             // grabbed.
             auto arriving = std::make_shared<Arriving>();
             auto* reader = static_cast<ReaderSampleViewController*>(screen);
             // Takes the place of a file dialog, which would wait for a user. It answers at once,
             // from inside the call, with the path of the file. It must be set before
             // openFileTapped() asks for one.
             reader->setFileChooser([arriving](QWidget*, const QString&, std::function<void(const QString&)> chosen) {
                 chosen(arriving->picture.path());
             });
             reader->openFileTapped();
         }});
    shots.append(
        {QStringLiteral("ReaderSampleViewController_failed"), readerWithoutCamera, [](HalvoraViewController* screen) {
             // Static, so that the folder is still there after this function returns and is shared
             // by both languages. The second language makes its photo in the same folder under the
             // same name.
             static QTemporaryDir folder;
             const QString photo = BarcodeImages::makePhoto(folder.path(), QStringLiteral("receipt"), QSize(3000, 4000),
                                                            QStringLiteral("400638133393"));
             auto* reader = static_cast<ReaderSampleViewController*>(screen);
             reader->openImageFile(photo);
             // Reading goes on while events are processed, so the loop keeps them running until
             // the reader is done. After 20 seconds it gives up, and the picture then shows the
             // reader as it stands.
             const QDeadlineTimer deadline(20000);
             while (reader->isReadingPicture() && !deadline.hasExpired())
                 QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
         }});
    shots.append({QStringLiteral("PurchaseViewController"),
                  [&context, cardRequest]() {
                      return fromTable(context, QStringLiteral("PurchaseViewController"), cardRequest(0));
                  },
                  {}});
    shots.append({QStringLiteral("ChoosePaymentTypeViewController"),
                  [&context]() {
                      return fromTable(context, QStringLiteral("ChoosePaymentTypeViewController"),
                                       [](CommandRequestInfo& r) {
                                           r.setCommand(111);
                                           r.setType(12);
                                       });
                  },
                  {}});
    // Two payment types times two screens make four shots. Type 8 gives the names ending in
    // "_cards", type 12 those ending in "_accounts", and the value goes into the request both as
    // its type and as its payment type.
    for (const quint8 paymentType : {quint8(8), quint8(12)}) {
        const QString suffix = paymentType == 8 ? QStringLiteral("_cards") : QStringLiteral("_accounts");
        const auto request = [paymentType](CommandRequestInfo& r) {
            r.setCommand(111);
            r.setType(paymentType);
            r.setPaymentType(paymentType);
        };
        // The suffix keeps the file names apart. The same class is shown twice, and without it the
        // second picture would replace the first.
        shots.append({QStringLiteral("PaymentsCardsListViewController") + suffix,
                      [&context, request]() {
                          return fromTable(context, QStringLiteral("PaymentsCardsListViewController"), request);
                      },
                      {}});
        shots.append(
            {QStringLiteral("PaymentCardViewController") + suffix,
             [&context, request]() { return fromTable(context, QStringLiteral("PaymentCardViewController"), request); },
             {}});
    }
    shots.append({QStringLiteral("PaymentViewController"),
                  [&context]() {
                      // A logged inquiry and its answer, as the message handler finds them.
                      CommandRequestInfo request;
                      // The inquiry is logged when the screen is made and not when the shot is
                      // added, so each language gets an entry of its own with a new tracking code.
                      request.setCommand(111);
                      request.setType(8);
                      request.setPaymentType(8);
                      request.setCardNumber(QStringLiteral("6037991234567890"));
                      request.setParameters(QStringLiteral("6037991111111111#1"));
                      LogBC log(context);
                      request.setTrackingCode(log.getNewTrackingCode());
                      // A failure is only reported; the reply is still logged and the screen still
                      // made.
                      if (!log.logRequest(request))
                          qWarning("the loan inquiry could not be logged");
                      // The editions read differently built answers: one takes four fields between
                      // "~", the others six. The answer must be in the form of the edition shown,
                      // because one of its fields is picked out by position below.
                      const bool sorbel = context.settings.is(Edition::sorbel);
                      const QString response = sorbel
                                                   ? QStringLiteral("Ali Rezaei~1500000~25000000~1")
                                                   : QStringLiteral("0~Ali Rezaei~90000000~4500000~14030101~25000000");
                      CommandResponseInfo reply;
                      reply.setTrackingCode(request.trackingCode());
                      reply.setResult(10);
                      reply.setResponse(response);
                      reply.setResponseDateTime(QStringLiteral("20261219101530"));
                      log.logResponse(reply);
                      // Adds the third field of the answer to the request. In the four-field
                      // answer that is 25000000, in the six-field one 90000000. With fewer fields,
                      // value(2) would give an empty string and not fail.
                      request.addParameter(response.split(QLatin1Char('~')).value(2));
                      // The prepared request replaces the router's as a whole. That way the
                      // tracking code of the logged inquiry goes along with the card and the
                      // parameters.
                      return fromTable(context, QStringLiteral("PaymentViewController"),
                                       [request](CommandRequestInfo& r) { r = request; });
                  },
                  {}});
}

// Stores how messages are sent. It is called twice while one send-type screen is made, once before
// its layout is loaded and once after. Without a user record nothing changes.
void setSendType(const ApplicationContext& app, const QString& sendType)
{
    UserBC users(app);
    if (UserInfoPtr user = users.getUserInfo()) {
        user->setSendType(sendType);
        if (!users.saveCurrentContext())
            std::fprintf(stderr, "render_screens: the send type could not be stored\n");
    }
}

// The transfer forms by destination type, the Shetab form with its interbank group shown, and the
// Paya status inquiry.
void addTransferShots(const ApplicationContext& context, QList<Shot>& shots)
{
    // Gives a callback for a transfer from a card, with the destination type as its only choice.
    // Keeping the bare pointer is fine because the callers pass string literals, which last as
    // long as the program.
    auto card = [](const char* type) {
        return [type](CommandRequestInfo& r) {
            r.setType(8);
            r.setCardNumber(QStringLiteral("6037991234567890"));
            r.setDestinationType(QLatin1String(type));
            r.setCommand(106);
        };
    };
    // The account's counterpart takes the command as well, since the forms below are opened with
    // 106, 102 or 80.
    auto account = [](const char* type, quint8 command) {
        return [type, command](CommandRequestInfo& r) {
            r.setType(12);
            r.setAccountNumber(QStringLiteral("0100-20-3000400-5"));
            r.setDestinationType(QLatin1String(type));
            r.setCommand(command);
        };
    };
    // The name becomes the file's stem and the class name picks the screen. They differ where one
    // class is shown more than once, such as the transfer form with three destinations, so each
    // name has to be unique.
    const struct {
        const char* name;
        const char* className;
        std::function<void(CommandRequestInfo&)> request;
    } forms[] = {
        {"TransferMoneyViewController_card", "TransferMoneyViewController", card("2")},
        {"TransferMoneyViewController_account", "TransferMoneyViewController", account("1", 106)},
        {"TransferMoneyViewController_paya", "TransferMoneyViewController", account("4", 102)},
        {"TransferMoneyShetabViewController", "TransferMoneyShetabViewController", card("2")},
        {"TransferSatnaPayaViewController", "TransferSatnaPayaViewController", account("4", 102)},
        {"TarvinTransferSatnaPayaViewController", "TarvinTransferSatnaPayaViewController", account("3", 102)},
        {"PayaIquryActivityViewController", "PayaIquryActivityViewController", account("1", 80)},
    };
    for (const auto& f : forms) {
        const QString className = QLatin1String(f.className);
        // Copied out of the array, which is local to this function, so that the shot does not
        // point into it later.
        const auto request = f.request;
        shots.append({QLatin1String(f.name),
                      [&context, className, request]() { return fromTable(context, className, request); },
                      {}});
    }
    shots.append({QStringLiteral("TransferMoneyShetabViewController_interbank"),
                  [&context, card]() {
                      return fromTable(context, QStringLiteral("TransferMoneyShetabViewController"), card("2"));
                  },
                  [](HalvoraViewController* screen) {
                      // The cast matches the class this shot asks for by name. The fields are
                      // filled only after the screen has been shown and settled, as the step after
                      // showing.
                      auto* shetab = static_cast<TransferMoneyShetabViewController*>(screen);
                      shetab->destinationCardTextField()->setText(QStringLiteral("6219861234567890"));
                      shetab->amountTextField()->setText(QStringLiteral("1,500,000"));
                      // Called by hand once both fields are filled, so that the form arranges
                      // itself for this card and amount. Main settles again afterwards, which lets
                      // the new layout take effect before the grab.
                      shetab->DrawingControlDynamically();
                  }});
}

// The e-voucher, top-up, cheque and toll-tag screens, in the build's edition and, for the screens
// another edition shows differently or alone, in that edition.
void addVoucherShots(const ApplicationContext& context, const std::function<const ApplicationContext&(Edition)>& in,
                     QList<Shot>& shots)
{
    // Returns a callback for the given command on the one card used throughout, as the helper of
    // the same name does for the bill screens.
    auto cardRequest = [](quint8 command) {
        return [command](CommandRequestInfo& r) {
            r.setCommand(command);
            r.setType(8);
            r.setCardNumber(QStringLiteral("6037991234567890"));
        };
    };
    // The context is kept by reference in the shot, and it need not be the build's: contexts made
    // by the "in" function are used here too. They have to stay at the same address until the last
    // picture is taken, which main sees to.
    auto screen = [&shots](const QString& name, const ApplicationContext& app, const QString& className,
                           std::function<void(CommandRequestInfo&)> request = {},
                           std::function<void(HalvoraViewController*)> after = {}) {
        shots.append({name, [&app, className, request]() { return fromTable(app, className, request); }, after});
    };
    screen(QStringLiteral("EvoucherViewController"), context, QStringLiteral("EvoucherViewController"),
           cardRequest(121));
    // The same class and request as in the shot above, shown in a fixed edition. Running the
    // program for that same edition makes both pictures, under different names.
    screen(QStringLiteral("EvoucherViewController_tarvin"), in(Edition::tarvin),
           QStringLiteral("EvoucherViewController"), cardRequest(121));
    screen(QStringLiteral("LastThreeEvoucherChargeViewController"), context,
           QStringLiteral("LastThreeEvoucherChargeViewController"), cardRequest(99));
    auto topUpNumber = [cardRequest](CommandRequestInfo& r) {
        // The first call makes the callback for command 61 and the second runs it on this request
        // at once. The phone number is then added on top of the card that the callback has set.
        cardRequest(61)(r);
        r.setParameters(QStringLiteral("989121234567"));
    };
    screen(QStringLiteral("TarvinTypeDirectedEvocherViewController"), in(Edition::tarvin),
           QStringLiteral("TarvinTypeDirectedEvocherViewController"), cardRequest(61));
    screen(QStringLiteral("TarvinDirectedEvocherViewController"), in(Edition::tarvin),
           QStringLiteral("TarvinDirectedEvocherViewController"), topUpNumber);
    screen(QStringLiteral("KestrinDirectedEvocherViewController"), in(Edition::kestrin),
           QStringLiteral("KestrinDirectedEvocherViewController"), topUpNumber);

    // Leaving out the second argument stores a null string as the services, which is how the
    // second cheque list below is opened without codes.
    auto accountRequest = [](quint8 command, QString services = {}) {
        return [command, services](CommandRequestInfo& r) {
            r.setCommand(command);
            r.setType(12);
            r.setAccountNumber(QStringLiteral("1234-567-12345678-123"));
            r.setServices(services);
        };
    };
    screen(QStringLiteral("ChequeServicesListViewController"), in(Edition::tarvin),
           QStringLiteral("ChequeServicesListViewController"), accountRequest(0, QStringLiteral("CC;CR;CP;CB;CS01")));
    screen(QStringLiteral("ChequeServicesListViewController_sorbel"), in(Edition::sorbel),
           QStringLiteral("ChequeServicesListViewController"), accountRequest(0));
    // The cheque form is one class for several services, and the command in the request tells them
    // apart: 96 and 94 in one edition, 92 in another.
    screen(QStringLiteral("ChequeSerialViewController_confirmAmount"), in(Edition::tarvin),
           QStringLiteral("ChequeSerialViewController"), accountRequest(96));
    screen(QStringLiteral("ChequeSerialViewController_block"), in(Edition::tarvin),
           QStringLiteral("ChequeSerialViewController"), accountRequest(94));
    screen(QStringLiteral("ChequeSerialViewController_sorbelStatus"), in(Edition::sorbel),
           QStringLiteral("ChequeSerialViewController"), accountRequest(92));
    screen(QStringLiteral("ChequeIssueRequestViewController"), in(Edition::tarvin),
           QStringLiteral("ChequeIssueRequestViewController"), accountRequest(95));

    // The serial is given twice, as the tag's serial and as the request's parameter. It is also
    // the first of the two serials that main stores.
    auto tollTag = [](CommandRequestInfo& r) {
        r.setType(8);
        r.setEtcSerial(QStringLiteral("1234567890123"));
        r.setParameters(QStringLiteral("1234567890123"));
    };
    screen(QStringLiteral("EvoucherRFIDViewController"), in(Edition::tarvin),
           QStringLiteral("EvoucherRFIDViewController"), cardRequest(0));
    screen(QStringLiteral("EvoucherRFIDViewController_otherAmount"), in(Edition::tarvin),
           QStringLiteral("EvoucherRFIDViewController"), cardRequest(0), [](HalvoraViewController* shown) {
               auto* rfid = static_cast<EvoucherRFIDViewController*>(shown);
               // Picks the last amount in the list: with five amounts, index 4. The size is turned
               // into an int before one is taken away, so an empty list gives -1 and not a huge
               // unsigned number.
               rfid->chargeAmountList()->setSelectedIndex(int(rfid->chargeAmountList()->arrayData().size()) - 1);
           });
    screen(QStringLiteral("EvoucherRFIDSerialListViewController"), context,
           QStringLiteral("EvoucherRFIDSerialListViewController"));
    screen(QStringLiteral("EtcViewController"), context, QStringLiteral("EtcViewController"));
    screen(QStringLiteral("EvoucherRFIDServiceListViewController"), context,
           QStringLiteral("EvoucherRFIDServiceListViewController"), tollTag);
    screen(QStringLiteral("EvoucherRFIDCardChargeViewController"), context,
           QStringLiteral("EvoucherRFIDCardChargeViewController"), tollTag);
    screen(QStringLiteral("EvoucherRFIDCardChargeViewController_otherAmount"), context,
           QStringLiteral("EvoucherRFIDCardChargeViewController"), tollTag, [](HalvoraViewController* shown) {
               // The same step as for the form above, but this is a different class with an amount
               // list of its own, so it needs its own cast.
               auto* charge = static_cast<EvoucherRFIDCardChargeViewController*>(shown);
               charge->chargeAmountList()->setSelectedIndex(int(charge->chargeAmountList()->arrayData().size()) - 1);
           });
    screen(QStringLiteral("EvoucherRFIDChargeViewController"), context,
           QStringLiteral("EvoucherRFIDChargeViewController"), tollTag, [](HalvoraViewController* shown) {
               auto* charge = static_cast<EvoucherRFIDChargeViewController*>(shown);
               // Here the last entry of the list of serials is chosen, again by the size less one.
               charge->paytollSerialsCombo()->setSelectedIndex(int(charge->paytollSerialsCombo()->arrayData().size()) -
                                                               1);
           });
}

} // namespace

// Reads the arguments, sets up the client's services over a temporary store, fills the store,
// collects the shots and then takes each of them in both languages. The records have to be stored
// before the loop, and everything the shots refer to has to be declared before it. It returns 2
// for wrong arguments and 1 when a step fails or no picture was written.
int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // come first. A platform already named in the environment is kept, which allows the screens to
    // be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Text that is not a number becomes 0 and is turned down by the range check below, just like
    // 4. With no second argument the size is 2.
    const int fontSize = args.size() >= 3 ? args.at(2).toInt() : 2;
    // The edition counts only as the third argument, so a font size must be given with it. An
    // unknown name leaves this empty; the check below tells that from a missing one by the number
    // of arguments.
    const std::optional<Edition> edition = args.size() == 4 ? editionFromName(args.at(3)) : std::nullopt;
    if (args.size() < 2 || args.size() > 4 || fontSize < 1 || fontSize > 3 || (args.size() == 4 && !edition)) {
        std::fprintf(stderr,
                     "usage: render_screens <output folder> [font size 1, 2 or 3] [sorbel|tarvin|welkarin|kestrin]\n");
        return 2;
    }
    const QDir out(args.at(1));
    // An existing folder is accepted as well, and pictures of the same name in it are written
    // over.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "render_screens: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    // The client's services over a store in a temporary folder, as the tests build them.
    TestApplication run;
    if (!run.isValid()) {
        std::fprintf(stderr, "render_screens: no temporary folder\n");
        return 1;
    }
    // The device id, the router and the settings are filled in before start(), and the context is
    // taken from the running application after it.
    run.deviceId = QStringLiteral("RENDERSCREENSDEVICE");
    run.router = std::make_shared<AppRouter>();
    if (edition) {
        // Begins with a full copy of the build's settings and changes one field, so nothing else
        // is left unset.
        EditionSettings settings = EditionSettings::forBuild(Bundle());
        settings.edition = editionName(*edition);
        run.settings = settings;
    }
    run.start();
    // Nearly all the shots keep a reference to this context, so the application must not be
    // stopped before the last of them has been taken.
    const ApplicationContext& context = run.app();
    // A few stored records, so the record lists show rows.
    if (!EmailBC(context).saveNewEmailInfoByEmailTitle(QStringLiteral("Office"),
                                                       QStringLiteral("office@example.com")) ||
        !EmailBC(context).saveNewEmailInfoByEmailTitle(
            QStringLiteral("A long title that needs two lines to be shown whole"), QStringLiteral("home@example.com")))
        qWarning("an e-mail record could not be saved");
    // As with the other records, a failed save is no reason to stop: the list is still drawn, only
    // without this row.
    if (!FaxBC(context).saveNewFaxInfoByFaxTitle(QStringLiteral("Office"), QStringLiteral("02188776655")))
        qWarning("the fax record could not be saved");
    if (!MerchantBC(context).saveNewMerchantInfoByMerchantId(QStringLiteral("12345678901234567890")))
        qWarning("the merchant record could not be saved");
    {
        // The block lets go of these helpers once the records are saved. The first serial is the
        // one the toll-tag requests carry.
        EtcBC serials(context);
        for (const char* serial : {"1234567890123", "9876543210987"}) {
            EtcInfoPtr record = serials.createNewEtcInfo();
            record->setEtcSerialNumber(QLatin1String(serial));
            if (!serials.saveCurrentContext())
                qWarning("a toll-tag serial could not be saved");
        }
        CardBC cards(context);
        CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(QStringLiteral("6037991234567890")));
        // This card gets services of its own, unlike the cards that the shot helpers store.
        card->setServices(QStringLiteral("BL;RF01"));
        card->setCardType(quint8(1));
        if (!cards.saveCurrentContext())
            qWarning("the toll-tag card could not be saved");
    }

    // A log of mixed results: accepted, failed, cancelled, still waiting.
    const qint32 acceptedEntry = logEntry(context, 101, 10, QStringLiteral("1250000"));
    // The same command as the accepted entry, with another result and an empty answer.
    const qint32 failedEntry = logEntry(context, 101, 55, QString());
    const qint32 voucherEntry = logEntry(context, 121, 10, QStringLiteral("SER1~7788~TRK3~*140*P#"));
    const qint32 cancelledEntry = logEntry(context, 102, 1, QString());
    // No result at all, so logEntry stops after the request and the entry goes on waiting for its
    // answer.
    const qint32 waitingEntry = logEntry(context, 121, std::nullopt, QString());

    // The windows get only a pointer to this object. It is declared outside the loop so that it
    // outlives each of them.
    InstantAnimator animator;
    QList<Shot> shots = {
        {QStringLiteral("LanguageSelectionViewController"),
         [&context]() -> HalvoraViewController* {
             // Made directly and not through fromTable, so the router that would otherwise come
             // with the screen has to be given to it here.
             auto* screen = new LanguageSelectionViewController(context);
             screen->setNavigateDelegate(std::make_shared<Navigate>(context));
             return screen;
         },
         {}},
        {QStringLiteral("LanguageSelectionViewController_rules"),
         [&context]() -> HalvoraViewController* {
             auto* screen = new LanguageSelectionViewController(context);
             screen->setNavigateDelegate(std::make_shared<Navigate>(context));
             return screen;
         },
         [&context](HalvoraViewController* screen) {
             // Taps the language that is already stored, so the screen goes on to its next state
             // without switching languages. The picture then still matches the language in its
             // file name.
             const QString language = UserBC(context).getUserInfo()->language();
             auto* languageScreen = static_cast<LanguageSelectionViewController*>(screen);
             if (language == QLatin1String("en_US"))
                 languageScreen->englishLanguageSelected();
             else
                 languageScreen->persianLanguageSelected();
         }},
        {QStringLiteral("FirstLoginViewController"),
         [&context]() { return fromTable(context, QStringLiteral("FirstLoginViewController")); },
         {}},
        {QStringLiteral("AgreementViewController"),
         [&context]() {
             return fromTable(context, QStringLiteral("AgreementViewController"),
                              [](CommandRequestInfo& r) { r.setType(8); });
         },
         {}},
    };

    // Screens made by class name as a forward move would, without a request of their own.
    for (const char* name :
         {"ConfigurationsListViewController", "BankNumberViewController", "ChangeLanguageViewController",
          "ChangeFontSizeViewController", "ProgramChangePasswordViewController", "EmailListViewController",
          "EmailViewController", "FaxListViewController", "WKFaxListViewController", "FaxViewController",
          "WkSendFaxConfiguration", "MerchantListViewController", "MerchantViewController"}) {
        // The loop variable changes with each round, so the name is turned into a string that the
        // shot can hold as its own copy.
        const QString className = QString::fromLatin1(name);
        shots.append({className, [&context, className]() { return fromTable(context, className); }, {}});
    }
    // This call and two of the three shot helpers after it also put cards or accounts into the
    // store. That happens now and not when the pictures are taken, so the shots added further up
    // see those records too.
    addServiceMenuShots(context, shots);
    // A deque keeps its elements in place when more are added at the end, which the references
    // held by the shots depend on; a vector would move them as it grows. The settings come first,
    // so they are destroyed after the contexts built on them.
    std::deque<EditionSettings> otherSettings;
    std::deque<ApplicationContext> otherContexts;
    // Makes a context for another edition. Every call adds a new pair, even for an edition asked
    // for before, and the pair lives until main ends.
    auto inEdition = [&](Edition edition) -> const ApplicationContext& {
        // The reference points at the copy just added, so the edition name set through back() on
        // the next line is seen through it as well. The name must be set before the context is
        // built.
        const EditionSettings& settings = otherSettings.emplace_back(context.settings);
        otherSettings.back().edition = editionName(edition);
        // Everything but the settings comes from the build's context. Screens of another edition
        // therefore work on the same store, with the same records, language and font size.
        return otherContexts.emplace_back(ApplicationContext{settings, context.texts, context.store, context.keychain,
                                                             context.clock, context.device, context.bundle,
                                                             context.storeFailure});
    };
    addVoucherShots(context, inEdition, shots);
    addBillAndPaymentShots(context, shots);
    addCardsAndAccountsShots(context, shots);

    // The log, help and about screens.
    for (const char* name : {"ChooseLogViewController", "LogListViewController", "EvoucherLogListViewController",
                             "HelpListViewController", "AboutViewController"}) {
        const QString className = QString::fromLatin1(name);
        shots.append({className, [&context, className]() { return fromTable(context, className); }, {}});
    }
    // The log list as the user reaches it, over the log chooser: the bar's title beside the way back.
    shots.append({QStringLiteral("LogListViewController_pushed"),
                  [&context]() { return fromTable(context, QStringLiteral("ChooseLogViewController")); },
                  [](HalvoraViewController* chooser) {
                      // Starts from the chooser that is already on the screen and moves on through
                      // its own router, as a tap would, so that the list has a screen to go back
                      // to.
                      chooser->navigateDelegate()->navigateToViewController(QStringLiteral("LogListViewController"),
                                                                            false, false);
                  }});
    // The ids were obtained when the entries were logged before the loop, so both languages show
    // the same five entries.
    const QList<QPair<QString, qint32>> entries = {{QStringLiteral("accepted"), acceptedEntry},
                                                   {QStringLiteral("failed"), failedEntry},
                                                   {QStringLiteral("evoucher"), voucherEntry},
                                                   {QStringLiteral("cancelled"), cancelledEntry},
                                                   {QStringLiteral("waiting"), waitingEntry}};
    for (const auto& [name, id] : entries) {
        // The id travels as text, since that is the form the screen is given it in. Each shot
        // keeps its own copy of the map.
        const QVariantMap params{{QStringLiteral("logid"), QString::number(id)}};
        shots.append(
            {QStringLiteral("LogViewController_") + name,
             [&context, params]() { return fromTableWith(context, QStringLiteral("LogViewController"), params); },
             {}});
    }
    shots.append({QStringLiteral("HelpViewController"),
                  [&context]() {
                      // Looked up while the screen is made. Read any earlier, it would fix the
                      // texts in one language for both sets of pictures.
                      const QString language = UserBC(context).getUserInfo()->language();
                      QString text;
                      // Joins five help texts into one long one. Each is put after a line break,
                      // so the result begins with a break too.
                      for (const char* key : {"balancehelp", "cardhelp", "selectbalancehelp", "pinhelp", "confirmhelp"})
                          text += QStringLiteral("\n\r") +
                                  ResourceManager::getResourceName(context.texts, QLatin1String(key), language);
                      const QVariantMap params{
                          {QStringLiteral("helpkey"),
                           ResourceManager::getResourceName(context.texts, QStringLiteral("balanceCard"), language)},
                          {QStringLiteral("helpinfo"), text}};
                      return fromTableWith(context, QStringLiteral("HelpViewController"), params);
                  },
                  {}});

    shots.append({QStringLiteral("ResponseViewController_balance"),
                  [&context]() { return resultScreen(context, 101, 10, QStringLiteral("1250000")); },
                  {}});
    shots.append(
        {QStringLiteral("ResponseViewController_iban"), [&context]() { return ibanResultScreen(context); }, {}});
    shots.append({QStringLiteral("ResponseViewController_failed"),
                  [&context]() { return resultScreen(context, 101, 55, QString()); },
                  {}});
    shots.append({QStringLiteral("ResponseViewController_statement"),
                  [&context]() {
                      // Three movements between "~" and then a single closing number. They agree
                      // with each other: 2000000 less 150000 and 35000 leaves 1815000. Keep the
                      // sum right when changing an amount, and the number of movements in line
                      // with the "3" that resultScreen asks for.
                      return resultScreen(
                          context, 104, 10,
                          QStringLiteral("1;150000;20261217~0;2000000;20261218~1;35000;20261219~1815000"));
                  },
                  {}});

    // The login, activation, PIN, confirm, wait and main-menu screens, and the send-type screens.
    const QVariantMap firstRun{{QStringLiteral("LoadAfterFirstLogin"), QStringLiteral("YES")}};
    shots.append({QStringLiteral("LoginViewController"),
                  [&context]() { return fromTable(context, QStringLiteral("LoginViewController")); },
                  {}});
    shots.append({QStringLiteral("GetMobileNumberViewController"),
                  [&context]() {
                      return fromTableWith(context, QStringLiteral("GetMobileNumberViewController"),
                                           {{QStringLiteral("ShowOnlyMobileNumber"), QStringLiteral("YES")}});
                  },
                  {}});
    shots.append({QStringLiteral("GetMobileNumberViewController_activationKey"),
                  [&context]() {
                      // The same class as in the shot before; the parameter alone makes it show
                      // the other form.
                      return fromTableWith(context, QStringLiteral("GetMobileNumberViewController"),
                                           {{QStringLiteral("ShowOnlyMobileNumber"), QStringLiteral("NO")}});
                  },
                  {}});
    for (const char* name :
         {"GetNationalCodeInSMSTypeViewController", "SwitchExitViewController", "CommandListViewController"}) {
        const QString className = QString::fromLatin1(name);
        shots.append({className, [&context, className]() { return fromTable(context, className); }, {}});
    }
    shots.append({QStringLiteral("PasswordViewController"),
                  [&context]() {
                      return fromTable(context, QStringLiteral("PasswordViewController"),
                                       [](CommandRequestInfo& r) { r.setType(8); });
                  },
                  {}});
    shots.append({QStringLiteral("ConfirmSendViewController"),
                  [&context]() {
                      return fromTable(context, QStringLiteral("ConfirmSendViewController"), [](CommandRequestInfo& r) {
                          // This request has a command and a parameter but no type and no card,
                          // unlike the confirmations that follow.
                          r.setCommand(9);
                          r.setParameters(QStringLiteral("989121234567"));
                      });
                  },
                  {}});
    shots.append({QStringLiteral("ConfirmSendViewController_balance"),
                  [&context]() {
                      return fromTable(context, QStringLiteral("ConfirmSendViewController"), [](CommandRequestInfo& r) {
                          r.setCommand(101);
                          r.setType(8);
                          r.setCardNumber(QStringLiteral("6037990011223344"));
                          r.setCardTitle(QStringLiteral("Salary card"));
                      });
                  },
                  {}});
    // A Satna transfer to an IBAN, and a card transfer whose owner the bank did not name (a row
    // without a value, not drawn).
    shots.append({QStringLiteral("ConfirmSendViewController_satna"),
                  [&context]() {
                      return fromTable(context, QStringLiteral("ConfirmSendViewController"), [](CommandRequestInfo& r) {
                          r.setCommand(102);
                          r.setType(12);
                          r.setDestinationType(QStringLiteral("3"));
                          r.setAccountNumber(QStringLiteral("0101234567"));
                          // Two values joined by "#": the IBAN and the amount of 5000000.
                          r.setParameters(QStringLiteral("IR820540102680020817909002#5000000"));
                      });
                  },
                  {}});
    shots.append({QStringLiteral("ConfirmSendViewController_cardTransfer"),
                  [&context]() {
                      return fromTable(context, QStringLiteral("ConfirmSendViewController"), [](CommandRequestInfo& r) {
                          r.setCommand(102);
                          r.setType(8);
                          r.setDestinationType(QStringLiteral("2"));
                          r.setCardNumber(QStringLiteral("6037991234567890"));
                          // Built like the Satna request, with the destination's card number in
                          // front of the "#". No name follows the amount, which is what leaves
                          // that row without a value.
                          r.setParameters(QStringLiteral("6037990000000001#5000000"));
                      });
                  },
                  {}});
    // The main menu while a call to the bank is open: the busy sign in the bar.
    shots.append({QStringLiteral("CommandListViewController_busy"),
                  [&context]() { return fromTable(context, QStringLiteral("CommandListViewController")); },
                  [](HalvoraViewController*) { NavigationController::setNetworkActivityShown(true); }});
    shots.append({QStringLiteral("KeyWaitViewController"),
                  [&context]() { return fromTable(context, QStringLiteral("KeyWaitViewController")); },
                  [](HalvoraViewController* screen) {
                      auto* wait = static_cast<KeyWaitViewController*>(screen);
                      // Counts down 15 steps at once in place of waiting for the timer, so the
                      // picture shows the wait under way and not at its start.
                      for (int tick = 0; tick < 15; ++tick)
                          wait->updateCountdown();
                  }});
    shots.append({QStringLiteral("ChooseSMSSendTypeViewController"),
                  [&context, firstRun]() {
                      return fromTableWith(context, QStringLiteral("ChooseSMSSendTypeViewController"), firstRun);
                  },
                  {}});
    shots.append({QStringLiteral("WKChooseSMSSendTypeViewController"),
                  [&context]() {
                      // The send type must be in place before the layout is loaded, because that
                      // is when it is read. Asking for the view below forces the loading to happen
                      // now; the router would otherwise do it after this function had returned,
                      // with the other value already stored.
                      setSendType(context, QStringLiteral("sms"));
                      HalvoraViewController* screen =
                          fromTable(context, QStringLiteral("WKChooseSMSSendTypeViewController"));
                      // Loading the layout reads the stored send type.
                      if (screen)
                          screen->view();
                      // The store is shared by all shots, so the value is changed to the web
                      // service again at once. The shots after this one would otherwise run with
                      // SMS.
                      setSendType(context, QStringLiteral("webService"));
                      return screen;
                  },
                  {}});

    addTransferShots(context, shots);

    int written = 0;
    // The language is the outer loop, so one full set of pictures is finished before the other
    // begins. What a screen stores during the first set is still there in the second.
    for (const char* code : {"fa_IR", "en_US"}) {
        const QString language = QString::fromLatin1(code);
        for (const Shot& shot : shots) {
            // Done before the screen is made, since several of the functions that make one read
            // the stored language.
            setLanguage(context, language, fontSize);
            // Each shot gets a window of its own, so nothing shown earlier can appear in the
            // picture.
            auto window = std::make_unique<Window>();
            window->setAnimator(&animator);
            window->makeKeyAndVisible();
            // The router is shared by all shots and has to be pointed at the new window before a
            // screen is started on it.
            run.router->attach(window.get());
            HalvoraViewController* screen = shot.make();
            if (!screen) {
                std::fprintf(stderr, "render_screens: no screen of %s could be made\n", qPrintable(shot.name));
                // A screen that cannot be made costs its own picture only. The window is destroyed
                // as this round of the loop ends.
                continue;
            }
            run.router->start(screen);
            settle();
            if (shot.afterShown) {
                // Runs on a screen that is already shown and laid out. The second settle() is
                // needed to bring what it changes into the picture.
                shot.afterShown(screen);
                settle();
            }
            // Gives names such as LoginViewController_fa_IR.png. Two shots with the same name
            // would end up in the same file.
            const QString path = out.filePath(QStringLiteral("%1_%2.png").arg(shot.name, language));
            // Grabs the whole window, bar included. A file that cannot be written ends the run at
            // once, as the next ones would go to the same folder.
            if (!window->grab().save(path)) {
                std::fprintf(stderr, "render_screens: cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s\n", qPrintable(path));
            ++written;
            // The busy sign is static and belongs to no single window. Without this, it would stay
            // on in every picture after the busy main menu.
            NavigationController::setNetworkActivityShown(false);
            // Panels still shown are marked for deletion here. The deletion itself takes place in
            // the settle() below, so none is left over for the next shot.
            for (OverlayPanel* panel : OverlayPanel::shownPanels())
                panel->deleteLater();
            // Destroys the window now and not at the closing brace, so that settle() can still
            // clear the events and deletions this causes.
            window.reset();
            settle();
        }
    }
    // Stops the services only after the loop, when each round has already destroyed its own
    // window.
    run.stop();
    // One written picture is enough for success; screens that could not be made are told by their
    // messages and not by the exit code.
    return written > 0 ? 0 : 1;
}
