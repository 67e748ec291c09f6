#pragma once

#include <QString>

#include <memory>

#include "model/ApplicationContext.h"
#include "platform/ui/ViewController.h"
#include "ui/common/NavigateDelegate.h"

class UserBC;
struct EditionSettings;

// What every screen of the client has: the application context it was made with, its router (held
// for the screen's life), the settings store (made on first use) and the user's language, read from
// the settings record at each use.
class HalvoraViewController : public ViewController
{
    Q_OBJECT
public:
    explicit HalvoraViewController(const ApplicationContext& app, QObject* parent = nullptr);
    ~HalvoraViewController() override;

    const ApplicationContext& app() const { return m_app; }

    NavigateDelegate* navigateDelegate() const { return m_navigateDelegate.get(); }
    std::shared_ptr<NavigateDelegate> sharedNavigateDelegate() const { return m_navigateDelegate; }
    void setNavigateDelegate(std::shared_ptr<NavigateDelegate> delegate) { m_navigateDelegate = std::move(delegate); }

    UserBC& userBC();
    // The settings record's language ("" when the record cannot be read, which counts as Persian).
    QString language();
    bool isPersian() { return language() != QLatin1String("en_US"); }

    // The edition the screens follow: the application context's.
    const EditionSettings& edition() const { return m_app.settings; }

    // A UI text in the user's language.
    QString uiText(const QString& key);

private:
    const ApplicationContext& m_app;
    std::shared_ptr<NavigateDelegate> m_navigateDelegate;
    std::unique_ptr<UserBC> m_userBC;
};
