#pragma once

#include "ui/common/ChoiceButtonsScreen.h"
#include "ui_SelectTypeBillpaymentViewController.h"

// How the bill's identifiers come in: read from its barcode (the reader) or typed (the bill form,
// empty). The request, with its command already chosen, goes on unchanged.
class SelectTypeBillpaymentViewController : public ChoiceButtonsScreen
{
    Q_OBJECT
public:
    explicit SelectTypeBillpaymentViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewWillAppear(bool animated) override;

    QPushButton* payViaBarcodeButton() const { return ui.firstButton; }
    QPushButton* payAutomaticButton() const { return ui.secondButton; }
    QLabel* payViaBarCodeLabel() const { return ui.firstButtonLabel; }
    QLabel* payAutomaticLabel() const { return ui.secondButtonLabel; }

protected:
    QWidget* loadView() override { return setUpChoices(ui); }
    QString titleKey() const override;
    Choice firstChoice() const override;
    Choice secondChoice() const override;

private:
    Ui::SelectTypeBillpaymentViewController ui{};
};
