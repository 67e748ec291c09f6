#include "ui/cards/CardViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "model/CardBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cards/CardsKeys.h"
#include "ui/common/FormAlertPresenter.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"

CardViewController::CardViewController(const ApplicationContext& app, QObject* parent) : ServiceFormScreen(app, parent)
{
}

QString CardViewController::titleKey() const
{
    return QLatin1String(CardsKeys::TITLE_CARD_MENU);
}

void CardViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.cardTitleTextField, CardEditorForm::MaxTitleLength);
    refuseParameterDelimiters(ui.cardTitleTextField);
    limitLength(ui.cardNumberTextField, CardEditorForm::MaxNumberLength);
    ui.cardNumberTextField->setKeyboardType(TextField::KeyboardType::NumberPad);
    ui.cardNumberTextField->setDigitsOnly(true);
    ui.cardTitleTextField->setNextField(ui.cardNumberTextField);
}

void CardViewController::setUp()
{
    const bool rtl = isPersian();
    ui.cardTitleLabel->setText(uiText(QLatin1String(CardsKeys::TXT_CARD_TITLE)));
    ui.cardNumberLabel->setText(uiText(QLatin1String(CardsKeys::TXT_CARD_NUMBER)));
    ScreenLook::alignForLanguage(ui.cardTitleLabel, rtl);
    ScreenLook::alignForLanguage(ui.cardNumberLabel, rtl);
    ui.okButtonLabel->setText(uiText(QLatin1String(CardsKeys::BTN_CARD_OK)));
    if (navigateDelegate()) {
        const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        if (!request.cardNumber().isEmpty()) {
            ui.cardNumberTextField->setText(request.cardNumber());
            ui.cardTitleTextField->setText(request.cardTitle());
        }
    }
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.cardNumberTextField);
}

CardEditorForm::Input CardViewController::input() const
{
    return {ui.cardTitleTextField->text(), ui.cardNumberTextField->text()};
}

bool CardViewController::isExitsCardNumber(const QString& number)
{
    return !CardBC(app()).cardInfoListByCardNumber(number, true).isEmpty();
}

bool CardViewController::isTitleExists(const QString& title)
{
    return !CardBC(app()).cardInfoListByCardName(title, true).isEmpty();
}

bool CardViewController::updateCardInfo()
{
    CardBC cards(app());
    const QList<CardInfoPtr> found = cards.cardInfoListByCardNumber(ui.cardNumberTextField->text(), true);
    if (found.isEmpty())
        return false;
    const CardInfoPtr& card = found.constFirst();
    const QString before = card->cardTitle();
    card->setCardTitle(ui.cardTitleTextField->text());
    card->setSaveFromCards(true);
    if (cards.saveCurrentContext())
        return true;
    // The list goes on showing the title the file holds.
    card->setCardTitle(before);
    qWarning().noquote() << "error is"
                         << "the card title could not be saved"
                         << "updateCardInfo";
    return false;
}

void CardViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    const FormOutcome outcome = CardEditorForm::submit(
        edition(), input(), [this](const QString& number) { return isExitsCardNumber(number); },
        [this](const QString& title) { return isTitleExists(title); }, router->getCommandRequestInfo());
    const QList<QWidget*> fields{ui.cardTitleTextField, ui.cardNumberTextField};
    switch (outcome.action) {
    case FormOutcome::Action::Alert:
        presentFormAlert(router, outcome.alert, this, fields);
        return;
    case FormOutcome::Action::Rename:
        if (updateCardInfo())
            presentFormAlert(router, outcome.alert, this, fields);
        else
            presentFormAlert(router, FormOutcome::inputError(CardsKeys::MSG_CHANGE_SAVE_FAILED, -1), this, fields);
        return;
    case FormOutcome::Action::HandOver:
        router->navigateToViewController(outcome.nextScreen, false, true);
        return;
    }
}

void CardViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    // The editor stays open with its fields as typed.
    Q_UNUSED(alert);
    Q_UNUSED(buttonIndex);
}
