#include "ui/flow/SwitchExitViewController.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "edition/HlvInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/flow/LoginKeys.h"

SwitchExitViewController::SwitchExitViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

void SwitchExitViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    // textView() and okButton() return these copies, so both give null until this method has run.
    m_textView = ui.textView;
    m_okButton = ui.okButton;
    m_okButtonLabel = ui.okButtonLabel;
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    if (m_textView) {
        m_textView->setReadOnly(true);
        // Set as plain text, so any markup characters in the translation appear literally.
        m_textView->setPlainText(uiText(QLatin1String(LoginKeys::SwitchExit)));
        ScreenLook::setClearBackground(m_textView);
        ScreenLook::alignForLanguage(m_textView, isPersian());
    }
    // The layout's caption: this screen's OK has no text of its own in the dictionaries.
    if (m_okButtonLabel && m_okButtonLabel->text().isEmpty())
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::captionOverButton(m_okButtonLabel);
    // With this screen as the context object, Qt drops the connection when the screen is
    // destroyed, and the lambda never runs on a dead object.
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
}

void SwitchExitViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

void SwitchExitViewController::okButtonTapped()
{
    // The flag travels as the text "NO", not as a bool. Without a navigate delegate the tap does
    // nothing.
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(
            QStringLiteral("GetMobileNumberViewController"), true, true,
            {{QLatin1String(NavigateParamKey::ShowOnlyMobileNumber), QStringLiteral("NO")}});
}
