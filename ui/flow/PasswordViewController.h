#pragma once

#include "ui/common/ServiceFormScreen.h"
#include "ui_PasswordViewController.h"

class CommandRequestInfo;
class QLabel;
class QPushButton;
class TextField;
struct EditionSettings;

// The PIN step: the card PIN or the account password of a request, checked by the edition's length
// rules and put into the request. Normally the confirm screen follows; for a verified transfer and
// a sorbel bill payment by card the confirmation came first and this step sends.
class PasswordViewController : public ServiceFormScreen
{
    Q_OBJECT
public:
    static constexpr int MaxPinLength = 20;

    // The first failing length rule's message key, or "" when the PIN passes.
    static QString checkPass(const QString& pin, const EditionSettings& settings, bool cardMode,
                             int minAccountPassDigits);
    // The requests whose confirmation comes before the PIN (so this step sends them).
    static bool confirmedBeforePin(const CommandRequestInfo& request, const EditionSettings& settings);

    explicit PasswordViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::PasswordViewController& form() const { return ui; }

    void viewDidLoad() override;
    void okButtonTapped();
    bool isRelatedAccount() const { return m_isRelatedAccount; }

    TextField* pinTextField() const { return m_pinTextField; }
    QLabel* pinLabel() const { return m_pinLabel; }
    QPushButton* okButton() const { return m_okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    void setUp() override;

private:
    Ui::PasswordViewController ui{};
    QLabel* m_pinLabel = nullptr;
    TextField* m_pinTextField = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    bool m_isRelatedAccount = false;
};
