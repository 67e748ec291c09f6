#include "ui/common/UITextFieldGrouped.h"

#include <QVariant>

#include "platform/ui/TextField.h"
#include "util/GroupedNumberFormat.h"

namespace UITextFieldGrouped
{

namespace
{

constexpr char KindProperty[] = "hlvNumberFormat";
enum Kind { None = 0, Amount = 1, OnlyNumber = 2 };

void rewrite(TextField* field, const QString& text)
{
    if (!field)
        return;
    // setText is a programmatic change: it is not asked of the should-change hook and does not run
    // the editing-changed actions again. The text is set even when unchanged, so the cursor always
    // ends up at the end, as after any rewrite.
    if (text != field->text())
        field->setText(text);
    field->setCursorPosition(static_cast<int>(text.size()));
}

void attach(TextField* field, Kind kind)
{
    if (!field)
        return;
    // The text is read as digits: Persian and Arabic-Indic digits, typed, committed or pasted, are the
    // ASCII ones before the field's own rules and the rewrite see them (the rewrite keeps ASCII only).
    field->setNormalizesDigits(true);
    const int current = field->property(KindProperty).toInt();
    if (current == kind)
        return;
    if (current != None)
        field->clearEditingChangedActions();
    field->setProperty(KindProperty, kind);
    field->addEditingChangedAction(kind == Amount ? formatTextAsNumber : formatTextAsOnlyNumber);
}

} // namespace

void formatTextAsNumber(TextField* field)
{
    if (field && !field->text().isEmpty())
        rewrite(field, GroupedNumberFormat::formatTextAsNumber(field->text()));
}

void formatTextAsOnlyNumber(TextField* field)
{
    if (field && !field->text().isEmpty())
        rewrite(field, GroupedNumberFormat::formatTextAsOnlyNumber(field->text()));
}

void attachFormatTextAsNumber(TextField* field)
{
    attach(field, Amount);
}

void attachFormatTextAsOnlyNumber(TextField* field)
{
    attach(field, OnlyNumber);
}

} // namespace UITextFieldGrouped
