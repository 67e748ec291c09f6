#pragma once

#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "ui/flow/HalvoraViewController.h"

class QPushButton;

// The first screen of a first run: the user picks Persian or English (stored at once), then accepts
// the rules in an action sheet and goes on to the password set-up. Declining leaves him here.
class LanguageSelectionViewController : public HalvoraViewController,
                                        public AlertViewDelegate,
                                        public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit LanguageSelectionViewController(QObject* parent = nullptr);

    void viewDidLoad() override;

    void persianLanguageSelected();
    void englishLanguageSelected();
    void actionSheetClickedButtonAtIndex(ActionSheet* sheet, int buttonIndex) override;

    QPushButton* persianButton() const { return m_persianButton; }
    QPushButton* englishButton() const { return m_englishButton; }

private:
    void languageSelected(const QString& language);

    QPushButton* m_persianButton = nullptr;
    QPushButton* m_englishButton = nullptr;
};
