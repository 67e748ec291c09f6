/*
 * Carries out a screen's moves, messages and sends. A forward move builds the next screen in
 * prepareViewController(), gives it a router of its own and passes it to the run's shared
 * AppRouter, which has the stack; each router keeps its own request, parameters and user record.
 * The language is read again for each move or message, so a changed setting counts from the next
 * one. A send is split in two: the device check and the screen move happen within the call, the
 * sending itself in a step queued on the main loop. A static list of living routers lets
 * forgetPins() reach their requests.
 */
#include "ui/common/Navigate.h"

#include <QCoreApplication>
#include <QDebug>

#include <vector>

#include "edition/ResourceManager.h"
#include "model/UserBC.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Animator.h"
#include "platform/ui/FontHelper.h"
#include "platform/ui/MainLoop.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "ui/common/AppRouter.h"
#include "ui/common/CommandSender.h"
#include "ui/common/DeviceIdCheck.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/HalvoraViewController.h"
#include "ui/common/RequestCopy.h"
#include "ui/common/ReturnScreenByCommand.h"
#include "ui/common/ScreenTable.h"
#include "ui/common/UserSettings.h"

namespace
{

bool isEnglish(const QString& language)
{
    return ResourceManager::isEnglish(language);
}

// Every router alive, so that the PINs their requests hold can be forgotten at once. Routers live on
// the main thread only.
std::vector<Navigate*>& liveRouters()
{
    static std::vector<Navigate*> routers;
    return routers;
}

} // namespace

// Keeps only a reference to the context, which must therefore outlive the router.
Navigate::Navigate(const ApplicationContext& app) : m_app(app)
{
    liveRouters().push_back(this);
}

Navigate::~Navigate()
{
    // Without this, forgetPins() would follow a pointer to a destroyed router.
    std::erase(liveRouters(), this);
}

void Navigate::forgetPins()
{
    for (Navigate* router : liveRouters()) {
        // A queued step reads the router's request only when it runs, so clearing the PIN earlier
        // would send the command without it. The record is tested directly because
        // getCommandRequestInfo() would create one.
        if (router->m_queuedSends == 0 && router->m_commandRequestInfo)
            router->m_commandRequestInfo->setPassword(QString());
    }
}

UserBC& Navigate::userBC()
{
    // Built on first use and kept for the router's life; the language, the font size and the
    // user's send type are read through it.
    if (!m_userBC)
        m_userBC = UserSettings::makeUserBC(m_app);
    return *m_userBC;
}

QString Navigate::language()
{
    return UserSettings::language(userBC());
}

double Navigate::fontScale()
{
    return UserSettings::fontScale(UserSettings::fontSize(userBC()));
}

CommandRequestInfo& Navigate::getCommandRequestInfo()
{
    if (!m_commandRequestInfo)
        m_commandRequestInfo.emplace();
    return *m_commandRequestInfo;
}

Transition Navigate::forwardTransition()
{
    return AppRouter::forwardTransition();
}

Transition Navigate::backwardTransition()
{
    return AppRouter::backwardTransition();
}

AppRouter* Navigate::router(const QString& forWhat) const
{
    if (!m_app.router)
        qWarning() << "no router for" << forWhat;
    return m_app.router;
}

HalvoraViewController* Navigate::prepareViewController(const QString& className, bool copyCommandRequestInfo,
                                                       const QVariantMap* params)
{
    // Shared ownership from the start: sendCommandAndSwitch() needs weak_from_this() to find an
    // owner.
    auto router = std::make_shared<Navigate>(m_app);
    // The parameter hides the function of the same name, hence the leading "::". Without the flag
    // the new router holds no request and makes a fresh one when first asked.
    if (copyCommandRequestInfo)
        ::copyCommandRequestInfo(getCommandRequestInfo(), router->getCommandRequestInfo());
    if (params)
        router->setParams(*params);
    HalvoraViewController* screen = ScreenTable::create(className, m_app);
    if (!screen)
        return nullptr;
    screen->setNavigateDelegate(std::move(router));
    return screen;
}

QString Navigate::rightBackButtonTitle(const QString& previousTitle, bool withParams, const QString& backText)
{
    // With "  " below and no parameters the button reads backText; with parameters the same "  "
    // is returned untrimmed.
    if (!withParams && previousTitle.trimmed().isEmpty())
        return backText;
    return previousTitle;
}

// After the push there are three outcomes: English leaves the back button to the stack,
// hideBackButton leaves the screen without one, and otherwise a right-hand button replaces the
// usual one.
void Navigate::navigateForward(const QString& className, bool hideBackButton, bool copy, const QVariantMap* params)
{
    HalvoraViewController* screen = prepareViewController(className, copy, params);
    if (!screen)
        return;
    if (hideBackButton)
        screen->navigationItem()->setHidesBackButton(true);
    AppRouter* moves = router(className);
    const QString lang = language();
    const bool english = isEnglish(lang);
    if (!moves || !moves->push(screen, english)) {
        qWarning() << "no navigation stack for" << className;
        // A screen that was not pushed has no other owner, so it is deleted here.
        delete screen;
        return;
    }
    if (english || hideBackButton)
        return;
    const QList<ViewController*> stack = moves->stack()->viewControllers();
    // The push has already put the new screen last, so the one below is second from the end: index
    // 1 of three. A lone screen gives an empty title.
    const QString below = stack.size() >= 2 ? stack.at(stack.size() - 2)->title() : QString();
    const QString title =
        rightBackButtonTitle(below, params != nullptr,
                             ResourceManager::getResourceName(m_app.texts, QLatin1String(FlowKeys::buttonback), lang));
    // The new screen's router pops it: it lives exactly as long as the button's screen.
    std::weak_ptr<NavigateDelegate> router = screen->sharedNavigateDelegate();
    screen->navigationItem()->setRightBarButton(title, [router]() {
        // The lock keeps the router alive through the pop, even if that destroys the screen
        // holding it.
        if (auto alive = router.lock())
            alive->popCurrentViewController();
    });
    screen->navigationItem()->setHidesBackButton(true);
}

void Navigate::navigateToViewController(const QString& className, bool hideBackButton, bool copyCommandRequestInfo)
{
    navigateForward(className, hideBackButton, copyCommandRequestInfo, nullptr);
}

void Navigate::navigateToViewController(const QString& className, bool hideBackButton, bool copyCommandRequestInfo,
                                        const QVariantMap& params)
{
    // The pointer is non-null even for an empty map, so the new screen's getParams() is non-null
    // too. It is not kept: setParams() copies the map.
    navigateForward(className, hideBackButton, copyCommandRequestInfo, &params);
}

void Navigate::moveToViewController(const QString& className, bool copyCommandRequestInfo)
{
    HalvoraViewController* screen = prepareViewController(className, copyCommandRequestInfo, nullptr);
    if (!screen)
        return;
    AppRouter* moves = router(className);
    // Unlike a push this adds no right-hand button, as the new stack has no screen below to return
    // to.
    if (!moves || !moves->replaceStack(screen, isEnglish(language()))) {
        qWarning() << "no window for" << className;
        delete screen;
    }
}

void Navigate::navigateBackToViewController(const QString& className, bool animated)
{
    if (AppRouter* moves = router(className))
        moves->popTo(className, animated, isEnglish(language()));
}

void Navigate::popCurrentViewController()
{
    if (AppRouter* moves = router(QStringLiteral("a pop")))
        moves->pop(isEnglish(language()));
}

void Navigate::sendCommandAndSwitch(ViewController* caller)
{
    Q_UNUSED(caller);
    const CommandRequestInfo& request = getCommandRequestInfo();
    const quint8 command = request.command();
    // Settled before anything is queued or moved, from the request as it is now; later changes to
    // the request do not alter the target.
    const ReturnScreenByCommand target = ReturnScreenByCommand::forRequest(request);
    const UserInfoPtr user = userBC().getUserInfo();
    const QString sendType = user ? user->sendType() : QString();
    // A refusal leaves the user on the same screen: nothing is queued, no move is made and the
    // request keeps its fields.
    if (!DeviceIdCheck::passes(m_app, sendType, command)) {
        showLanguageBasedAlert(QStringLiteral("ERROR_TITLE"), QStringLiteral("MSG_EXCEPTION_ACCESS_GPRS"),
                               QStringLiteral("TITLE_OK"), this);
        return;
    }
    // The step holds the router; a router that nobody shares (a test's own) hands over a copy.
    std::shared_ptr<Navigate> self = weak_from_this().lock();
    // Filled only when no shared owner exists. It is a snapshot, so later changes to the request
    // do not reach it, whereas the shared path sends the request as it stands when the step runs.
    std::optional<CommandRequestInfo> copy;
    if (!self)
        copy = request;
    else
        ++m_queuedSends;
    AppRouter* moves = m_app.router;
    // The step captures neither `this` nor the caller, since the move below may destroy both. The
    // AppRouter pointer is taken beforehand because without a shared owner m_app cannot be reached
    // later.
    MainLoop::runLater(QCoreApplication::instance(), [self, copy, moves]() {
        const CommandRequestInfo& sent = self ? self->getCommandRequestInfo() : *copy;
        if (CommandSender* sender = moves ? moves->commandSender() : nullptr)
            sender->sendCommand(sent);
        else
            qWarning() << "no message handler; command" << sent.command() << "not sent";
        // Two sends queued on one router count 2: the first step leaves 1 and keeps the PIN for
        // the second, which reaches 0 and clears it. This also happens when no sender was found.
        if (self && --self->m_queuedSends == 0)
            self->getCommandRequestInfo().setPassword(QString());
    });
    // The next screen gets no copy of the request, so the PIN does not travel on with it.
    if (target.forward)
        navigateToViewController(target.className, true, false);
    else
        navigateBackToViewController(target.className, target.animated);
}

void Navigate::showLanguageBasedAlert(const QString& titleKey, const QString& messageKey, const QString& buttonTextKey,
                                      AlertViewDelegate* delegate)
{
    // Only the message is looked up here; the title and button keys pass on as keys, because
    // showLanguageBasedMessage() looks those up itself and shows its message as given.
    showLanguageBasedMessage(titleKey, ResourceManager::getUIResourceName(m_app.texts, messageKey, language()),
                             buttonTextKey, delegate);
}

void Navigate::showLanguageBasedMessage(const QString& titleKey, const QString& message, const QString& buttonTextKey,
                                        AlertViewDelegate* delegate)
{
    const QString lang = language();
    auto* alert = new AlertView(ResourceManager::getUIResourceName(m_app.texts, titleKey, lang), message,
                                {ResourceManager::getUIResourceName(m_app.texts, buttonTextKey, lang)}, delegate);
    alert->show();
}

void Navigate::showLanguageBasedActionSheet(const QString& titleKey, const QString& buttonTextKey,
                                            const QString& cancelButtonTextKey, ActionSheetDelegate* delegate,
                                            QWidget* showInView)
{
    const QString lang = language();
    // The order of the two texts fixes the indexes the delegate tells them apart by.
    auto* sheet = new ActionSheet(ResourceManager::getUIResourceName(m_app.texts, titleKey, lang),
                                  {ResourceManager::getUIResourceName(m_app.texts, buttonTextKey, lang),
                                   ResourceManager::getUIResourceName(m_app.texts, cancelButtonTextKey, lang)},
                                  delegate);
    sheet->show(showInView);
}

void Navigate::updateFontsOnView(QWidget* view)
{
    FontHelper::scaleFonts(view, fontScale());
    // The drop-down choices follow the reading side of the user's language as the screen's texts do.
    if (view) {
        const bool persian = !isEnglish(language());
        // findChildren() searches the whole tree below the view, so nested drop-downs are turned
        // as well.
        for (DwComboBox* choice : view->findChildren<DwComboBox*>())
            choice->setRightToLeft(persian);
    }
}

double Navigate::heightForRowOfTables()
{
    return UserSettings::fontSize(userBC()) == FontSize::large ? RowHeight::largeFontRow : RowHeight::listRow;
}

QFont Navigate::retrieveFontForTableViewCell(int cellType, bool isTextLabel, bool isTransactionDetailInfo)
{
    Q_UNUSED(cellType);
    const double scale = fontScale();
    // For detail rows isTextLabel has no effect, so label and value share one font. At scale 1.0
    // the sizes are 13 there and 17 elsewhere.
    if (isTransactionDetailInfo)
        return FontHelper::systemFont(13 * scale);
    return FontHelper::font(QStringLiteral("Helvetica"), 17 * scale, isTextLabel);
}
