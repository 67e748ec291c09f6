#pragma once

class QWidget;

// Right-to-left by hand: the application stays LeftToRight (so Qt never flips alignments a second
// time) and screens mirror where they say so.
class Mirror
{
public:
    // Places the view's direct children at their mirror positions within the view's width (x becomes
    // width - x - child width). Remembers the state, so asking again for the same state does nothing.
    static void setChildrenMirrored(QWidget* view, bool mirrored);
    static bool childrenMirrored(const QWidget* view);

    // Right alignment that Qt does not flip (Qt::AlignRight | Qt::AlignAbsolute, vertical kept), for
    // labels, line edits, text edits and buttons.
    static void alignRight(QWidget* widget);
};
