#include "ui/settings/WkSendFaxConfiguration.h"

#include <QLabel>
#include <QPushButton>

#include "edition/ResourceManager.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/flow/FlowKeys.h"
#include "ui/flow/ScreenLook.h"
#include "ui/flow/UITextFieldGrouped.h"
#include "ui/flow/UserSettings.h"
#include "ui/settings/RequestText.h"
#include "ui/settings/SettingsKeys.h"

WkSendFaxConfiguration::WkSendFaxConfiguration(QObject* parent) : ServiceFormScreen(parent) {}

QString WkSendFaxConfiguration::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_SEND_TO_FAX);
}

void WkSendFaxConfiguration::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    if (navigateDelegate())
        m_faxNumber = navigateDelegate()->getCommandRequestInfo().parameters();
    m_selectionTypeTranslabel = findView<QLabel>(QStringLiteral("selectionTypeTranslabel"));
    m_countTranslabel = findView<QLabel>(QStringLiteral("countTranslabel"));
    m_okButtonLabel = findView<QLabel>(QStringLiteral("okButtonLabel"));
    m_countTransTextField = findView<TextField>(QStringLiteral("countTransTextField"));
    m_okButton = findView<QPushButton>(QStringLiteral("okButton"));
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    RequestText::limit(m_countTransTextField, MaxCountLength);
    if (m_countTransTextField) {
        connect(m_countTransTextField, &TextField::editingDidBegin, this, [this]() {
            m_countTransTextField->setKeyboardType(TextField::KeyboardType::NumbersAndPunctuation);
        });
    }

    const QStringList types =
        ResourceManager::getUIArrayResourceName(QLatin1String(SettingsKeys::sendfax_list_wk), language());
    m_choice.create(view(), 20, 43, 280, ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC())), types,
                    this, 1);
    // The first type is the one taken unless the user picks another.
    m_choice.comboBox()->setSelectedIndex(0);
}

void WkSendFaxConfiguration::setUp()
{
    const bool rtl = isPersian();
    if (m_selectionTypeTranslabel) {
        m_selectionTypeTranslabel->setText(uiText(QLatin1String(SettingsKeys::TXT_SELECT_TYPE_TRANSACTION)));
        ScreenLook::alignForLanguage(m_selectionTypeTranslabel, rtl);
    }
    if (m_countTranslabel) {
        m_countTranslabel->setText(uiText(QLatin1String(SettingsKeys::TXT_COUNT_TRANSACTION)));
        ScreenLook::alignForLanguage(m_countTranslabel, rtl);
    }
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_countTransTextField);
}

void WkSendFaxConfiguration::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    if (!comboBox || comboBox->property("tag").toInt() != 1)
        return;
    if (selectedIndex == 0)
        m_typeTrans = QStringLiteral("0");
    else if (selectedIndex == 1)
        m_typeTrans = QStringLiteral("1");
}

void WkSendFaxConfiguration::okButtonTapped()
{
    if (!navigateDelegate() || !m_countTransTextField)
        return;
    const QString count = m_countTransTextField->text();
    if (count.isEmpty()) {
        showInputError(QLatin1String(SettingsKeys::EMPTY_COUNT), QLatin1String(FlowKeys::TITLE_OK),
                       m_countTransTextField);
        return;
    }
    navigateDelegate()->getCommandRequestInfo().setParameters(m_faxNumber + QLatin1Char('#') + m_typeTrans +
                                                              QLatin1Char('#') + count);
    navigateDelegate()->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
}
