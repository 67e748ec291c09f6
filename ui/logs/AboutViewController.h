#pragma once

#include "ui/common/HalvoraViewController.h"
#include "ui_AboutViewController.h"

class QLabel;
class QTextEdit;

// The bank's logo, its name and a text naming it.
class AboutViewController : public HalvoraViewController
{
    Q_OBJECT
public:
    explicit AboutViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The about text of the language, filled with the bank's name.
    QString aboutText();

    QTextEdit* textView() const { return ui.textView; }
    QLabel* bankMessageLabel() const { return ui.bankMessageLabel; }
    QLabel* logoImageView() const { return ui.logoImageView; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    QString bankName();

    Ui::AboutViewController ui{};
};
