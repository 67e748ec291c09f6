/*
 * Connects a text field to the grouping formatter and reads its amount back without commas:
 * "1,250,000" gives "1250000".
 */
#include "ui/common/GroupedAmountField.h"

#include "platform/ui/TextField.h"
#include "ui/common/UITextFieldGrouped.h"

namespace GroupedAmountField
{

void attach(TextField* field)
{
    UITextFieldGrouped::attachFormatTextAsNumber(field);
}

QString amountText(const TextField* field)
{
    return field ? withoutGrouping(field->text()) : QString();
}

} // namespace GroupedAmountField
