#pragma once

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_SelectNumlastTransViewController.h"

// How many of the last transactions (3, 5 or 10) the bank sends with 104 (TransactionCountForm); the
// PIN step follows. The parameters the service menu wrote are kept as the screen received them, so a
// second OK replaces the count instead of adding one.
class SelectNumlastTransViewController : public ServiceFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    explicit SelectNumlastTransViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void okButtonTapped();

    DwComboBox* numTransationComboBox() const { return m_choice.comboBox(); }
    QString numTransaction() const { return m_numTransaction; }
    QLabel* selectNumTranslabel() const { return ui.selectNumTranslabel; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::SelectNumlastTransViewController ui{};
    ComboBoxChoice m_choice;
    QString m_numTransaction;
    QString m_receivedParameters;
    qsizetype m_listedCounts = 0; // entries of the count list; none: no count can be chosen
};
