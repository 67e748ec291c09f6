#pragma once

#include "model/EmailInfo.h"
#include "ui/flow/StoredItemEditorScreen.h"

class QLabel;
class QPushButton;
class TextField;

// Adds or changes one stored e-mail address (title and address). A new address stored while the
// editor serves a send command completes the request and goes to the PIN step.
class EmailViewController : public StoredItemEditorScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 100;

    explicit EmailViewController(QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* emailTitleTextField() const { return m_emailTitleTextField; }
    TextField* emailAddressTextField() const { return m_emailAddressTextField; }
    QPushButton* okButton() const { return m_okButton; }
    EmailInfoPtr emailInfo() const { return m_emailInfo; }

protected:
    QString titleKey() const override;
    QString recordKeyParam() const override;
    void setUp() override;

private:
    // Stores the typed fields; false (after a log line, with the records as they were) on a store error.
    bool store(const QString& title, const QString& address);

    TextField* m_emailTitleTextField = nullptr;
    TextField* m_emailAddressTextField = nullptr;
    QLabel* m_emailTitleLabel = nullptr;
    QLabel* m_emailAddressLabel = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    EmailInfoPtr m_emailInfo;
};
