#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/VoucherFormScreen.h"
#include "ui_ChequeIssueRequestViewController.h"

// The cheque-book request (95): the branch code (digits, at most 20) and the book size from a list;
// the size sent follows the chosen index, not the text shown.
class ChequeIssueRequestViewController : public VoucherFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 20;

    explicit ChequeIssueRequestViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* chequeBookCountList() const { return m_countChoice.comboBox(); }
    const Ui::ChequeIssueRequestViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::ChequeIssueRequestViewController ui{};
    ComboBoxChoice m_countChoice;
};
