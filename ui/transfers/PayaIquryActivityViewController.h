#pragma once

#include "ui/common/ServiceFormScreen.h"
#include "ui_PayaIquryActivityViewController.h"

class QLabel;
class QPushButton;
class TextField;

// The Paya status inquiry (command 80, set by the menu): the Paya code of an earlier transfer becomes
// the request's whole parameter text, and the confirm screen follows without a PIN.
class PayaIquryActivityViewController : public ServiceFormScreen
{
    Q_OBJECT
public:
    static constexpr int payaCodeMaxLength = 34;

    explicit PayaIquryActivityViewController(const ApplicationContext& app, QObject* parent = nullptr);
    const Ui::PayaIquryActivityViewController& form() const { return ui; }

    void viewDidLoad() override;
    void okButton();

    TextField* payaCodeTextField() const { return ui.payaCodeTextField; }
    QPushButton* okButtonWidget() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::PayaIquryActivityViewController ui{};
};
