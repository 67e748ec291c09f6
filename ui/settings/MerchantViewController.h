#pragma once

#include "model/MerchantInfo.h"
#include "ui/flow/StoredItemEditorScreen.h"

class QLabel;
class QPushButton;
class TextField;

// Adds a merchant id or changes the one under edit: digits only, at most twenty, and never one that
// is stored already.
class MerchantViewController : public StoredItemEditorScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    explicit MerchantViewController(QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* merchantIdTextField() const { return m_merchantIdTextField; }
    QPushButton* okButton() const { return m_okButton; }
    MerchantInfoPtr merchantInfo() const { return m_merchantInfo; }

protected:
    QString titleKey() const override;
    QString recordKeyParam() const override;
    void setUp() override;

private:
    TextField* m_merchantIdTextField = nullptr;
    QLabel* m_merchantIdLabel = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    MerchantInfoPtr m_merchantInfo;
};
