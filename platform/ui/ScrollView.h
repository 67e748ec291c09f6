#pragma once

#include <QRect>
#include <QScrollArea>
#include <QSizeF>

// A scroll view: a QScrollArea whose content widget holds the screen's elements at fixed positions,
// with a content size in points. While the keyboard shows, a form's scroll view shrinks to end at the
// keyboard's top edge so the part under the keyboard can be scrolled into sight.
class ScrollView : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);

    // The content widget (made on first use when the layout gave none).
    QWidget* contentView();
    QSizeF contentSize() const;
    void setContentSize(const QSizeF& size);

    // Shrinks the scroll view to its parent's rectangle ending at the top of `keyboard` (in window
    // coordinates); never taller than the parent, never below 0 height.
    void shrinkAboveKeyboard(const QRect& keyboardInWindow);
    // Back to the parent's whole rectangle.
    void fillParent();
};
