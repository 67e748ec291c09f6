#include "ui/cards/AccountViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/EditionSettings.h"
#include "model/AccountBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cards/CardsKeys.h"
#include "ui/common/FormAlertPresenter.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"

namespace
{

bool digitsAndDashes(const QString& text)
{
    for (const QChar c : text) {
        if (c != u'-' && (c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

} // namespace

AccountViewController::AccountViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString AccountViewController::titleKey() const
{
    return QLatin1String(CardsKeys::TITLE_ACCOUNT_MENU);
}

void AccountViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.accountTitleTextField, AccountEditorForm::MaxTitleLength);
    refuseParameterDelimiters(ui.accountTitleTextField);
    // Digits and the "-" between the number's groups, Persian digits taken as theirs.
    ui.accountNumberTextField->setKeyboardType(TextField::KeyboardType::NumbersAndPunctuation);
    ui.accountNumberTextField->setNormalizesDigits(true);
    ui.accountNumberTextField->setShouldChange([](TextField* field, int start, int length, const QString& replacement) {
        return digitsAndDashes(replacement) &&
               lengthAllowed(field, start, length, replacement, AccountEditorForm::MaxNumberLength);
    });
    ui.accountTitleTextField->setNextField(ui.accountNumberTextField);
    ui.accountNumberTextField->setReturnHandler([this](TextField*) { ui.okButton->setFocus(); });
}

void AccountViewController::setUp()
{
    const bool rtl = isPersian();
    ui.accountTitleTextField->setFocus();
    ui.accountTitleLabel->setText(uiText(QLatin1String(CardsKeys::TXT_ACCOUNT_TITLE)));
    ui.accountNumberLabel->setText(uiText(QLatin1String(CardsKeys::TXT_ACCOUNT_NUMBER)));
    ScreenLook::alignForLanguage(ui.accountTitleLabel, rtl);
    ScreenLook::alignForLanguage(ui.accountNumberLabel, rtl);
    ui.okButtonLabel->setText(uiText(QLatin1String(CardsKeys::BTN_CARD_OK)));
    if (navigateDelegate()) {
        const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        if (!request.accountNumber().isEmpty()) {
            ui.accountNumberTextField->setText(request.accountNumber());
            ui.accountTitleTextField->setText(request.accountTitle());
        }
        // sorbel renames only an account the editor opened on; a new number stays editable.
        if (edition().is(Edition::sorbel))
            ui.accountNumberTextField->setReadOnly(!request.accountNumber().isEmpty() &&
                                                   !storedWithNumber(request.accountNumber()).isEmpty());
    }
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.accountNumberTextField);
}

QList<AccountInfoPtr> AccountViewController::storedWithNumber(const QString& number)
{
    AccountBC accounts(app());
    return edition().is(Edition::sorbel) ? accounts.accountInfoListByAccountNumber(number)
                                         : accounts.accountInfoListByAccountNumber(number, true);
}

bool AccountViewController::isExitsAccountNumber(const QString& number)
{
    return !storedWithNumber(number).isEmpty();
}

bool AccountViewController::isAccountTitleExists(const QString& title)
{
    return !AccountBC(app()).accountInfoListByAccountName(title, true).isEmpty();
}

bool AccountViewController::updateAccountInfo()
{
    const QList<AccountInfoPtr> found = storedWithNumber(ui.accountNumberTextField->text());
    if (found.isEmpty())
        return false;
    const AccountInfoPtr& account = found.constFirst();
    const QString before = account->accountTitle();
    account->setAccountTitle(ui.accountTitleTextField->text());
    if (AccountBC(app()).saveCurrentContext())
        return true;
    account->setAccountTitle(before);
    qWarning().noquote() << "error is"
                         << "the account title could not be saved"
                         << "updateAccountInfo";
    return false;
}

void AccountViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    const AccountEditorForm::Input input{ui.accountTitleTextField->text(), ui.accountNumberTextField->text(),
                                         !ui.accountNumberTextField->isReadOnly()};
    const FormOutcome outcome = AccountEditorForm::submit(
        edition(), input, [this](const QString& number) { return isExitsAccountNumber(number); },
        [this](const QString& title) { return isAccountTitleExists(title); }, router->getCommandRequestInfo());
    const QList<QWidget*> fields{ui.accountTitleTextField, ui.accountNumberTextField};
    FormAlert shown = outcome.alert;
    switch (outcome.action) {
    case FormOutcome::Action::HandOver:
        router->navigateToViewController(outcome.nextScreen, false, true);
        return;
    case FormOutcome::Action::Rename:
        if (!updateAccountInfo())
            shown = FormOutcome::inputError(CardsKeys::MSG_CHANGE_SAVE_FAILED, -1);
        break;
    case FormOutcome::Action::Alert:
        break;
    }
    m_closeOnDismiss = shown.closesForm;
    presentFormAlert(router, shown, this, fields);
}

void AccountViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    Q_UNUSED(buttonIndex);
    if (m_closeOnDismiss && navigateDelegate()) {
        m_closeOnDismiss = false;
        navigateDelegate()->popCurrentViewController();
    }
}
