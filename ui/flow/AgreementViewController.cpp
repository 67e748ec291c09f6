#include "ui/flow/AgreementViewController.h"

#include "edition/HlvInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"

AgreementViewController::AgreementViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

void AgreementViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    // Without a navigate delegate there is no request to ask, and the account text is shown.
    const bool cardMode = navigateDelegate() && navigateDelegate()->getCommandRequestInfo().isCardMode();
    ui.textView->setReadOnly(true);
    ui.textView->setAcceptRichText(false);
    ui.textView->setPlainText(
        uiText(QLatin1String(cardMode ? FlowKeys::TITLE_AGREEMENT : FlowKeys::TITLE_AGREEMENTACOUNT)));
    ScreenLook::setClearBackground(ui.textView);
    ScreenLook::alignForLanguage(ui.textView, isPersian());
    setTitle(uiText(QLatin1String(FlowKeys::AGREEMENT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CARD_OK)));
    ScreenLook::captionOverButton(ui.okButtonLabel);
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
}

void AgreementViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    // Repeats the alignment made at load, so that it follows the language in force when the screen
    // appears.
    ScreenLook::alignForLanguage(ui.textView, isPersian());
}

// Does nothing without a navigate delegate. The request is left as it is here.
void AgreementViewController::okButtonTapped()
{
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
}
