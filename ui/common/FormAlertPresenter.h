#pragma once

#include <QList>

#include "ui/common/FormOutcome.h"

class AlertViewDelegate;
class NavigateDelegate;
class QWidget;

// Shows a form's alert through the router, in the user's language, with the delegate that hears its
// dismissal; the alert's field (an index into `fields`) takes the focus.
void presentFormAlert(NavigateDelegate* router, const FormAlert& alert, AlertViewDelegate* delegate,
                      const QList<QWidget*>& fields);
