#pragma once

#include "platform/ui/ActionSheet.h"
#include "ui/flow/HalvoraViewController.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The terms of registering a card (request in card mode) or an account with the bank. OK goes on to
// the PIN step with the registration request; who does not agree leaves by the back button.
class AgreementViewController : public HalvoraViewController, public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit AgreementViewController(QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void okButtonTapped();

    QTextEdit* textView() const { return m_textView; }

private:
    QTextEdit* m_textView = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
};
