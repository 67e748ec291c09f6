#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/VoucherFormScreen.h"
#include "ui_TarvinTypeDirectedEvocherViewController.h"

// The first step of a directed top-up: the mobile number to charge, typed or the user's own
// registered number chosen from the list. OK checks the number and opens the edition's second step
// with the number in its "98" form as the parameters.
class TarvinTypeDirectedEvocherViewController : public VoucherFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit TarvinTypeDirectedEvocherViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* listMobileNumber() const { return m_numberChoice.comboBox(); }
    const Ui::TarvinTypeDirectedEvocherViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    QString registeredNumber();

    Ui::TarvinTypeDirectedEvocherViewController ui{};
    ComboBoxChoice m_numberChoice;
};
