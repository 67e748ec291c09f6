#include "ui/flow/GetMobileNumberViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/flow/LoginKeys.h"

GetMobileNumberViewController::GetMobileNumberViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

// Defined where KeyBC is a complete type, as the unique_ptr member needs for its deletion.
GetMobileNumberViewController::~GetMobileNumberViewController() = default;

KeyBC& GetMobileNumberViewController::keyBC()
{
    if (!m_keyBC)
        m_keyBC = std::make_unique<KeyBC>(app());
    return *m_keyBC;
}

bool GetMobileNumberViewController::activationKeyMode(const QVariantMap* params)
{
    // The parameter asks the reverse question, so "NO" or an empty value turns the activation-key
    // mode on, while "YES" or a missing parameter leaves it off.
    if (!params || !params->contains(QLatin1String(NavigateParamKey::ShowOnlyMobileNumber)))
        return false;
    const QString value = params->value(QLatin1String(NavigateParamKey::ShowOnlyMobileNumber)).toString();
    return value == QLatin1String("NO") || value.isEmpty();
}

QString GetMobileNumberViewController::checkFields(bool activationKeyMode, bool tarvin, const QString& mobileNumber,
                                                   const QString& activationKey, const QString& nationalCode)
{
    // Returns the key of the first failure, or an empty string when the input is complete. The
    // order follows the form, and lengths must match exactly, not just reach a minimum.
    if (mobileNumber.size() != MobileNumberLength)
        return QLatin1String(LoginKeys::MSG_MOBILE_NUMBER_SHORT);
    // Without the activation-key mode the other two fields are hidden, so their contents must not
    // block the user.
    if (!activationKeyMode)
        return QString();
    if (activationKey.size() != ActivationKeyLength)
        return QLatin1String(LoginKeys::MSG_ACTIVATION_KEY_SHORT);
    if (tarvin && nationalCode.size() != NationalCodeLength)
        return QLatin1String(LoginKeys::MSG_NATIONALCODE_SHORT_LENGTH);
    return QString();
}

QString GetMobileNumberViewController::keyExchangeParameters(const QString& mobileNumber, const QString& nationalCode,
                                                             const QString& activationKey)
{
    // The separators stay when a part is empty, keeping each part in its position: "5551", "" and
    // "77" give "5551##77".
    return QStringList{mobileNumber, nationalCode, activationKey}.join(QLatin1Char('#'));
}

bool GetMobileNumberViewController::isTarvin()
{
    return edition().is(Edition::tarvin);
}

void GetMobileNumberViewController::viewDidLoad()
{
    m_mobileNumberLabel = ui.mobileNumberLabel;
    m_activationKeyLabel = ui.activationKeyLabel;
    m_nationalCodeLabel = ui.nationalCodeLabel;
    m_okButtonLabel = ui.okButtonLabel;
    m_mobileNumberTextField = ui.mobileNumberTextField;
    m_activationKeyTextField = ui.activationKeyTextField;
    m_nationalCodeTextField = ui.nationalCodeTextField;
    m_okButton = ui.okButton;
    ServiceFormScreen::viewDidLoad();

    m_pin = activationKeyMode(navigateDelegate() ? navigateDelegate()->getParams() : nullptr);
    if (!m_pin) {
        for (QWidget* widget : {static_cast<QWidget*>(m_okButton), static_cast<QWidget*>(m_okButtonLabel)}) {
            if (widget)
                widget->move(widget->x(), widget->y() - MobileOnlyOkShift);
        }
    }
    if (m_pin && !isTarvin() && m_nationalCodeTextField && m_activationKeyTextField) {
        // No national code is asked here: OK takes the place below the activation key.
        const int unused = m_nationalCodeTextField->geometry().bottom() - m_activationKeyTextField->geometry().bottom();
        for (QWidget* widget : {static_cast<QWidget*>(m_okButton), static_cast<QWidget*>(m_okButtonLabel)}) {
            if (widget)
                widget->move(widget->x(), widget->y() - unused);
        }
    }
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(m_mobileNumberTextField, MobileNumberLength);
    limitLength(m_activationKeyTextField, ActivationKeyLength);
    limitLength(m_nationalCodeTextField, NationalCodeLength);
    // The key goes into the parameters: it may not add or move a parameter. It is compared with the
    // key the bank issued, so digits from a Persian keyboard are the ASCII ones.
    if (m_activationKeyTextField) {
        refuseParameterDelimiters(m_activationKeyTextField);
        m_activationKeyTextField->setNormalizesDigits(true);
    }
    // The return key: from the activation key to the national code, from any other field to OK.
    auto toOk = [this](TextField* field) {
        field->clearFocus();
        if (m_okButton)
            m_okButton->setFocus();
    };
    for (TextField* field : {m_mobileNumberTextField, m_nationalCodeTextField}) {
        if (field)
            field->setReturnHandler(toOk);
    }
    if (m_activationKeyTextField) {
        m_activationKeyTextField->setReturnHandler([this, toOk](TextField* field) {
            field->clearFocus();
            if (m_pin && m_nationalCodeTextField && isTarvin())
                m_nationalCodeTextField->setFocus();
            else
                toOk(field);
        });
    }
}

void GetMobileNumberViewController::setUp()
{
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    if (m_mobileNumberLabel)
        m_mobileNumberLabel->setText(uiText(QLatin1String(LoginKeys::TXT_MOBILE_NUMBER)));
    if (m_activationKeyLabel)
        m_activationKeyLabel->setText(uiText(QLatin1String(LoginKeys::txtActivationKey)));
    if (m_nationalCodeLabel)
        m_nationalCodeLabel->setText(uiText(QLatin1String(LoginKeys::NATIONAL_CODE)));
    for (QLabel* label : {m_mobileNumberLabel, m_activationKeyLabel, m_nationalCodeLabel})
        ScreenLook::alignForLanguage(label, isPersian());

    // In activation-key mode the number is the one already stored for this device and is only
    // shown.
    if (m_mobileNumberTextField)
        m_mobileNumberTextField->setReadOnly(m_pin);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_activationKeyLabel), static_cast<QWidget*>(m_activationKeyTextField),
          static_cast<QWidget*>(m_nationalCodeLabel), static_cast<QWidget*>(m_nationalCodeTextField)}) {
        // Shows or hides all four by mode alone; the edition's own rule for the national code
        // follows below and must stay after this.
        if (widget)
            widget->setVisible(m_pin);
    }
    if (m_pin) {
        if (m_mobileNumberTextField)
            m_mobileNumberTextField->setText(keyBC().getMobileNumber());
        if (m_activationKeyTextField)
            m_activationKeyTextField->setFocus();
    } else if (m_mobileNumberTextField) {
        m_mobileNumberTextField->setFocus();
    }
    // Outside tarvin the national code is hidden in both modes, and emptied so that no old text
    // remains in it.
    if (!isTarvin()) {
        if (m_nationalCodeTextField) {
            m_nationalCodeTextField->clear();
            m_nationalCodeTextField->setVisible(false);
        }
        if (m_nationalCodeLabel)
            m_nationalCodeLabel->setVisible(false);
    }
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_nationalCodeTextField);
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_mobileNumberTextField);
}

bool GetMobileNumberViewController::checkValidation()
{
    const QString mobile = m_mobileNumberTextField ? m_mobileNumberTextField->text() : QString();
    const QString key = m_activationKeyTextField ? m_activationKeyTextField->text() : QString();
    const QString code = m_nationalCodeTextField ? m_nationalCodeTextField->text() : QString();
    const QString failure = checkFields(m_pin, isTarvin(), mobile, key, code);
    if (failure.isEmpty())
        return true;
    // The message key also tells which field failed. The mobile number is the default, being the
    // only failure not tested for below.
    QWidget* atFault = m_mobileNumberTextField;
    if (failure == QLatin1String(LoginKeys::MSG_ACTIVATION_KEY_SHORT))
        atFault = m_activationKeyTextField;
    else if (failure == QLatin1String(LoginKeys::MSG_NATIONALCODE_SHORT_LENGTH))
        atFault = m_nationalCodeTextField;
    showInputError(failure, QLatin1String(FlowKeys::TITLE_OK), atFault);
    return false;
}

QString GetMobileNumberViewController::getRequestParameters()
{
    // The middle part is left empty outside tarvin, whatever the field holds.
    return keyExchangeParameters(m_mobileNumberTextField ? m_mobileNumberTextField->text() : QString(),
                                 isTarvin() && m_nationalCodeTextField ? m_nationalCodeTextField->text() : QString(),
                                 m_activationKeyTextField ? m_activationKeyTextField->text() : QString());
}

bool GetMobileNumberViewController::saveNationalCode()
{
    UserInfoPtr user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "error is"
                             << "the settings record cannot be read";
        return false;
    }
    // Kept so that a failed save can be undone in memory; otherwise later readers would see a code
    // the file does not hold.
    const QString old = user->nationalCode();
    // Other editions store an empty code, which also replaces one saved before.
    user->setNationalCode(isTarvin() && m_nationalCodeTextField ? m_nationalCodeTextField->text() : QString());
    if (userBC().saveCurrentContext())
        return true;
    user->setNationalCode(old);
    return false;
}

bool GetMobileNumberViewController::saveMobileNumber()
{
    // Read before the save, which may change the record in memory even when writing the file
    // fails.
    const QString old = keyBC().getMobileNumber();
    if (keyBC().saveMobileNumber(m_mobileNumberTextField ? m_mobileNumberTextField->text() : QString()))
        return true;
    // The record in memory goes back to the number the file holds.
    const QList<KeyInfoPtr> records = keyBC().keyInfoList();
    // Records hold the number encrypted, so the plain old number is encrypted again before it is
    // put back.
    if (!records.isEmpty() && records.last())
        records.last()->setMobileNumber(keyBC().getEncryptedMobileNumber(old));
    return false;
}

void GetMobileNumberViewController::okButtonTapped()
{
    if (!checkValidation())
        return;
    // Checked before saving, so without a router nothing is stored for a request that could not go
    // on.
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    // Nothing is sent unless what the next screens read back is in the file.
    if (!(m_pin ? saveNationalCode() : saveMobileNumber())) {
        showInputError(QLatin1String(LoginKeys::MSG_CHANGE_SAVE_FAILED), QLatin1String(FlowKeys::TITLE_OK));
        return;
    }
    // A reference to the router's own request, so the values set here are in place when the next
    // screen opens.
    CommandRequestInfo& request = router->getCommandRequestInfo();
    request.setType(4);
    if (m_pin) {
        // Commands 100 and 9 are the two that DeviceIdCheck exempts, so neither exchange depends
        // on the stored device identifier.
        request.setCommand(100);
        request.setParameters(getRequestParameters());
        router->navigateToViewController(QStringLiteral("ConfirmSendViewController"), true, true);
    } else {
        request.setCommand(9);
        // This mode sends the bare number, without separators, unlike the three-part text of
        // command 100.
        request.setParameters(m_mobileNumberTextField ? m_mobileNumberTextField->text() : QString());
        router->navigateToViewController(QStringLiteral("ConfirmSendViewController"), false, true);
    }
}
