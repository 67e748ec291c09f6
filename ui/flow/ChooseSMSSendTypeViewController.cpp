#include "ui/flow/ChooseSMSSendTypeViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/UserBC.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/common/UserSettings.h"
#include "ui/flow/LoginKeys.h"
#include "util/Helper.h"
#include "util/InputValidator.h"

ChooseSMSSendTypeViewController::ChooseSMSSendTypeViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

// Cuts at the first colon: "host:8080" gives "host" and "8080". Without a colon the port follows
// the scheme, so "host" gives 443 for https and 80 for anything else. An empty address leaves both
// parts empty, with no default port.
ChooseSMSSendTypeViewController::Address ChooseSMSSendTypeViewController::splitUrl(const QString& url,
                                                                                   const QString& urlScheme)
{
    if (url.isEmpty())
        return {};
    const qsizetype colon = url.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        return {url.left(colon), url.mid(colon + 1)};
    return {url, urlScheme == QLatin1String("https") ? QStringLiteral("443") : QStringLiteral("80")};
}

// The reverse of splitUrl: "host" and "8080" give "host:8080". An empty port leaves out the colon
// too, so the next split falls back to the scheme's default port.
QString ChooseSMSSendTypeViewController::composeUrl(const QString& ip, const QString& port, bool withPortField)
{
    if (!withPortField || port.isEmpty())
        return ip;
    return ip + QLatin1Char(':') + port;
}

// Null parameters, a missing entry, an empty value and "NO" all mean an ordinary visit; any other
// value means the first run. The comparison is case-sensitive.
bool ChooseSMSSendTypeViewController::firstRunMode(const QVariantMap* params)
{
    if (!params)
        return false;
    const QString value = params->value(QLatin1String(NavigateParamKey::LoadAfterFirstLogin)).toString();
    return !(value == QLatin1String("NO") || value.isEmpty());
}

QString ChooseSMSSendTypeViewController::titleKey() const
{
    return QLatin1String(LoginKeys::TITLE_SMSSendType);
}

bool ChooseSMSSendTypeViewController::isSorbel()
{
    return edition().is(Edition::sorbel);
}

void ChooseSMSSendTypeViewController::viewDidLoad()
{
    // Filled before the base class's load and the code below, because setUp and this method pass
    // over null members and would leave those widgets without text or handlers.
    m_smsTypeLabel = ui.smsTypeLabel;
    m_ipAddressLabel = ui.ipAddressLabel;
    m_portNumberLabel = ui.portNumberLabel;
    m_ipAddressTextField = ui.ipAddressTextField;
    m_portNumberTextField = ui.portNumberTextField;
    m_okButton = ui.okButton;
    m_okButtonLabel = ui.okButtonLabel;
    ServiceFormScreen::viewDidLoad();
    m_loadAfterFirstLogin = firstRunMode(navigateDelegate() ? navigateDelegate()->getParams() : nullptr);

    const double scale = ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC()));
    // With a scroll view the list is placed in its content, so that it scrolls along with the
    // form.
    QWidget* holder = scrollView() ? scrollView()->contentView() : view();
    m_smsTypeList.create(holder, 10, 50, 300, scale,
                         {uiText(QLatin1String(LoginKeys::TITLE_SMS)), uiText(QLatin1String(LoginKeys::TITLE_GPRS))},
                         this);
    UserInfoPtr user = userBC().getUserInfo();
    // Index 0 is SMS and 1 is web service, in the order of the titles above; okButtonTapped relies
    // on the same order. A missing record or any send type other than "sms" selects web service.
    m_smsTypeList.preselect(user && user->sendType() == QLatin1String("sms") ? 0 : 1);

    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    const bool sorbel = isSorbel();
    // The sorbel field holds a host name, so it has no length limit there.
    if (!sorbel)
        limitLength(m_ipAddressTextField, MaxIpLength);
    limitLength(m_portNumberTextField, MaxPortLength);
    // Return only takes the focus off the field; nothing is checked or saved until OK.
    for (TextField* field : {m_ipAddressTextField, m_portNumberTextField}) {
        if (field)
            field->setReturnHandler([](TextField* f) { f->clearFocus(); });
    }
}

void ChooseSMSSendTypeViewController::setUp()
{
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    if (m_smsTypeLabel)
        m_smsTypeLabel->setText(uiText(QLatin1String(LoginKeys::TITLE_SMSSendType)));
    if (m_ipAddressLabel)
        m_ipAddressLabel->setText(QStringLiteral("IP Address"));
    if (m_portNumberLabel)
        m_portNumberLabel->setText(QStringLiteral("Port"));
    for (QLabel* label : {m_smsTypeLabel, m_ipAddressLabel, m_portNumberLabel})
        ScreenLook::alignForLanguage(label, isPersian());
    UserInfoPtr user = userBC().getUserInfo();
    const Address address = splitUrl(user ? user->url() : QString(), edition().urlScheme);
    if (m_ipAddressTextField)
        m_ipAddressTextField->setText(address.ip);
    if (m_portNumberTextField)
        m_portNumberTextField->setText(address.port);
    const bool sorbel = isSorbel();
    if (m_portNumberTextField)
        m_portNumberTextField->setHidden(sorbel);
    if (m_portNumberLabel)
        m_portNumberLabel->setHidden(sorbel);
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(m_portNumberTextField);
    // The address is read as dotted numbers (or a host name): digits from a Persian keyboard are ASCII.
    if (m_ipAddressTextField)
        m_ipAddressTextField->setNormalizesDigits(true);
}

void ChooseSMSSendTypeViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    Q_UNUSED(comboBox);
    Q_UNUSED(selectedIndex);
    // Only the preselection at load is swallowed; the choice itself is read on OK.
    m_smsTypeList.swallowLoadTimeChange();
}

// Checks the address, changes the record, saves it and then moves on. Each failure returns before
// the move, so the user stays on this screen.
void ChooseSMSSendTypeViewController::okButtonTapped()
{
    const bool sorbel = isSorbel();
    // The converted text is both what the check sees and what is stored, so digits typed on a
    // Persian or Arabic keyboard can pass.
    const QString ip =
        Helper::ConvertArabicNumberToEnglish(m_ipAddressTextField ? m_ipAddressTextField->text() : QString());
    // Skipped for sorbel, whose host name would not pass as an IP address.
    if (!sorbel && !InputValidator::ValidateIPAddress(ip)) {
        showInputError(QLatin1String(LoginKeys::MSG_INVALID_IP_ADDRESS), QLatin1String(FlowKeys::BTN_OK),
                       m_ipAddressTextField);
        return;
    }
    UserInfoPtr user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "error is"
                             << "the settings record cannot be read";
        return;
    }
    // Any index other than 0 counts as web service; without a list the choice falls to SMS.
    const bool webService = smsTypeList() && smsTypeList()->selectedIndex() != 0;
    // The record is changed in place before the save, so the old values are kept to restore it if
    // the save fails.
    const QString oldSendType = user->sendType();
    const QString oldUrl = user->url();
    user->setSendType(webService ? QStringLiteral("webService") : QStringLiteral("sms"));
    const QString port = m_portNumberTextField ? m_portNumberTextField->text() : QString();
    user->setUrl(composeUrl(ip, port, !sorbel));
    if (!userBC().saveCurrentContext()) {
        // Nothing changes: the record is put back and the user may try again.
        user->setSendType(oldSendType);
        user->setUrl(oldUrl);
        showInputError(QLatin1String(LoginKeys::MSG_CHANGE_SAVE_FAILED), QLatin1String(FlowKeys::BTN_OK));
        return;
    }

    continueAfterSendType(navigateDelegate(), webService, edition().is(Edition::tarvin), m_loadAfterFirstLogin);
}

// The order of the tests settles the route. An ordinary visit just goes back, whatever was chosen.
// On the first run web service comes before the national code, so the tarvin edition asks for that
// code only when SMS was chosen; other editions with SMS go straight to confirmation.
void ChooseSMSSendTypeViewController::continueAfterSendType(NavigateDelegate* router, bool webService,
                                                            bool nationalCodeFirst, bool firstRun)
{
    if (!router)
        return;
    if (!firstRun) {
        router->popCurrentViewController();
        return;
    }
    if (webService) {
        router->navigateToViewController(
            QStringLiteral("GetMobileNumberViewController"), false, true,
            {{QLatin1String(NavigateParamKey::ShowOnlyMobileNumber), QStringLiteral("YES")}});
        return;
    }
    if (nationalCodeFirst) {
        router->navigateToViewController(QStringLiteral("GetNationalCodeInSMSTypeViewController"), false, true);
        return;
    }
    // A reference to the router's own request, so the type and command set here are in place when
    // the confirmation screen is opened. They must be set before the move.
    CommandRequestInfo& request = router->getCommandRequestInfo();
    request.setType(4);
    request.setCommand(100);
    router->navigateToViewController(QStringLiteral("ConfirmSendViewController"), false, true);
}
