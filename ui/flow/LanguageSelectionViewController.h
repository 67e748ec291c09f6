#pragma once

#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "ui/common/HalvoraViewController.h"
#include "ui_LanguageSelectionViewController.h"

// The first screen of a first run: the user picks Persian or English (stored at once), then accepts
// the rules in an action sheet and goes on to the password set-up. Declining leaves him here.
class LanguageSelectionViewController : public HalvoraViewController,
                                        public AlertViewDelegate,
                                        public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit LanguageSelectionViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;

    void persianLanguageSelected();
    void englishLanguageSelected();
    void actionSheetClickedButtonAtIndex(ActionSheet* sheet, int buttonIndex) override;

    QPushButton* persianButton() const { return ui.persianButton; }
    QPushButton* englishButton() const { return ui.englishButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    void languageSelected(const QString& language);

    Ui::LanguageSelectionViewController ui{};
};
