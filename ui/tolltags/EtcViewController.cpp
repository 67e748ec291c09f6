/*
 * Takes a toll-tag serial by hand and lets TollTagForm::serialEntry decide what OK does with it.
 * The decision rests on the typed text and on a store lookup made at that moment; perform then
 * carries out the result.
 */
#include "ui/tolltags/EtcViewController.h"

#include "model/EtcBC.h"
#include "platform/ui/TextField.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/tolltags/TollTagForm.h"
#include "ui/tolltags/TollTagKeys.h"

EtcViewController::EtcViewController(const ApplicationContext& app, QObject* parent) : VoucherFormScreen(app, parent) {}

QString EtcViewController::titleKey() const
{
    return QLatin1String(TollTagKeys::R_TITLE_ADD_SERIAL);
}

void EtcViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.cardNumberTextField, MaxSerialLength);
    // Return just gives up the focus; it does not submit the serial.
    ui.cardNumberTextField->setReturnHandler([](TextField* field) { field->clearFocus(); });
}

void EtcViewController::setUp()
{
    ui.cardNumberLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAYTOLL)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CARD_OK)));
    ScreenLook::alignForLanguage(ui.cardNumberLabel, isPersian());
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.cardNumberTextField);
}

bool EtcViewController::isExitsCardNumber()
{
    // The store logs its own errors and answers an empty list; that counts as not stored.
    return !EtcBC(app()).etcInfoListByEtcSerialNumber(ui.cardNumberTextField->text()).isEmpty();
}

void EtcViewController::okButtonTapped()
{
    // The store is asked before serialEntry runs, even for an empty field, so the rule gets a
    // plain yes or no and needs no store access.
    perform(TollTagForm::serialEntry(ui.cardNumberTextField->text(), isExitsCardNumber()));
}
