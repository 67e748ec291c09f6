#include "ui/transfers/PasswordChangeScreen.h"

#include "platform/ui/TextField.h"
#include "ui/common/FormAlertPresenter.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/transfers/TransferKeys.h"

PasswordChangeScreen::PasswordChangeScreen(const ApplicationContext& app, PasswordChangeForm::Kind kind,
                                           QObject* parent)
    : ServiceFormScreen(app, parent), m_kind(kind)
{
}

QString PasswordChangeScreen::titleKey() const
{
    return QLatin1String(TransferKeys::TITLE_CHANGE_ACCOUNT_PASS);
}

void PasswordChangeScreen::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(m_fields.okButtonLabel);
    connect(m_fields.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    for (TextField* field : {m_fields.current, m_fields.newPassword, m_fields.repeated}) {
        limitLength(field, PasswordChangeForm::MaxLength);
        field->setSecureTextEntry(true);
        field->setKeyboardType(TextField::KeyboardType::NumberPad);
        field->setDigitsOnly(true);
    }
    m_fields.current->setNextField(m_fields.newPassword);
    m_fields.newPassword->setNextField(m_fields.repeated);
}

void PasswordChangeScreen::setUp()
{
    const bool rtl = isPersian();
    const char* firstLabel = m_kind == PasswordChangeForm::Kind::AccountPassword ? TransferKeys::TITLE_CURRENT_PASSWORD
                                                                                 : TransferKeys::TITLE_OLD_PASSWOR;
    const std::pair<QLabel*, const char*> labels[] = {{m_fields.currentLabel, firstLabel},
                                                      {m_fields.newLabel, TransferKeys::TITLE_NEW_PASSWORD},
                                                      {m_fields.repeatLabel, TransferKeys::TITLE_NEW_PASSWORD_REP}};
    for (const auto& [label, key] : labels) {
        label->setText(uiText(QLatin1String(key)));
        ScreenLook::alignForLanguage(label, rtl);
    }
    m_fields.okButtonLabel->setText(uiText(QLatin1String(TransferKeys::BTN_LOGIN)));
    for (TextField* field : {m_fields.current, m_fields.newPassword, m_fields.repeated})
        UITextFieldGrouped::attachFormatTextAsOnlyNumber(field);
    m_fields.current->setFocus();
}

void PasswordChangeScreen::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    const PasswordChangeForm::Input input{m_fields.current->text(), m_fields.newPassword->text(),
                                          m_fields.repeated->text()};
    const FormOutcome outcome = PasswordChangeForm::submit(m_kind, edition(), input, router->getCommandRequestInfo());
    if (outcome.action == FormOutcome::Action::HandOver) {
        router->navigateToViewController(outcome.nextScreen, false, true);
        return;
    }
    presentFormAlert(router, outcome.alert, nullptr, {m_fields.current, m_fields.newPassword, m_fields.repeated});
}
