#include "ui/flow/WKChooseSMSSendTypeViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/HlvInfo.h"
#include "model/SmsCenterActivation.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"
#include "ui/flow/ChooseSMSSendTypeViewController.h"
#include "ui/flow/LoginKeys.h"

WKChooseSMSSendTypeViewController::WKChooseSMSSendTypeViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString WKChooseSMSSendTypeViewController::titleKey() const
{
    return QLatin1String(LoginKeys::TITLE_SMSSendType);
}

void WKChooseSMSSendTypeViewController::viewDidLoad()
{
    // setUp skips a label whose pointer is still null, so the pointers are filled before the base
    // class gets control.
    m_smsTypeLabel = ui.smsTypeLabel;
    m_telBankLabel = ui.telBankLabel;
    m_updatePhoneLabel = ui.updatePhoneLabel;
    m_updatePhoneButton = ui.updatePhoneButton;
    m_okButton = ui.okButton;
    m_okButtonLabel = ui.okButtonLabel;
    ServiceFormScreen::viewDidLoad();
    // Has to be known before showNumberChoice runs, because the first run hides the update button
    // and its caption.
    m_loadAfterFirstLogin =
        ChooseSMSSendTypeViewController::firstRunMode(navigateDelegate() ? navigateDelegate()->getParams() : nullptr);

    if (m_updatePhoneLabel)
        m_updatePhoneLabel->setText(uiText(QLatin1String(LoginKeys::MENU_UPDATE_BANK_NUMBER)));
    ScreenLook::captionOverButton(m_updatePhoneLabel);
    ScreenLook::captionOverButton(m_okButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    if (m_updatePhoneButton)
        connect(m_updatePhoneButton, &QPushButton::clicked, this, [this]() { updatePhoneTapped(); });

    m_telnumbers = SmsCenterActivation::numberList(app(), SmsCenterActivation::EmptyStoreNumbers::ByBuildType);
    UserInfoPtr user = userBC().getUserInfo();
    // A record that cannot be read counts as not SMS, so the screen then opens on the web service
    // with the number controls hidden.
    const bool sms = user && user->sendType() == QLatin1String("sms");
    // Runs before m_telNumberList.create, so the number box gets its own visibility separately
    // once it has been built.
    showNumberChoice(sms);

    const double scale = ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC()));
    m_smsTypeList.create(view(), 20, 35, 280, scale,
                         {uiText(QLatin1String(LoginKeys::TITLE_SMS)), uiText(QLatin1String(LoginKeys::TITLE_GPRS))},
                         this);
    // Row 0 is SMS and row 1 the web service. didChangeComboBoxValue and okButtonTapped rely on
    // this order, so the titles above cannot be swapped alone.
    m_smsTypeList.preselect(sms ? 0 : 1);
    m_telNumberList.create(view(), 20, 100, 280, scale, m_telnumbers, this);
    m_telNumberList.comboBox()->setVisible(sms);
    if (sms) {
        // The index of the stored records: with none stored (the list then holds the edition's
        // number) or none active, nothing is preselected.
        const int active = SmsCenterActivation::activeIndex(app());
        // The bound is the count of stored records, not of m_telnumbers: with nothing stored and
        // one edition number listed, index 0 fails because 0 < 0 is false.
        if (active >= 0 && active < SmsCenterPhoneBC(app()).smsCenterList().size()) {
            m_telNumberList.preselect(active);
            m_numberShown = true;
        }
    }
}

void WKChooseSMSSendTypeViewController::setUp()
{
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    if (m_smsTypeLabel)
        m_smsTypeLabel->setText(uiText(QLatin1String(LoginKeys::TITLE_SMSSendType)));
    if (m_telBankLabel)
        m_telBankLabel->setText(uiText(QLatin1String(LoginKeys::TITLE_BANKS_NUMBERS)));
    ScreenLook::alignForLanguage(m_smsTypeLabel, isPersian());
    ScreenLook::alignForLanguage(m_telBankLabel, isPersian());
}

// Changes visibility only; the active number stays as it was. With SMS in the settings everything
// shows, with SMS in the first run only the number label and box, and with the web service none of
// them.
void WKChooseSMSSendTypeViewController::showNumberChoice(bool sms)
{
    if (m_telBankLabel)
        m_telBankLabel->setVisible(sms);
    if (telNumberListComboBox())
        telNumberListComboBox()->setVisible(sms);
    // The bank is asked for its numbers only from the settings, never in the first run.
    const bool update = sms && !m_loadAfterFirstLogin;
    if (m_updatePhoneButton)
        m_updatePhoneButton->setVisible(update);
    if (m_updatePhoneLabel)
        m_updatePhoneLabel->setVisible(update);
}

void WKChooseSMSSendTypeViewController::setIsActive(qint32 index)
{
    // A box without a selection may report a negative index; that or an index past the end changes
    // nothing.
    if (index < 0 || index >= m_telnumbers.size())
        return;
    // A failed save is logged by the service and leaves the records as they were.
    SmsCenterActivation::activate(app(), m_telnumbers.at(index));
}

// Both boxes report here and are told apart by pointer: whatever is not the number box is handled
// as the send type box.
void WKChooseSMSSendTypeViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    if (comboBox == m_telNumberList.comboBox()) {
        // A swallowed change is dropped before m_numberShown or the active record is touched, so
        // filling the box does not count as a choice by the user.
        if (m_telNumberList.swallowLoadTimeChange())
            return;
        m_numberShown = true;
        setIsActive(selectedIndex);
        return;
    }
    if (m_smsTypeList.swallowLoadTimeChange())
        return;
    const bool sms = selectedIndex == 0;
    showNumberChoice(sms);
    if (!sms)
        return;
    // The number made active is the one the box shows; when it shows none yet, it shows the active
    // (or else the first) number from now on.
    if (!m_numberShown && !m_telnumbers.isEmpty()) {
        // With the active record at index 2 of 4 the box moves to row 2; with no active record
        // (-1) it moves to row 0, which the call below then makes active.
        const int active = SmsCenterActivation::activeIndex(app());
        const bool stored = active >= 0 && active < SmsCenterPhoneBC(app()).smsCenterList().size();
        m_telNumberList.preselect(stored && active < m_telnumbers.size() ? active : 0);
        m_numberShown = true;
    }
    if (m_numberShown && telNumberListComboBox())
        setIsActive(telNumberListComboBox()->selectedIndex());
}

void WKChooseSMSSendTypeViewController::okButtonTapped()
{
    UserInfoPtr user = userBC().getUserInfo();
    if (!user) {
        qWarning().noquote() << "error is"
                             << "the settings record cannot be read";
        return;
    }
    // A missing box counts as SMS; any row other than 0, even a negative index, counts as the web
    // service.
    const bool webService = smsTypeListComboBox() && smsTypeListComboBox()->selectedIndex() != 0;
    const QString oldSendType = user->sendType();
    user->setSendType(webService ? QStringLiteral("webService") : QStringLiteral("sms"));
    if (!userBC().saveCurrentContext()) {
        // The record was changed in memory before the save, so a failed save puts the old value
        // back; otherwise later readers of the same object would see a type that was never stored.
        // The screen stays open for another try.
        user->setSendType(oldSendType);
        showInputError(QLatin1String(LoginKeys::MSG_CHANGE_SAVE_FAILED), QLatin1String(FlowKeys::BTN_OK));
        return;
    }

    ChooseSMSSendTypeViewController::continueAfterSendType(navigateDelegate(), webService, false,
                                                           m_loadAfterFirstLogin);
}

void WKChooseSMSSendTypeViewController::updatePhoneTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    // The command goes into the router's shared request before the confirmation screen opens, so
    // that it is already in place there.
    router->getCommandRequestInfo().setCommand(107);
    router->navigateToViewController(QStringLiteral("ConfirmSendViewController"), false, true);
}
