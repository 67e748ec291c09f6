#include "ui/transfers/GetShabaCodeViewController.h"

#include <QLabel>
#include <QPushButton>

#include "edition/ResourceManager.h"
#include "platform/ui/TextField.h"
#include "ui/common/FormAlertPresenter.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/common/UserSettings.h"
#include "ui/transfers/IbanLookupForm.h"
#include "ui/transfers/TransferKeys.h"

GetShabaCodeViewController::GetShabaCodeViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString GetShabaCodeViewController::titleKey() const
{
    return QLatin1String(TransferKeys::TITLE_SHABA);
}

QStringList GetShabaCodeViewController::accountTypesList()
{
    if (m_accountTypesList.isEmpty())
        m_accountTypesList = ResourceManager::getUIArrayResourceName(
            app().texts, QLatin1String(TransferKeys::AccountType_list), language());
    return m_accountTypesList;
}

void GetShabaCodeViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    // Digits only, Persian digits taken as theirs; no length limit.
    ui.accountNumberTextField->setDigitsOnly(true);
    connect(ui.accountNumberTextField, &TextField::editingDidBegin, this, [this]() {
        ui.accountNumberTextField->setKeyboardType(TextField::KeyboardType::NumbersAndPunctuation);
        ui.accountNumberTextField->setDigitsOnly(true);
    });
    m_choice.create(view(), 20, 40, 280, ComboBoxChoice::scaleForFontSize(UserSettings::fontSize(userBC())),
                    accountTypesList(), this, 1);
    m_choice.comboBox()->setSelectedIndex(0);
}

void GetShabaCodeViewController::setUp()
{
    const bool rtl = isPersian();
    ui.accountNumberTextField->setFocus();
    ui.accountTypeLabel->setText(uiText(QLatin1String(TransferKeys::TITLE_ACCOUNT_TYPE)));
    ui.accountNumberLabel->setText(uiText(QLatin1String(TransferKeys::TITLE_ACCOUNT_NUMBER)));
    ScreenLook::alignForLanguage(ui.accountTypeLabel, rtl);
    ScreenLook::alignForLanguage(ui.accountNumberLabel, rtl);
    ui.okButtonLabel->setText(uiText(QLatin1String(TransferKeys::TITLE_OK)));
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.accountNumberTextField);
}

void GetShabaCodeViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    Q_UNUSED(comboBox);
    Q_UNUSED(selectedIndex);
}

void GetShabaCodeViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    const QStringList kinds = accountTypesList();
    const int chosen = m_choice.comboBox() ? m_choice.comboBox()->selectedIndex() : -1;
    const IbanLookupForm::Input input{kinds.value(chosen), uiText(QLatin1String(TransferKeys::CreditAccount)),
                                      ui.accountNumberTextField->text()};
    const FormOutcome outcome = IbanLookupForm::submit(input, router->getCommandRequestInfo());
    if (outcome.action == FormOutcome::Action::HandOver) {
        router->navigateToViewController(outcome.nextScreen, false, true);
        return;
    }
    presentFormAlert(router, outcome.alert, nullptr, {ui.accountNumberTextField});
}
