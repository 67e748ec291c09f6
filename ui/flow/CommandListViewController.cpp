#include "ui/flow/CommandListViewController.h"

#include <QCoreApplication>
#include <QDebug>

#include "edition/Configuration.h"
#include "edition/HlvInfo.h"
#include "model/RecordStore.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/Navigate.h"
#include "ui/common/ScreenLook.h"
#include "ui/flow/LoginKeys.h"

namespace
{

std::function<void()>& quitHandler()
{
    // A function-local static is built on first use, so setting the handler does not depend on the
    // order in which static objects are initialised.
    static std::function<void()> handler;
    return handler;
}

} // namespace

CommandListViewController::CommandListViewController(const ApplicationContext& app, QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

void CommandListViewController::setQuitHandler(std::function<void()> handler)
{
    quitHandler() = std::move(handler);
}

QList<QPair<QString, QString>> CommandListViewController::itemsFor(std::optional<Edition> edition,
                                                                   const QString& aboutImage)
{
    // An edition that is not set compares unequal to both kinds tested here and gets the common
    // seven rows. kestrin has six, without the accounts; sorbel has eight, with the other
    // services.
    const bool kestrin = edition == Edition::kestrin;
    QList<QPair<QString, QString>> items;
    items.append({QLatin1String(LoginKeys::TITLE_CARDS_LIST), QStringLiteral("mcards.png")});
    if (!kestrin)
        items.append({QLatin1String(LoginKeys::TITLE_ACCOUNTS_LIST), QStringLiteral("maccounts.png")});
    if (edition == Edition::sorbel)
        items.append({QLatin1String(LoginKeys::TITILE_OTHER_SERVICE), QStringLiteral("mshaba.png")});
    items.append({QLatin1String(LoginKeys::TITLE_SETTING), QStringLiteral("msettings.png")});
    items.append({QLatin1String(LoginKeys::TITLE_SETTINGS_LOGS), QStringLiteral("mhistory.png")});
    items.append({QLatin1String(LoginKeys::TITLE_HELP), QStringLiteral("mhelp.png")});
    items.append({QLatin1String(LoginKeys::TITLE_ABOUT), kestrin ? QStringLiteral("mabout_kestrin1") : aboutImage});
    items.append({QLatin1String(LoginKeys::TITLE_EXIT), QStringLiteral("mexit.png")});
    return items;
}

void CommandListViewController::clearRequestInfo(CommandRequestInfo& request)
{
    request.setCardNumber(QString());
    request.setAccountNumber(QString());
    request.setParameters(QString());
    request.setInformations(QString());
    request.setPassword(QString());
    request.setTrackingCode(QString());
    // The request's type is not reset here; open sets it for the entries that pass one.
    request.setCommand(0);
}

QString CommandListViewController::titleKey() const
{
    return QLatin1String(LoginKeys::TITLE_COMMAND_LIST);
}

QList<QPair<QString, QString>> CommandListViewController::menuItems() const
{
    return itemsFor(edition().editionKind(), Configuration::getAboutImageforBank(edition()));
}

QString CommandListViewController::cellIdentifier()
{
    // The identifier differs by language, so that a cell made for one is not reused for the other.
    return isPersian() ? QStringLiteral("FarsiCell") : QStringLiteral("Cell");
}

void CommandListViewController::viewDidLoad()
{
    ServiceMenuScreen::viewDidLoad();
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
}

void CommandListViewController::viewWillAppear(bool animated)
{
    // Only the clearing needs a router; without one the title and the list are still renewed.
    if (navigateDelegate())
        clearRequestInfo(navigateDelegate()->getCommandRequestInfo());
    // Back at the main menu no request is being built: no router keeps a PIN past this point.
    Navigate::forgetPins();
    setTitle(uiText(titleKey()));
    rebuildListItem();
    ServiceMenuScreen::viewWillAppear(animated);
}

QList<ServiceMenuScreen::Action> CommandListViewController::actions()
{
    // Every key that itemsFor can add has its entry here. The cards entry passes type 8, the
    // accounts and other services pass 12, and the rest leave the type alone.
    return {
        {QLatin1String(LoginKeys::TITLE_CARDS_LIST),
         [this]() { open(QStringLiteral("CardListViewController"), true, 8); }},
        {QLatin1String(LoginKeys::TITLE_ACCOUNTS_LIST),
         [this]() { open(QStringLiteral("AccountListViewController"), true, 12); }},
        {QLatin1String(LoginKeys::TITILE_OTHER_SERVICE),
         [this]() { open(QStringLiteral("OtherServiceViewController"), true, 12); }},
        {QLatin1String(LoginKeys::TITLE_SETTING),
         [this]() { open(QStringLiteral("ConfigurationsListViewController"), false); }},
        {QLatin1String(LoginKeys::TITLE_HELP), [this]() { open(QStringLiteral("HelpListViewController"), false); }},
        {QLatin1String(LoginKeys::TITLE_SETTINGS_LOGS),
         [this]() { open(QStringLiteral("ChooseLogViewController"), false); }},
        {QLatin1String(LoginKeys::TITLE_ABOUT), [this]() { open(QStringLiteral("AboutViewController"), false); }},
        {QLatin1String(LoginKeys::TITLE_RFID_LIST),
         [this]() { open(QStringLiteral("EvoucherRFIDSerialListViewController"), false); }},
        {QLatin1String(LoginKeys::TITLE_EXIT), [this]() { askToExit(); }},
    };
}

void CommandListViewController::open(const QString& className, bool copy, int type)
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    // Set before the navigation, so that the opened screen finds the type in the request. The
    // default of -1 means no type, which is why the parameter is a signed int and is narrowed only
    // here.
    if (type >= 0)
        router->getCommandRequestInfo().setType(static_cast<quint8>(type));
    router->navigateToViewController(className, false, copy);
}

void CommandListViewController::askToExit()
{
    // The button order matters: "no" is index 0 and "yes" is index 1, the one index the handler
    // acts on.
    auto* alert =
        new AlertView(uiText(QLatin1String(LoginKeys::TITLE_EXIT)), uiText(QLatin1String(LoginKeys::MSG_EXIT)),
                      {uiText(QLatin1String(LoginKeys::TITLE_NO)), uiText(QLatin1String(LoginKeys::TITLE_YES))}, this);
    alert->show();
}

void CommandListViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    if (buttonIndex != 1)
        return;
    // Nothing pending is lost: the store is saved first, and the normal quit saves once more.
    if (!app().store.saveContext())
        qWarning().noquote() << "error is"
                             << "the store could not be saved before the exit";
    // A failed save is only logged and does not stop the exit. A handler that is set replaces the
    // application's own quit.
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::quit();
}
