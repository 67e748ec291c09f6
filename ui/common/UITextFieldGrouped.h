#pragma once

class TextField;

// The grouped-number binding of text fields: after every change the user makes, an amount field is
// shown grouped by thousands with "," and a number field keeps only its numeric content, group by
// group for numbers written with "-". The rewrite puts the cursor at the end and does not run the
// field's editing-changed actions again.
namespace UITextFieldGrouped
{

// Rewrites the field's text now.
void formatTextAsNumber(TextField* field);
void formatTextAsOnlyNumber(TextField* field);

// Makes the rewrite the field's editing-changed action and has the field take Persian and
// Arabic-Indic digits as ASCII digits. Attaching again (a form's set-up runs on every appearance)
// keeps a single action; a field has one kind at a time.
void attachFormatTextAsNumber(TextField* field);
void attachFormatTextAsOnlyNumber(TextField* field);

} // namespace UITextFieldGrouped
