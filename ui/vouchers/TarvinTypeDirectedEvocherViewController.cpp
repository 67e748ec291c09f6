/*
 * Collects a mobile number in a text field and moves on once it is accepted. The list only edits
 * that field: DirectedTopUpForm::numberAfterChoice() gets the row, the current text and the
 * registered number, and its answer is written back. OK reads the field alone, whichever row is
 * selected. numberStep() judges the text; a refusal ends in an alert here, and any other outcome
 * goes to perform().
 */
#include "ui/vouchers/TarvinTypeDirectedEvocherViewController.h"

#include "model/KeyBC.h"
#include "platform/ui/TextField.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/vouchers/DirectedTopUpForm.h"
#include "ui/vouchers/VoucherKeys.h"

TarvinTypeDirectedEvocherViewController::TarvinTypeDirectedEvocherViewController(const ApplicationContext& app,
                                                                                 QObject* parent)
    : VoucherFormScreen(app, parent)
{
}

QString TarvinTypeDirectedEvocherViewController::titleKey() const
{
    return QLatin1String(VoucherKeys::TITLE_EVOUCHER);
}

void TarvinTypeDirectedEvocherViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    // The number goes into the parameters as typed: no delimiter may come in, typed or pasted.
    refuseParameterDelimiters(ui.mobileNumberTextField);
    // Persian digits typed on a desktop keyboard are sent as ASCII digits.
    ui.mobileNumberTextField->setNormalizesDigits(true);
    // Return only takes the focus off the field; it does not submit the number.
    ui.mobileNumberTextField->setReturnHandler([](TextField* field) { field->clearFocus(); });
    // The box is placed on the scroll view's content, not on view(), so that it scrolls with the
    // rest of the form.
    m_numberChoice.create(ui.scrollView->contentView(), 20, 47, 280, comboScale(),
                          uiList(QLatin1String(VoucherKeys::mobilenumber_list)), this);
    // Selected last, since a change reported from here may write to the text field, whose
    // delimiter and digit rules are in place by now.
    listMobileNumber()->setSelectedIndex(1);
}

void TarvinTypeDirectedEvocherViewController::setUp()
{
    ui.chargeTypeLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_VENDORS)));
    ui.mobileNumberLabel->setText(uiText(QLatin1String(VoucherKeys::TXT_MOBILE_NUMBER)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.chargeTypeLabel, isPersian());
    ScreenLook::alignForLanguage(ui.mobileNumberLabel, isPersian());
}

QString TarvinTypeDirectedEvocherViewController::registeredNumber()
{
    return KeyBC(app()).getMobileNumber();
}

void TarvinTypeDirectedEvocherViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    if (comboBox != listMobileNumber())
        return;
    const QString now = ui.mobileNumberTextField->text();
    const QString next = DirectedTopUpForm::numberAfterChoice(selectedIndex, now, registeredNumber());
    // Equal text is not written back, so a row that keeps the number leaves the field undisturbed.
    if (next != now)
        ui.mobileNumberTextField->setText(next);
}

void TarvinTypeDirectedEvocherViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    // The router shows the refusal alert, so without one the number is not even checked.
    if (!router)
        return;
    const RequestFormOutcome outcome = DirectedTopUpForm::numberStep(editionKind(), ui.mobileNumberTextField->text());
    // Refusals are handled before perform() because their alert is laid out differently; the
    // return keeps them from reaching it, and the typed number stays in the field for correction.
    if (outcome.refused()) {
        // This one alert carries its text as the title, with no message.
        router->showLanguageBasedMessage(outcome.alertKey, QString(), QLatin1String(FlowKeys::TITLE_OK), nullptr);
        return;
    }
    perform(outcome);
}
