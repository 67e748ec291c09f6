#include "ui/flow/LanguageSelectionViewController.h"

#include "edition/HlvInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"

LanguageSelectionViewController::LanguageSelectionViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

void LanguageSelectionViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    // No title and no font scaling: the user has not chosen a language yet.
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    connect(ui.persianButton, &QPushButton::clicked, this, [this]() { persianLanguageSelected(); });
    connect(ui.englishButton, &QPushButton::clicked, this, [this]() { englishLanguageSelected(); });
}

void LanguageSelectionViewController::persianLanguageSelected()
{
    languageSelected(QStringLiteral("fa_IR"));
}

void LanguageSelectionViewController::englishLanguageSelected()
{
    languageSelected(QStringLiteral("en_US"));
}

void LanguageSelectionViewController::languageSelected(const QString& language)
{
    // Saved before the sheet is requested, so that texts looked up through the settings record are
    // already in the new language. The choice is not undone when the rules are declined; picking
    // again simply sets it anew.
    UserSettings::setLanguage(userBC(), language);
    if (navigateDelegate())
        navigateDelegate()->showLanguageBasedActionSheet(QLatin1String(FlowKeys::acceptrules),
                                                         QLatin1String(FlowKeys::TITLE_OK),
                                                         QLatin1String(FlowKeys::BTN_CANCEL), this, view());
}

void LanguageSelectionViewController::actionSheetClickedButtonAtIndex(ActionSheet* sheet, int buttonIndex)
{
    Q_UNUSED(sheet);
    // Any other answer closes the sheet and leaves the user here to choose again.
    if (buttonIndex == 0 && navigateDelegate())
        navigateDelegate()->navigateToViewController(QStringLiteral("FirstLoginViewController"), false, true);
}
