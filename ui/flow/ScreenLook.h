#pragma once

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
// Right alignment for Persian, left for English, never flipped by Qt (labels, text edits, fields).
void alignForLanguage(QWidget* widget, bool rightToLeft);

// Lays a caption label over its button without taking the button's clicks.
void captionOverButton(QWidget* caption);

} // namespace ScreenLook
