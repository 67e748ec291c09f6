#include "ui/settings/ChangeFontSizeViewController.h"

#include <QDebug>

#include "model/RecordStore.h"
#include "model/UserBC.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"
#include "ui/settings/SettingsKeys.h"

ChangeFontSizeViewController::ChangeFontSizeViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
    m_userFontSize = UserSettings::fontSize(userBC());
}

QString ChangeFontSizeViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_CHANGE_FONT_SIZE);
}

int ChangeFontSizeViewController::getActiveIndex() const
{
    if (m_userFontSize == 2)
        return 1;
    if (m_userFontSize == 3)
        return 2;
    return 0;
}

void ChangeFontSizeViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    const QStringList fontSizes{uiText(QLatin1String(SettingsKeys::TITLE_SMALL)),
                                uiText(QLatin1String(SettingsKeys::TITLE_MEDIUM)),
                                uiText(QLatin1String(SettingsKeys::TITLE_LARG))};
    m_choice.create(view(), 10, 50, 300, ComboBoxChoice::scaleForFontSize(m_userFontSize), fontSizes, this);
    m_choice.preselect(getActiveIndex());
}

void ChangeFontSizeViewController::setUp()
{
    ui.fontSizeLabel->setText(uiText(QLatin1String(SettingsKeys::TITLE_FONT_SIZES)));
    ScreenLook::alignForLanguage(ui.fontSizeLabel, isPersian());
}

void ChangeFontSizeViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    Q_UNUSED(comboBox);
    if (m_choice.swallowLoadTimeChange() || !navigateDelegate())
        return;
    if (selectedIndex < 0 || selectedIndex > 2)
        return;
    const int chosen = selectedIndex + 1;
    if (chosen != m_userFontSize) {
        const UserInfoPtr user = userBC().getUserInfo();
        const int before = user ? user->fontSize() : m_userFontSize;
        if (user)
            user->setFontSize(chosen);
        if (!user || !app().store.saveContext()) {
            if (user)
                user->setFontSize(before);
            qWarning().noquote() << "error is"
                                 << "the font size could not be saved"
                                 << "didChangeComboBoxValue";
            m_choice.preselect(getActiveIndex());
            showInputError(QLatin1String(SettingsKeys::MSG_CHANGE_SAVE_FAILED), QLatin1String(FlowKeys::TITLE_OK));
            return;
        }
        m_userFontSize = chosen;
    }
    navigateDelegate()->showLanguageBasedAlert(QLatin1String(SettingsKeys::TITLE_CHANGE_FONT_SIZE),
                                               QLatin1String(SettingsKeys::MSG_CHANGE_SUCCESSFULLY),
                                               QLatin1String(FlowKeys::TITLE_OK), this);
}

void ChangeFontSizeViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    Q_UNUSED(buttonIndex);
    if (navigateDelegate())
        navigateDelegate()->popCurrentViewController();
}
