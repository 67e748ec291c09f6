#pragma once

#include <QStringList>

#include "platform/ui/AlertView.h"
#include "ui/common/ComboBoxChoice.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui_ChangeFontSizeViewController.h"

// The font size (small, medium, large) chosen from a drop-down list: stored at once when it differs
// from the size the screen was opened with, reported by an alert whose dismissal closes the screen.
// A size the store did not take is reported as an error and the screen stays.
class ChangeFontSizeViewController : public ServiceFormScreen, public DwComboBoxDelegate, public AlertViewDelegate
{
    Q_OBJECT
public:
    explicit ChangeFontSizeViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) override;
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

    // 1 for a stored size 2, 2 for 3, otherwise 0.
    int getActiveIndex() const;
    int userFontSize() const { return m_userFontSize; }
    DwComboBox* fontSizeList() const { return m_choice.comboBox(); }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    int m_userFontSize = 2;
    ComboBoxChoice m_choice;
    Ui::ChangeFontSizeViewController ui{};
};
