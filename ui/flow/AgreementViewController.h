#pragma once

#include "platform/ui/ActionSheet.h"
#include "ui/common/HalvoraViewController.h"
#include "ui_AgreementViewController.h"

// The terms of registering a card (request in card mode) or an account with the bank. OK goes on to
// the PIN step with the registration request; who does not agree leaves by the back button.
class AgreementViewController : public HalvoraViewController, public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit AgreementViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void okButtonTapped();

    QTextEdit* textView() const { return ui.textView; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    Ui::AgreementViewController ui{};
};
