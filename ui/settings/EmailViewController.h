#pragma once

#include "model/EmailInfo.h"
#include "ui/common/StoredItemEditorScreen.h"
#include "ui_EmailViewController.h"

// Adds or changes one stored e-mail address (title and address). A new address stored while the
// editor serves a send command completes the request and goes to the PIN step.
class EmailViewController : public StoredItemEditorScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 100;

    explicit EmailViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* emailTitleTextField() const { return ui.emailTitleTextField; }
    TextField* emailAddressTextField() const { return ui.emailAddressTextField; }
    QPushButton* okButton() const { return ui.okButton; }
    EmailInfoPtr emailInfo() const { return m_emailInfo; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    QString recordKeyParam() const override;
    void setUp() override;

private:
    Ui::EmailViewController ui{};
    // Stores the typed fields; false (after a log line, with the records as they were) on a store error.
    bool store(const QString& title, const QString& address);

    EmailInfoPtr m_emailInfo;
};
