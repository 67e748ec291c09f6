#pragma once

#include "ui/common/HalvoraViewController.h"
#include "ui_SwitchExitViewController.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The notice after the bank accepted the mobile number: the activation key comes by other means,
// and OK leads on to the activation-key entry. The root of the stack that the reply installs.
class SwitchExitViewController : public HalvoraViewController
{
    Q_OBJECT
public:
    explicit SwitchExitViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::SwitchExitViewController& form() const { return ui; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void okButtonTapped();

    QTextEdit* textView() const { return m_textView; }
    QPushButton* okButton() const { return m_okButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    Ui::SwitchExitViewController ui{};
    QTextEdit* m_textView = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
};
