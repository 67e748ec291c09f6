#pragma once

#include <QString>

#include <memory>

#include "platform/ui/ViewController.h"
#include "ui/flow/NavigateDelegate.h"

class UserBC;
struct EditionSettings;

// What every screen of the client has: its router (held for the screen's life), the settings store
// (made on first use) and the user's language, read from the settings record at each use.
class HalvoraViewController : public ViewController
{
    Q_OBJECT
public:
    explicit HalvoraViewController(QObject* parent = nullptr);
    ~HalvoraViewController() override;

    NavigateDelegate* navigateDelegate() const { return m_navigateDelegate.get(); }
    std::shared_ptr<NavigateDelegate> sharedNavigateDelegate() const { return m_navigateDelegate; }
    void setNavigateDelegate(std::shared_ptr<NavigateDelegate> delegate) { m_navigateDelegate = std::move(delegate); }

    UserBC& userBC();
    // The settings record's language ("" when the record cannot be read, which counts as Persian).
    QString language();
    bool isPersian() { return language() != QLatin1String("en_US"); }

    // The edition the screens follow: the build's, unless a test chose another.
    static const EditionSettings& edition();
    static void setEditionOverride(const EditionSettings* settings);

    // A UI text in the user's language.
    QString uiText(const QString& key);

private:
    std::shared_ptr<NavigateDelegate> m_navigateDelegate;
    std::unique_ptr<UserBC> m_userBC;
};
