#pragma once

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

#include "edition/EditionSettings.h"
#include "edition/ResourceManager.h"
#include "model/KeyBC.h"
#include "model/UserBC.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/OverlayPanel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/HalvoraViewController.h"
#include "util/Helper.h"

// The real router, noting every move it is asked for besides the forward ones. A send is noted and
// not made: these tests stop at the hand-over.
class FlowRouter : public RecordingNavigate
{
public:
    using RecordingNavigate::RecordingNavigate;
    void sendCommandAndSwitch(ViewController* caller) override
    {
        Q_UNUSED(caller);
        sent.push_back(getCommandRequestInfo());
    }
    void moveToViewController(const QString& className, bool copy) override
    {
        newStacks.push_back(className);
        Navigate::moveToViewController(className, copy);
    }
    void navigateBackToViewController(const QString& className, bool animated) override
    {
        backMoves.push_back({className, animated});
        Navigate::navigateBackToViewController(className, animated);
    }
    void popCurrentViewController() override
    {
        ++pops;
        Navigate::popCurrentViewController();
    }
    std::vector<CommandRequestInfo> sent;
    std::vector<QString> newStacks;
    std::vector<std::pair<QString, bool>> backMoves;
    int pops = 0;
};

// The screens of the activation flow on a real store, each pushed over a root screen with a
// recording router, in English unless a test says otherwise.
class FlowScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        m_ctx = &app();
        setSettings("en_US");
    }

    // A first run for the next row of a table, in English, with the build's context again.
    void freshStore()
    {
        m_router.reset();
        m_root = nullptr;
        ScreenTest::freshStore();
        m_ctx = &app();
        setSettings("en_US");
    }

    // The context the screens of the test are made with: the build's, or another edition's.
    const ApplicationContext& ctx() const { return *m_ctx; }

    // The build's settings with another edition (and build type, when given); `adjust` may change more.
    void useEdition(const QString& edition, const QString& buildType = QString(),
                    std::function<void(EditionSettings&)> adjust = {})
    {
        EditionSettings settings = app().settings;
        settings.edition = edition;
        if (!buildType.isEmpty())
            settings.buildType = buildType;
        if (adjust)
            adjust(settings);
        m_ctx = &appWith(settings);
    }

    // The screen pushed over a fresh root (or as the root), with its own recording router that
    // `prepare` may give a request and parameters first.
    template <class T> T* show(std::function<void(FlowRouter&)> prepare = {}, bool asRoot = false)
    {
        auto* screen = new T(ctx());
        m_router = std::make_shared<FlowRouter>(ctx());
        if (prepare)
            prepare(*m_router);
        screen->setNavigateDelegate(m_router);
        if (asRoot) {
            installStack(screen);
        } else {
            m_root = new HalvoraViewController(ctx());
            m_root->setNavigateDelegate(std::make_shared<Navigate>(ctx()));
            installStack(m_root);
            stack()->push(screen, false);
        }
        settle();
        return screen;
    }
    ViewController* top() const { return stack() ? stack()->topViewController() : nullptr; }
    // The request of the screen on top of the stack.
    CommandRequestInfo& topRequest() const
    {
        return static_cast<HalvoraViewController*>(top())->navigateDelegate()->getCommandRequestInfo();
    }

    // The English text of a UI key.
    QString text(const char* key) const { return textIn(key, "en_US"); }
    QString textIn(const char* key, const QString& language) const
    {
        return ResourceManager::getUIResourceName(app().texts, QLatin1String(key), language);
    }

    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
    }
    // The open alert's message ("" when none is open); it is then answered with the button.
    static QString answerAlert(int button = 0)
    {
        OverlayPanel* panel = lastPanel();
        if (!panel)
            return QString();
        const QString message = panel->message();
        panel->clickButton(button);
        settle();
        return message;
    }

    // The application password stored as set-up stores it.
    void storePassword(const QString& password)
    {
        UserBC users(app());
        UserInfoPtr user = users.getUserInfo();
        ASSERT_TRUE(user);
        user->setPass(Helper::byteToHex(Helper::md5ByteWithStringInput(password)));
        ASSERT_TRUE(users.saveCurrentContext());
    }
    void storeSendType(const QString& sendType)
    {
        UserBC users(app());
        UserInfoPtr user = users.getUserInfo();
        ASSERT_TRUE(user);
        user->setSendType(sendType);
        ASSERT_TRUE(users.saveCurrentContext());
    }

    const ApplicationContext* m_ctx = nullptr;
    HalvoraViewController* m_root = nullptr;
    std::shared_ptr<FlowRouter> m_router;
};
