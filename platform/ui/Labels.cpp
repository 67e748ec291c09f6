/*
 * Switches labels to Qt::PlainText, so markup in their text appears as typed characters; null
 * arguments are ignored.
 */
#include "platform/ui/Labels.h"

#include <QLabel>

void Labels::makePlain(QLabel* label)
{
    if (label)
        label->setTextFormat(Qt::PlainText);
}

void Labels::makeAllPlain(QWidget* root)
{
    if (!root)
        return;
    if (auto* label = qobject_cast<QLabel*>(root))
        makePlain(label);
    for (QLabel* label : root->findChildren<QLabel*>())
        makePlain(label);
}
