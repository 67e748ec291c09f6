/*
 * Shows a form's alert, then moves the focus to the field it names; without a router neither
 * happens.
 */
#include "ui/common/FormAlertPresenter.h"

#include <QWidget>

#include "ui/common/NavigateDelegate.h"

void presentFormAlert(NavigateDelegate* router, const FormAlert& alert, AlertViewDelegate* delegate,
                      const QList<QWidget*>& fields)
{
    if (!router)
        return;
    router->showLanguageBasedAlert(alert.titleKey, alert.messageKey, alert.buttonKey, delegate);
    // -1, an index past the list or a null entry skips the focus.
    if (alert.focusField >= 0 && alert.focusField < fields.size() && fields.at(alert.focusField))
        fields.at(alert.focusField)->setFocus();
}
