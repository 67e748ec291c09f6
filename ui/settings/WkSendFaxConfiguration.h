#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_WkSendFaxConfiguration.h"

// After a fax number is picked: the report type and the count of transactions complete the request
// (number, "#", type, "#", count) before the PIN step. The number is the one the screen received, so
// coming back and confirming again never appends the options twice.
class WkSendFaxConfiguration : public ServiceFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxCountLength = 9;

    explicit WkSendFaxConfiguration(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* selectionTypeSendViaFaxComboBox() const { return m_choice.comboBox(); }
    TextField* countTransTextField() const { return ui.countTransTextField; }
    QPushButton* okButton() const { return ui.okButton; }
    QString typeTrans() const { return m_typeTrans; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::WkSendFaxConfiguration ui{};
    ComboBoxChoice m_choice;
    QString m_faxNumber;
    QString m_typeTrans;
};
