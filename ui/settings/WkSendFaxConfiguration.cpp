/*
 * Joins a fax number, a report type and a transaction count into the parameters of the shared
 * request, then opens the PIN step. Loading takes the fax number out of those parameters, so it
 * must be there before the view loads. The combo box reports its selection to
 * didChangeComboBoxValue, which keeps the type as text until okButtonTapped puts the three parts
 * together.
 */
#include "ui/settings/WkSendFaxConfiguration.h"

#include <QLabel>
#include <QPushButton>

#include "edition/ResourceManager.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/common/UserSettings.h"
#include "ui/settings/RequestText.h"
#include "ui/settings/SettingsKeys.h"

WkSendFaxConfiguration::WkSendFaxConfiguration(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString WkSendFaxConfiguration::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_SEND_TO_FAX);
}

void WkSendFaxConfiguration::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    // Copied at load, because okButtonTapped later overwrites the parameters it comes from.
    // Without a delegate the number stays empty.
    if (navigateDelegate())
        m_faxNumber = navigateDelegate()->getCommandRequestInfo().parameters();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    RequestText::limit(ui.countTransTextField, MaxCountLength);
    connect(ui.countTransTextField, &TextField::editingDidBegin, this,
            [this]() { ui.countTransTextField->setKeyboardType(TextField::KeyboardType::NumbersAndPunctuation); });

    const QStringList types =
        ResourceManager::getUIArrayResourceName(app().texts, QLatin1String(SettingsKeys::sendfax_list_wk), language());
    m_choice.create(view(), 20, 43, 280, ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC())), types,
                    this, 1);
    // The first type is the one taken unless the user picks another.
    m_choice.comboBox()->setSelectedIndex(0);
}

void WkSendFaxConfiguration::setUp()
{
    const bool rtl = isPersian();
    ui.selectionTypeTranslabel->setText(uiText(QLatin1String(SettingsKeys::TXT_SELECT_TYPE_TRANSACTION)));
    ScreenLook::alignForLanguage(ui.selectionTypeTranslabel, rtl);
    ui.countTranslabel->setText(uiText(QLatin1String(SettingsKeys::TXT_COUNT_TRANSACTION)));
    ScreenLook::alignForLanguage(ui.countTranslabel, rtl);
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.countTransTextField);
}

void WkSendFaxConfiguration::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    // A box without a "tag" property reads as 0 here, so it is turned away just like a null box.
    if (!comboBox || comboBox->property("tag").toInt() != 1)
        return;
    // Any other index, a negative one for instance, leaves the type as it was. Before the first
    // report the type is an empty string.
    if (selectedIndex == 0)
        m_typeTrans = QStringLiteral("0");
    else if (selectedIndex == 1)
        m_typeTrans = QStringLiteral("1");
}

void WkSendFaxConfiguration::okButtonTapped()
{
    if (!navigateDelegate())
        return;
    const QString count = ui.countTransTextField->text();
    // Stops before anything is written, so the request keeps its earlier parameters and the user
    // stays on the field.
    if (count.isEmpty()) {
        showInputError(QLatin1String(SettingsKeys::EMPTY_COUNT), QLatin1String(FlowKeys::TITLE_OK),
                       ui.countTransTextField);
        return;
    }
    // With fax number 123, the second type and a count of 10, the parameters become "123#1#10".
    navigateDelegate()->getCommandRequestInfo().setParameters(m_faxNumber + QLatin1Char('#') + m_typeTrans +
                                                              QLatin1Char('#') + count);
    navigateDelegate()->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
}
