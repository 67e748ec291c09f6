#pragma once

#include <QStringList>

#include "edition/Edition.h"
#include "ui/common/RequestFormOutcome.h"
#include "ui/common/ServiceFormScreen.h"
#include "ui/common/TopUpOperatorCode.h"

// What the e-voucher, top-up, cheque and toll-tag forms share over a plain form: the edition as a
// type, the combo boxes' font scale, resource lists in the user's language, and carrying out the
// outcome of a form model (the alert with its focus field, or the request written and handed over).
class VoucherFormScreen : public ServiceFormScreen
{
    Q_OBJECT
public:
    using ServiceFormScreen::ServiceFormScreen;

protected:
    Edition editionKind() const;
    // The combo boxes' font scale for the stored font size.
    double comboScale();
    // A UI text array in the user's language (empty when the dictionary has none).
    QStringList uiList(const QString& key);
    // The UI texts of keys in the user's language, for the models.
    TopUpOperatorCode::TextLookup textLookup();

    // An alert (the focus to the named field of the layout) or the hand-over. True when handed over.
    bool perform(const RequestFormOutcome& outcome);
};
