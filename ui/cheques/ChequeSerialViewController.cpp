#include "ui/cheques/ChequeSerialViewController.h"

#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cheques/ChequeForm.h"
#include "ui/cheques/ChequeKeys.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/GroupedAmountField.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"

namespace
{

// The sorbel serial row sits this much higher, in the place of the hidden series row; a row is this high.
constexpr int sorbelSerialLift = 100;

void lift(QWidget* widget, int by)
{
    widget->move(widget->x(), widget->y() - by);
}

} // namespace

ChequeSerialViewController::ChequeSerialViewController(const ApplicationContext& app, QObject* parent)
    : VoucherFormScreen(app, parent)
{
}

quint8 ChequeSerialViewController::command() const
{
    return navigateDelegate() ? navigateDelegate()->getCommandRequestInfo().command() : 0;
}

void ChequeSerialViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    setTitle(uiText(ChequeForm::serialTitleKey(command())));
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    for (TextField* field : {ui.chequeSeriesTextField, ui.chequeSerialTextField, ui.amountTextField})
        limitLength(field, MaxLength);
    ui.chequeSeriesTextField->setNextField(ui.chequeSerialTextField);
    ui.chequeSerialTextField->setNextField(ui.amountTextField);
    ui.amountTextField->setReturnHandler([](TextField* field) { field->clearFocus(); });
    // A hidden row leaves no gap: the rows below it and the OK button move up into its place.
    int okLift = 0;
    if (!ChequeForm::showsSeries(editionKind())) {
        lift(ui.chequeSerialLabel, sorbelSerialLift);
        lift(ui.chequeSerialTextField, sorbelSerialLift);
        lift(ui.amountLabel, sorbelSerialLift);
        lift(ui.amountTextField, sorbelSerialLift);
        okLift += sorbelSerialLift;
    }
    if (!ChequeForm::showsAmount(command()))
        okLift += sorbelSerialLift;
    lift(ui.okButton, okLift);
    lift(ui.okButtonLabel, okLift);
}

void ChequeSerialViewController::setUp()
{
    const bool rtl = isPersian();
    ui.chequeSeriesLabel->setText(uiText(QLatin1String(ChequeKeys::TITLE_CHEQUE_SERIES)));
    ui.chequeSerialLabel->setText(uiText(QLatin1String(ChequeKeys::TITLE_CHEQUE_SERIAL)));
    ui.amountLabel->setText(uiText(QLatin1String(ChequeKeys::TXT_AMOUNT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    for (QLabel* label : {ui.chequeSeriesLabel, ui.chequeSerialLabel, ui.amountLabel})
        ScreenLook::alignForLanguage(label, rtl);
    const bool series = ChequeForm::showsSeries(editionKind());
    ui.chequeSeriesLabel->setVisible(series);
    ui.chequeSeriesTextField->setVisible(series);
    const bool amount = ChequeForm::showsAmount(command());
    ui.amountLabel->setVisible(amount);
    ui.amountTextField->setVisible(amount);
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.chequeSeriesTextField);
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.chequeSerialTextField);
    GroupedAmountField::attach(ui.amountTextField);
}

void ChequeSerialViewController::okButtonTapped()
{
    perform(ChequeForm::serialStep(editionKind(), command(), ui.chequeSerialTextField->text(),
                                   ui.chequeSeriesTextField->text(), ui.amountTextField->text()));
}
