#include "ui/settings/ChangeLanguageViewController.h"

#include "edition/HlvInfo.h"
#include "model/UserBC.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"
#include "ui/settings/SettingsKeys.h"

ChangeLanguageViewController::ChangeLanguageViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

void ChangeLanguageViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    setTitle(uiText(QLatin1String(SettingsKeys::TITLE_SELECT_LANGUAGE)));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    connect(ui.persianButton, &QPushButton::clicked, this, [this]() { persianLanguageSelected(); });
    connect(ui.englishButton, &QPushButton::clicked, this, [this]() { englishLanguageSelected(); });
}

void ChangeLanguageViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    // Runs at each appearance and not once at load, so the fonts are also brought up to date when
    // the user comes back to this screen.
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

void ChangeLanguageViewController::persianLanguageSelected()
{
    languageSelected(QStringLiteral("fa_IR"));
}

void ChangeLanguageViewController::englishLanguageSelected()
{
    languageSelected(QStringLiteral("en_US"));
}

void ChangeLanguageViewController::languageSelected(const QString& language)
{
    if (!navigateDelegate())
        return;
    const UserInfoPtr user = userBC().getUserInfo();
    // Taken before setLanguage() is called, since afterwards the record may already carry the new
    // language. It is a null string when there is no user record, and then nothing is restored.
    const QString before = user ? user->language() : QString();
    if (!UserSettings::setLanguage(userBC(), language)) {
        // Nothing changed on disk, nor on screen: the user stays here and may choose again.
        if (user)
            user->setLanguage(before);
        // The null delegate keeps alertViewClickedButtonAtIndex() from being called, which would
        // leave the screen after a failed save.
        navigateDelegate()->showLanguageBasedAlert(QLatin1String(FlowKeys::ERROR_TITLE),
                                                   QLatin1String(SettingsKeys::MSG_CHANGE_SAVE_FAILED),
                                                   QLatin1String(FlowKeys::TITLE_OK), nullptr);
        return;
    }
    navigateDelegate()->showLanguageBasedAlert(QLatin1String(SettingsKeys::CHANGE_LANGUAGE),
                                               QLatin1String(SettingsKeys::CHANGED_LANGUAGE),
                                               QLatin1String(FlowKeys::TITLE_OK), this);
}

void ChangeLanguageViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    Q_UNUSED(buttonIndex);
    // Goes back to a named screen and not one step, whichever button of the alert was clicked.
    if (navigateDelegate())
        navigateDelegate()->navigateBackToViewController(QStringLiteral("CommandListViewController"), true);
}
