#pragma once

#include "model/MerchantInfo.h"
#include "ui/common/StoredItemEditorScreen.h"
#include "ui_MerchantViewController.h"

// Adds a merchant id or changes the one under edit: digits only, at most twenty, and never one that
// is stored already.
class MerchantViewController : public StoredItemEditorScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    explicit MerchantViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* merchantIdTextField() const { return ui.merchantIdTextField; }
    QPushButton* okButton() const { return ui.okButton; }
    MerchantInfoPtr merchantInfo() const { return m_merchantInfo; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    QString recordKeyParam() const override;
    void setUp() override;

private:
    Ui::MerchantViewController ui{};
    MerchantInfoPtr m_merchantInfo;
};
