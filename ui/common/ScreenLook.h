#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QWidget;

// Small helpers the screens share for how they look.
namespace ScreenLook
{

// The widget's background tiled with the named image resource (for example "back-sorbel.png").
void setPatternBackground(QWidget* widget, const QString& imageName);
// A clear background: what lies below shows through.
void setClearBackground(QWidget* widget);
// An image resource by its file name ("x.png", or "x" for the PNG); a null pixmap when there is none.
QPixmap image(const QString& imageName);
// A text colour that reads on the named background image: `wanted` when it stands out from every
// pixel of the image by a contrast of at least 4.5:1 (WCAG AA), else the dark or the light text colour
// that does (the dark one first: the editions' backgrounds are light).
QColor legibleOn(const QColor& wanted, const QString& backgroundImageName);
// The contrast ratio of two colours as WCAG defines it (1 to 21).
double contrast(const QColor& a, const QColor& b);

// Right alignment for Persian, left for English, never flipped by Qt (labels, text edits, fields).
void alignForLanguage(QWidget* widget, bool rightToLeft);

// Lays a caption label over its button without taking the button's clicks.
void captionOverButton(QWidget* caption);

} // namespace ScreenLook
