#pragma once

#include "ui/common/ServiceFormScreen.h"
#include "ui_GetNationalCodeInSMSTypeViewController.h"

class QLabel;
class QPushButton;
class TextField;

// The national code before the key exchange by SMS (tarvin): it travels in command 100's
// parameters, between two empty fields, and is not stored.
class GetNationalCodeInSMSTypeViewController : public ServiceFormScreen
{
    Q_OBJECT
public:
    static constexpr int NationalCodeLength = 10;

    // Command 100's parameters: an empty field, the code and an empty field, joined by "#".
    static QString keyExchangeParameters(const QString& nationalCode);

    explicit GetNationalCodeInSMSTypeViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::GetNationalCodeInSMSTypeViewController& form() const { return ui; }

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* nationalCodeTextField() const { return m_nationalCodeTextField; }
    QPushButton* okButton() const { return m_okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    void setUp() override;

private:
    Ui::GetNationalCodeInSMSTypeViewController ui{};
    QLabel* m_nationalCodeLabel = nullptr;
    TextField* m_nationalCodeTextField = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
};
