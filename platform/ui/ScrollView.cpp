/*
 * Keeps one content widget inside a scroll area, created on first use if none is set, and fits the
 * view to its parent or to the part above the keyboard.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

ScrollView::ScrollView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Clear like the phone's scroll views: the screen's background shows through.
    viewport()->setAutoFillBackground(false);
}

QWidget* ScrollView::contentView()
{
    if (!widget()) {
        auto* content = new QWidget;
        content->setAutoFillBackground(false);
        content->resize(viewport()->size());
        setWidget(content);
    }
    return widget();
}

QSizeF ScrollView::contentSize() const
{
    return widget() ? QSizeF(widget()->size()) : QSizeF();
}

void ScrollView::setContentSize(const QSizeF& size)
{
    // Otherwise the scroll area could fit the content to its viewport and undo the size set next.
    setWidgetResizable(false);
    contentView()->resize(size.toSize());
}

void ScrollView::shrinkAboveKeyboard(const QRect& keyboardInWindow)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QRect bounds = parent->rect();
    // The keyboard's top edge in the parent's coordinates.
    const int keyboardTop = parent->mapFrom(parent->window(), keyboardInWindow.topLeft()).y();
    // A parent 460 high whose top is at window y = 20, with the keyboard at 264, gives 244. A
    // keyboard below the parent leaves the full height; one starting above the parent's top gives
    // 0.
    const int height = std::clamp(keyboardTop - bounds.top(), 0, bounds.height());
    setGeometry(bounds.x(), bounds.y(), bounds.width(), height);
}

void ScrollView::fillParent()
{
    if (QWidget* parent = parentWidget())
        setGeometry(parent->rect());
}
