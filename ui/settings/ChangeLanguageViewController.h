#pragma once

#include "platform/ui/AlertView.h"
#include "ui/common/HalvoraViewController.h"
#include "ui_ChangeLanguageViewController.h"

// Two buttons, Persian and English (their captions are the layout's): the choice is stored at once,
// an alert reports it, and its dismissal returns to the main menu, whose screens are made anew in
// the new language.
class ChangeLanguageViewController : public HalvoraViewController, public AlertViewDelegate
{
    Q_OBJECT
public:
    explicit ChangeLanguageViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void persianLanguageSelected();
    void englishLanguageSelected();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    QPushButton* persianButton() const { return ui.persianButton; }
    QPushButton* englishButton() const { return ui.englishButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    void languageSelected(const QString& language);

    Ui::ChangeLanguageViewController ui{};
};
