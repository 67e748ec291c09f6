#pragma once

#include <functional>

#include "protocol/CommandRequestInfo.h"
#include "tests/ui/SettingsScreenTest.h"

// The banking service screens on a real store, pushed over a root screen with a recording router,
// in English unless a test says otherwise. The request the screen is opened with is the router's.
class ServiceScreenTest : public SettingsScreenTest
{
protected:
    // The screen over a fresh root, its router carrying the request (and parameters, when given); the
    // screen is prepared (for example given a source) before it loads.
    template <class T>
    T* open(std::function<void(CommandRequestInfo&)> request, const QVariantMap* params = nullptr,
            std::function<void(T*)> prepare = {})
    {
        m_root = new HalvoraViewController(app());
        m_root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(m_root);
        // The screens of an earlier stack go first, so none of them takes the focus on its way out.
        settle();
        auto* screen = new T(app());
        m_router = std::make_shared<RecordingNavigate>(app());
        if (request)
            request(m_router->getCommandRequestInfo());
        if (params)
            m_router->setParams(*params);
        screen->setNavigateDelegate(m_router);
        if (prepare)
            prepare(screen);
        stack()->push(screen, false);
        // Focus moves only within the active window.
        QApplication::setActiveWindow(m_window.get());
        settle();
        return screen;
    }

    // The request the screen on top was handed (its router's copy).
    CommandRequestInfo topRequest() const
    {
        auto* screen = qobject_cast<HalvoraViewController*>(top());
        return screen && screen->navigateDelegate() ? screen->navigateDelegate()->getCommandRequestInfo()
                                                    : CommandRequestInfo();
    }
};
