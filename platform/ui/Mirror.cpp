/*
 * Flips a view's direct children left to right by moving them, and right-aligns the text of single
 * widgets. The flipped state is kept as a dynamic property on the view, so each real change of
 * state moves the children once.
 */
#include "platform/ui/Mirror.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace
{
constexpr const char* MirroredProperty = "_hlvChildrenMirrored";
}

bool Mirror::childrenMirrored(const QWidget* view)
{
    return view && view->property(MirroredProperty).toBool();
}

void Mirror::setChildrenMirrored(QWidget* view, bool mirrored)
{
    if (!view || childrenMirrored(view) == mirrored)
        return;
    // The current width is used, so the view needs its final size first; a later resize does not
    // move the children again.
    const int width = view->width();
    for (QObject* child : view->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        const QRect g = widget->geometry();
        // In a view 320 wide, a child at x 10 and 100 wide moves to 210; the same sum takes it
        // back to 10.
        widget->move(width - g.x() - g.width(), g.y());
    }
    view->setProperty(MirroredProperty, mirrored);
}

void Mirror::alignRight(QWidget* widget)
{
    if (!widget)
        return;
    const auto horizontal = Qt::AlignRight | Qt::AlignAbsolute;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(horizontal | (label->alignment() & Qt::AlignVertical_Mask));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setAlignment(horizontal | (edit->alignment() & Qt::AlignVertical_Mask));
    } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        // This reaches only the paragraph at the text cursor; the document-wide selection below
        // aligns the rest.
        text->setAlignment(horizontal);
        QTextCursor cursor(text->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(horizontal);
        cursor.mergeBlockFormat(format);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setStyleSheet(button->styleSheet() + QStringLiteral("text-align: right;"));
    }
}
