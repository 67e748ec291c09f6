#pragma once

#include "platform/ui/AlertView.h"
#include "ui/cards/CardEditorForm.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_CardViewController.h"

// The card editor: a number already in the user's list renames that card on the device; a new one
// starts its registration with the bank (CardEditorForm). The editor never stores a card itself.
class CardViewController : public ServiceFormScreen, public AlertViewDelegate
{
    Q_OBJECT
public:
    explicit CardViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    // Whether a card of the user's list has the typed number; whether any stored card bears the title.
    bool isExitsCardNumber(const QString& number);
    bool isTitleExists(const QString& title);
    // The first card of the user's list with the typed number takes the typed title; false when the
    // store did not take it.
    bool updateCardInfo();

    TextField* cardTitleTextField() const { return ui.cardTitleTextField; }
    TextField* cardNumberTextField() const { return ui.cardNumberTextField; }
    QLabel* cardTitleLabel() const { return ui.cardTitleLabel; }
    QLabel* cardNumberLabel() const { return ui.cardNumberLabel; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    CardEditorForm::Input input() const;

    Ui::CardViewController ui{};
};
