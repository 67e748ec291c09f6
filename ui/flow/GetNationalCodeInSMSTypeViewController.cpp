#include "ui/flow/GetNationalCodeInSMSTypeViewController.h"

#include <QLabel>
#include <QPushButton>

#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/flow/LoginKeys.h"

GetNationalCodeInSMSTypeViewController::GetNationalCodeInSMSTypeViewController(const ApplicationContext& app,
                                                                               QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString GetNationalCodeInSMSTypeViewController::keyExchangeParameters(const QString& nationalCode)
{
    // Both separators stay although the outer fields are empty: "0012345678" becomes
    // "#0012345678#".
    return QStringList{QString(), nationalCode, QString()}.join(QLatin1Char('#'));
}

void GetNationalCodeInSMSTypeViewController::viewDidLoad()
{
    // The pointers are taken before the base class's viewDidLoad(), because setUp() skips null
    // widgets and would leave them without text if it ran first.
    m_nationalCodeLabel = ui.nationalCodeLabel;
    m_nationalCodeTextField = ui.nationalCodeTextField;
    m_okButton = ui.okButton;
    m_okButtonLabel = ui.okButtonLabel;
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(m_nationalCodeTextField, NationalCodeLength);
    if (m_nationalCodeTextField) {
        m_nationalCodeTextField->setReturnHandler([this](TextField* field) {
            field->clearFocus();
            if (m_okButton)
                m_okButton->setFocus();
        });
    }
}

void GetNationalCodeInSMSTypeViewController::setUp()
{
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    if (m_nationalCodeLabel)
        m_nationalCodeLabel->setText(uiText(QLatin1String(LoginKeys::NATIONAL_CODE)));
    ScreenLook::alignForLanguage(m_nationalCodeLabel, isPersian());
    if (m_nationalCodeTextField)
        m_nationalCodeTextField->setFocus();
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_nationalCodeTextField);
}

void GetNationalCodeInSMSTypeViewController::okButtonTapped()
{
    const QString code = m_nationalCodeTextField ? m_nationalCodeTextField->text() : QString();
    // Only the exact length passes: nine characters show the error and return before the request
    // is touched.
    if (code.size() != NationalCodeLength) {
        showInputError(QLatin1String(LoginKeys::MSG_NATIONALCODE_SHORT_LENGTH), QLatin1String(FlowKeys::TITLE_OK),
                       m_nationalCodeTextField);
        return;
    }
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    // Held by reference, so the setters change the router's own request; it must be complete
    // before the confirm screen opens.
    CommandRequestInfo& request = router->getCommandRequestInfo();
    request.setType(4);
    request.setCommand(100);
    request.setParameters(keyExchangeParameters(code));
    router->navigateToViewController(QStringLiteral("ConfirmSendViewController"), false, true);
}
