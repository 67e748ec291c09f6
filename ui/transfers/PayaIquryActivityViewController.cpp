#include "ui/transfers/PayaIquryActivityViewController.h"

#include <QLabel>
#include <QPushButton>

#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/transfers/TransferKeys.h"

PayaIquryActivityViewController::PayaIquryActivityViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString PayaIquryActivityViewController::titleKey() const
{
    return QLatin1String(TransferKeys::TITLE_STATUS_PAYA);
}

void PayaIquryActivityViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButton(); });
    limitLength(ui.payaCodeTextField, payaCodeMaxLength);
    refuseParameterDelimiters(ui.payaCodeTextField);
    // The code is the whole parameter text: no "," either, as no parameter ever holds one.
    ui.payaCodeTextField->setRefusedCharacters(ui.payaCodeTextField->refusedCharacters() + QLatin1Char(','));
    // The bank reads the code as digits: digits from a Persian keyboard are the ASCII ones.
    ui.payaCodeTextField->setNormalizesDigits(true);
}

void PayaIquryActivityViewController::setUp()
{
    ui.payaCodeLabel->setText(uiText(QLatin1String(TransferKeys::TITLE_PAYA_CODE)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.payaCodeLabel, isPersian());
    ScreenLook::alignForLanguage(ui.payaCodeTextField, isPersian());
}

void PayaIquryActivityViewController::okButton()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    // No checks: an empty code is sent as an empty parameter text.
    router->getCommandRequestInfo().setParameters(ui.payaCodeTextField->text());
    router->navigateToViewController(QStringLiteral("ConfirmSendViewController"), false, true);
}
