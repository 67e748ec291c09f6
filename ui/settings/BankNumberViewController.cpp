#include "ui/settings/BankNumberViewController.h"

#include "model/SmsCenterActivation.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"
#include "ui/settings/SettingsKeys.h"

BankNumberViewController::BankNumberViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString BankNumberViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_BANKS_NUMBERS);
}

void BankNumberViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });

    m_phoneNumbers = SmsCenterActivation::numberList(app(), SmsCenterActivation::EmptyStoreNumbers::ProductionThenTest);
    const double scale = ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC()));
    m_choice.create(view(), 10, 50, 300, scale, m_phoneNumbers, this);
    m_choice.preselect(SmsCenterActivation::activeIndex(app()));
}

void BankNumberViewController::setUp()
{
    ui.phoneNumberLabel->setText(uiText(QLatin1String(SettingsKeys::phone_numbers)));
    ScreenLook::alignForLanguage(ui.phoneNumberLabel, isPersian());
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
}

void BankNumberViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    Q_UNUSED(comboBox);
    if (m_choice.swallowLoadTimeChange())
        return;
    if (selectedIndex < 0 || selectedIndex >= m_phoneNumbers.size() || !navigateDelegate())
        return;
    const QString number = m_phoneNumbers.at(selectedIndex);
    if (!SmsCenterActivation::activate(app(), number)) {
        // The list goes back to what the store holds, and no change is claimed.
        m_choice.preselect(SmsCenterActivation::activeIndex(app()));
        showInputError(QLatin1String(SettingsKeys::MSG_CHANGE_SAVE_FAILED), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    navigateDelegate()->showLanguageBasedMessage(QLatin1String(SettingsKeys::TITLE_BANKS_NUMBERS),
                                                 uiText(QLatin1String(SettingsKeys::TITLE_CHANGE_BANK_NUMBER)) +
                                                     QLatin1Char('\n') + number,
                                                 QLatin1String(FlowKeys::TITLE_OK), nullptr);
}

void BankNumberViewController::okButtonTapped()
{
    if (navigateDelegate())
        navigateDelegate()->popCurrentViewController();
}
