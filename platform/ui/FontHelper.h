#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Fonts in layout points. One conversion, used everywhere: 1 layout point = 1 logical pixel, so a
// size is stored in the QFont as points x 72 / the screen's logical DPI (setPointSizeF, fractions kept:
// 8.5, 19.5 and 25.5 stay exact). Layouts give their font sizes in layout points too; building a
// screen's layout converts them and remembers each widget's layout size.
class FontHelper
{
public:
    static double toQtPoints(double layoutPoints);
    static double toLayoutPoints(double qtPoints);

    // A font of `family` at `layoutPoints`; the system font when the family is empty.
    static QFont font(const QString& family, double layoutPoints, bool bold = false);
    static QFont systemFont(double layoutPoints) { return font(QString(), layoutPoints, false); }
    static QFont boldSystemFont(double layoutPoints) { return font(QString(), layoutPoints, true); }
    // The size of `font` in layout points.
    static double layoutPointSize(const QFont& font);
    // Gives the widget's font the size (family and weight kept).
    static void setLayoutPointSize(QWidget* widget, double layoutPoints);

    // The widget's size as laid out: remembered the first time it is asked (or when the layout was
    // loaded), so scaling again starts from the same size.
    static double rememberedLayoutSize(QWidget* widget);
    static void rememberLayoutSize(QWidget* widget);

    // Scales a screen's fonts to factor x the layout size, never compounding. The elements scaled:
    // when the view's first child widget is exactly a scroll view (ScrollView or QScrollArea, not a
    // table), that scroll view's content widget's direct children, else the view's direct children;
    // deeper elements are left alone. Of those: labels (and subclasses); buttons of exactly
    // QPushButton with a title; line edits and text edits (and subclasses). Others are left alone.
    static void scaleFonts(QWidget* view, double factor);
};
