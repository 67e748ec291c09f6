#pragma once

#include "model/FaxInfo.h"
#include "ui/flow/StoredItemEditorScreen.h"

class QLabel;
class QPushButton;
class TextField;

// Adds or changes one stored fax number (title and number, twelve characters each). Saving an
// unchanged record says so and stays; every other save closes the editor.
class FaxViewController : public StoredItemEditorScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 12;

    explicit FaxViewController(QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* faxTitleTextField() const { return m_faxTitleTextField; }
    TextField* faxNumberTextField() const { return m_faxNumberTextField; }
    QPushButton* okButton() const { return m_okButton; }

protected:
    QString titleKey() const override;
    QString recordKeyParam() const override;
    void setUp() override;

private:
    void store(const QString& title, const QString& number);

    TextField* m_faxTitleTextField = nullptr;
    TextField* m_faxNumberTextField = nullptr;
    QLabel* m_faxTitleLabel = nullptr;
    QLabel* m_faxNumberLabel = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    FaxInfoPtr m_faxInfo;
};
