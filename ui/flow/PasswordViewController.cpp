/*
 * Takes the PIN, checks its length and writes it into the request held by the router.
 * okButtonTapped first asks checkPass for a message key, then stores the PIN, then lets
 * confirmedBeforePin choose between sending and the confirm screen. Both helpers are static and
 * decide from their arguments alone. viewDidLoad reads the related-account flag from the
 * navigation parameters, and setUp needs that flag to choose the label.
 */
#include "ui/flow/PasswordViewController.h"

#include <QLabel>
#include <QPushButton>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/flow/LoginKeys.h"

PasswordViewController::PasswordViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString PasswordViewController::checkPass(const QString& pin, const EditionSettings& settings, bool cardMode,
                                          int minAccountPassDigits)
{
    const bool tarvinOrWelkarin = settings.is(Edition::tarvin) || settings.is(Edition::welkarin);
    const qsizetype length = pin.size();
    // The card rule stands before the general one, so a 3-character card PIN in welkarin is told
    // the range of 5 to 12 and not just that its length is invalid.
    if (tarvinOrWelkarin && cardMode && (length < 5 || length > 12))
        return QLatin1String(LoginKeys::MSG_PASSWORD_BETWEEN_5_12);
    // With a minimum of 6, five characters fail and six pass. Sorbel, and kestrin in card mode,
    // match neither edition rule and meet only the one below.
    if ((tarvinOrWelkarin || settings.is(Edition::kestrin)) && !cardMode && length < minAccountPassDigits)
        return QLatin1String(LoginKeys::MSG_ACCOUNT_PASSWORD_LESSS_6);
    // Holds for every edition: 3 characters fail, 4 pass. For account passwords it still counts
    // when the given minimum is below 4.
    if (length <= 3)
        return QLatin1String(FlowKeys::MSG_PASSWORD_LENTGH_INVALIDE);
    // The empty string means that the PIN passed; okButtonTapped tests it with isEmpty.
    return QString();
}

bool PasswordViewController::confirmedBeforePin(const CommandRequestInfo& request, const EditionSettings& settings)
{
    const QString destination = request.destinationType();
    // Destination types 3 and 4 still go to the confirm screen; any other value, an empty one
    // included, makes this step send.
    if (request.command() == 102 && destination != QLatin1String("3") && destination != QLatin1String("4"))
        return true;
    // Version 4 is the first that qualifies. All four conditions must hold, so a sorbel command
    // 103 outside card mode is confirmed after the PIN.
    return request.command() == 103 && settings.is(Edition::sorbel) && HlvInfo::getVersionMajor(settings) > 3 &&
           request.isCardMode();
}

void PasswordViewController::viewDidLoad()
{
    m_pinLabel = ui.pinLabel;
    m_pinTextField = ui.pinTextField;
    m_okButton = ui.okButton;
    m_okButtonLabel = ui.okButtonLabel;
    // Both the router and its parameters may be null. A missing parameter turns into an empty
    // string, so only an explicit "YES" sets the flag.
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    m_isRelatedAccount = params && params->value(QLatin1String(NavigateParamKey::TITLE_ACCOUNT_PASSWORD)).toString() ==
                                       QLatin1String("YES");
    ServiceFormScreen::viewDidLoad();
    setTitle(uiText(QLatin1String(m_isRelatedAccount ? LoginKeys::TITLE_ACCOUNT_PASSWORD : LoginKeys::TXT_PIN)));
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    if (m_pinTextField) {
        limitLength(m_pinTextField, MaxPinLength);
        // Masked, and kept from the input method's prediction and history.
        m_pinTextField->setSecureTextEntry(true);
        connect(m_pinTextField, &TextField::editingDidEnd, this, [this]() {
            if (m_okButton)
                m_okButton->setFocus();
        });
    }
}

void PasswordViewController::setUp()
{
    if (m_pinTextField)
        m_pinTextField->setFocus();
    if (m_pinLabel)
        m_pinLabel->setText(uiText(QLatin1String(LoginKeys::TXT_PIN)));
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_OK)));
    const CommandRequestInfo* request = navigateDelegate() ? &navigateDelegate()->getCommandRequestInfo() : nullptr;
    // The flag takes precedence over the request's mode. Only the label changes here, as
    // viewDidLoad has already chosen the title by the same flag; the branch below has to replace
    // both.
    if (m_isRelatedAccount) {
        if (m_pinLabel)
            m_pinLabel->setText(uiText(QLatin1String(LoginKeys::TITLE_ACCOUNT_PASSWORD)));
    } else if (request && !request->isCardMode() && !request->isPaymentCardMode()) {
        if (m_pinLabel)
            m_pinLabel->setText(uiText(QLatin1String(LoginKeys::TITLE_ACCOUNT_PASSWORD)));
        setTitle(uiText(QLatin1String(LoginKeys::TITLE_ACCOUNT_PASSWORD)));
    }
    ScreenLook::alignForLanguage(m_pinLabel, isPersian());
    // Applied in every edition, unlike the login field, which is exempt in kestrin.
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_pinTextField);
}

void PasswordViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    CommandRequestInfo& request = router->getCommandRequestInfo();
    const QString pin = m_pinTextField ? m_pinTextField->text() : QString();
    const QString failure =
        checkPass(pin, edition(), request.isCardMode(), HlvInfo::GetMaxnumDigitAccountPass(edition()));
    if (!failure.isEmpty()) {
        showInputError(failure, QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    // Written only after the check, so a refused PIN leaves the request's password unchanged, and
    // before the branch, so both ways forward find it in the request.
    request.setPassword(pin);
    if (confirmedBeforePin(request, edition()))
        router->sendCommandAndSwitch(this);
    else
        router->navigateToViewController(QStringLiteral("ConfirmSendViewController"), true, true);
}
