#pragma once

#include <QPointer>

#include "ui/common/ComboBoxChoice.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/ListChoice.h"
#include "ui/common/VoucherFormScreen.h"

class QLabel;
class TextField;

// What the toll-tag charge screens share: the amount box over the toll-tag amounts and the
// other-amount label and field, shown only while the list's last entry ("other amount") is chosen.
// The amount itself follows TollTagAmountRule.
class TollTagChargeScreen : public VoucherFormScreen, public DwComboBoxDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxOtherAmountLength = 20;

    using VoucherFormScreen::VoucherFormScreen;

    DwComboBox* chargeAmountList() const { return m_amountChoice.comboBox(); }

protected:
    // The amount box at (10, top) in the parent, and the other-amount widgets it shows and hides.
    void createAmountList(QWidget* parent, int top, QLabel* otherAmountLabel, TextField* otherAmountField);
    // Shows the other-amount widgets when the amount box's chosen entry equals the list's last entry.
    void updateOtherAmount();
    void hideOtherAmount();
    ListChoice amountChoice() const;
    QString otherAmountText() const;
    const QStringList& chargeAmounts();

private:
    ComboBoxChoice m_amountChoice;
    QStringList m_chargeAmounts;
    bool m_amountsRead = false;
    QPointer<QLabel> m_otherAmountLabel;
    QPointer<TextField> m_otherAmountField;
};
