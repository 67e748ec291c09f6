#include "ui/flow/AgreementViewController.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "edition/HlvInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/flow/FlowKeys.h"
#include "ui/flow/ScreenLook.h"

AgreementViewController::AgreementViewController(QObject* parent) : HalvoraViewController(parent) {}

void AgreementViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    m_textView = findView<QTextEdit>(QStringLiteral("textView"));
    m_okButton = findView<QPushButton>(QStringLiteral("okButton"));
    m_okButtonLabel = findView<QLabel>(QStringLiteral("okButtonLabel"));
    const bool cardMode = navigateDelegate() && navigateDelegate()->getCommandRequestInfo().isCardMode();
    if (m_textView) {
        m_textView->setReadOnly(true);
        m_textView->setAcceptRichText(false);
        m_textView->setPlainText(
            uiText(QLatin1String(cardMode ? FlowKeys::TITLE_AGREEMENT : FlowKeys::TITLE_AGREEMENTACOUNT)));
        ScreenLook::setClearBackground(m_textView);
        ScreenLook::alignForLanguage(m_textView, isPersian());
    }
    setTitle(uiText(QLatin1String(FlowKeys::AGREEMENT)));
    if (m_okButtonLabel) {
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CARD_OK)));
        ScreenLook::captionOverButton(m_okButtonLabel);
    }
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
}

void AgreementViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    ScreenLook::alignForLanguage(m_textView, isPersian());
}

void AgreementViewController::okButtonTapped()
{
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
}
