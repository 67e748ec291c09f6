/*
 * Converts font sizes between layout points and the points Qt stores, using the primary screen's
 * logical DPI, and scales a screen's text. Each widget's laid-out size is kept on it as a dynamic
 * property, and scaleFonts() multiplies that value rather than the current size. The size
 * therefore has to be remembered while the widget still has its laid-out font.
 */
#include "platform/ui/FontHelper.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

#include "platform/ui/ScrollView.h"

#include <typeinfo>

namespace
{
constexpr const char* LayoutSizeProperty = "_hlvLayoutPointSize";

double logicalDpi()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInchY();
        if (dpi > 0)
            return dpi;
    }
    // With no screen, or one reporting no DPI, 72 makes both conversions leave a size unchanged.
    return 72.0;
}

// Exactly the class, not a subclass (a subclass without Q_OBJECT shares its base's meta-object, so
// the dynamic type decides).
bool isExactlyScrollView(const QWidget* widget)
{
    return typeid(*widget) == typeid(ScrollView) || typeid(*widget) == typeid(QScrollArea);
}

QWidget* firstChildWidget(const QWidget* view)
{
    for (QObject* child : view->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            return widget;
    }
    return nullptr;
}

bool isScaled(const QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget))
        return true;
    if (typeid(*widget) == typeid(QPushButton))
        return !static_cast<const QPushButton*>(widget)->text().isEmpty();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}
} // namespace

double FontHelper::toQtPoints(double layoutPoints)
{
    // At 96 DPI, 16 layout points become 16 x 72 / 96 = 12 Qt points.
    return layoutPoints * 72.0 / logicalDpi();
}

double FontHelper::toLayoutPoints(double qtPoints)
{
    return qtPoints * logicalDpi() / 72.0;
}

QFont FontHelper::font(const QString& family, double layoutPoints, bool bold)
{
    QFont result = family.isEmpty() ? QGuiApplication::font() : QFont(family);
    result.setPointSizeF(toQtPoints(layoutPoints));
    result.setBold(bold);
    return result;
}

double FontHelper::layoutPointSize(const QFont& font)
{
    // pointSizeF() is -1 for a font whose size was set in pixels.
    if (font.pointSizeF() > 0)
        return toLayoutPoints(font.pointSizeF());
    return font.pixelSize(); // a pixel size is already in layout points
}

void FontHelper::setLayoutPointSize(QWidget* widget, double layoutPoints)
{
    if (!widget || layoutPoints <= 0)
        return;
    QFont f = widget->font();
    f.setPointSizeF(toQtPoints(layoutPoints));
    widget->setFont(f);
}

void FontHelper::rememberLayoutSize(QWidget* widget)
{
    if (widget)
        widget->setProperty(LayoutSizeProperty, layoutPointSize(widget->font()));
}

double FontHelper::rememberedLayoutSize(QWidget* widget)
{
    if (!widget)
        return 0;
    const QVariant stored = widget->property(LayoutSizeProperty);
    // Once stored, the value is returned even if the font has changed since; that is what keeps
    // repeated scaling from compounding.
    if (stored.isValid())
        return stored.toDouble();
    rememberLayoutSize(widget);
    return widget->property(LayoutSizeProperty).toDouble();
}

void FontHelper::scaleFonts(QWidget* view, double factor)
{
    if (!view || factor <= 0)
        return;
    QWidget* holder = view;
    if (QWidget* first = firstChildWidget(view); first && isExactlyScrollView(first)) {
        // A scroll view without a content widget ends the scaling; there is no falling back to the
        // view's own children.
        holder = static_cast<QScrollArea*>(first)->widget();
        if (!holder)
            return;
    }
    for (QObject* child : holder->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !isScaled(widget))
            continue;
        // A label laid out at 16 and scaled by 1.5 gets 24; scaled by 2 afterwards it gets 32, not
        // 48.
        setLayoutPointSize(widget, rememberedLayoutSize(widget) * factor);
    }
}
