/*
 * Holds what the toll-tag charge screens share: the amount list and the label and field for an
 * amount of the user's own. A derived screen calls createAmountList while loading, then
 * updateOtherAmount whenever the amount box reports a change. On OK it reads amountChoice and
 * otherAmountText.
 */
#include "ui/tolltags/TollTagChargeScreen.h"

#include <QLabel>

#include "platform/ui/TextField.h"
#include "ui/common/GroupedAmountField.h"
#include "ui/tolltags/TollTagKeys.h"

const QStringList& TollTagChargeScreen::chargeAmounts()
{
    // A flag of its own marks the read, so a list that comes back empty is not fetched again on
    // each call.
    if (!m_amountsRead) {
        m_chargeAmounts = uiList(QLatin1String(TollTagKeys::voucher_amounts_rfid));
        m_amountsRead = true;
    }
    return m_chargeAmounts;
}

void TollTagChargeScreen::createAmountList(QWidget* parent, int top, QLabel* otherAmountLabel,
                                           TextField* otherAmountField)
{
    // Stored first because hideOtherAmount at the end works through these pointers; the widgets
    // themselves come from the caller.
    m_otherAmountLabel = otherAmountLabel;
    m_otherAmountField = otherAmountField;
    limitLength(otherAmountField, MaxOtherAmountLength);
    GroupedAmountField::attach(otherAmountField);
    otherAmountField->setReturnHandler([](TextField* field) { field->clearFocus(); });
    m_amountChoice.create(parent, 10, top, 300, comboScale(), chargeAmounts(), this);
    hideOtherAmount();
}

void TollTagChargeScreen::updateOtherAmount()
{
    if (!chargeAmountList())
        return;
    // The last entry is read again from the resources.
    const QStringList fresh = uiList(QLatin1String(TollTagKeys::voucher_amounts_rfid));
    const std::optional<QString> chosen = amountChoice().chosen();
    // The emptiness test must precede constLast(), which needs at least one entry.
    const bool other = chosen && !fresh.isEmpty() && *chosen == fresh.constLast();
    if (m_otherAmountLabel)
        m_otherAmountLabel->setVisible(other);
    if (m_otherAmountField)
        m_otherAmountField->setVisible(other);
}

void TollTagChargeScreen::hideOtherAmount()
{
    if (m_otherAmountLabel)
        m_otherAmountLabel->setVisible(false);
    if (m_otherAmountField)
        m_otherAmountField->setVisible(false);
}

ListChoice TollTagChargeScreen::amountChoice() const
{
    // Before the list exists the choice is empty, which TollTagAmountRule::amount answers with an
    // alert key.
    if (!chargeAmountList())
        return {};
    return {chargeAmountList()->arrayData(), chargeAmountList()->selectedIndex()};
}

QString TollTagChargeScreen::otherAmountText() const
{
    return m_otherAmountField ? m_otherAmountField->text() : QString();
}
