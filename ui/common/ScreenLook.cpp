#include "ui/common/ScreenLook.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/bundle/Bundle.h"
#include "platform/ui/Mirror.h"

namespace ScreenLook
{

QPixmap image(const QString& imageName)
{
    // A name without an extension means the PNG of that name, as the phone reads image names.
    const QFileInfo name(imageName);
    const QString kind = name.suffix().isEmpty() ? QStringLiteral("png") : name.suffix();
    const QString path = Bundle().pathForResource(name.completeBaseName(), kind);
    if (path.isNull())
        return QPixmap();
    // Read as the kind its name says: guessing would first load every image plug-in to ask it.
    QImageReader reader(path, kind.toLatin1());
    reader.setAutoDetectImageFormat(false);
    // Handed over whole, the image is turned into the pixmap's format in place rather than copied.
    return QPixmap::fromImage(reader.read());
}

namespace
{

double luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrastOf(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The darkest and lightest luminance of an image's pixels (white's alone when there is no image).
std::pair<double, double> luminanceRange(const QString& imageName)
{
    static QHash<QString, std::pair<double, double>> known;
    if (const auto it = known.constFind(imageName); it != known.cend())
        return *it;
    const QImage pixels = image(imageName).toImage().convertToFormat(QImage::Format_RGB32);
    std::pair<double, double> range{1.0, 1.0};
    if (!pixels.isNull()) {
        range = {1.0, 0.0};
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const double l = luminance(QColor(pixels.pixel(x, y)));
                range = {std::min(range.first, l), std::max(range.second, l)};
            }
        }
    }
    known.insert(imageName, range);
    return range;
}

// The weakest contrast of a text colour against any pixel of the range.
double weakestContrast(const QColor& text, const std::pair<double, double>& range)
{
    const double l = luminance(text);
    if (l >= range.first && l <= range.second)
        return 1.0;
    return l < range.first ? contrastOf(l, range.first) : contrastOf(l, range.second);
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    return contrastOf(luminance(a), luminance(b));
}

QColor legibleOn(const QColor& wanted, const QString& backgroundImageName)
{
    constexpr double enough = 4.5;
    const std::pair<double, double> range = luminanceRange(backgroundImageName);
    for (const QColor& colour : {wanted, QColor(0x1c, 0x35, 0x5e), QColor(Qt::black), QColor(Qt::white)})
        if (weakestContrast(colour, range) >= enough)
            return colour;
    return wanted;
}

void setPatternBackground(QWidget* widget, const QString& imageName)
{
    if (!widget)
        return;
    const QPixmap pattern = image(imageName);
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, pattern.isNull() ? QBrush(Qt::white) : QBrush(pattern));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setClearBackground(QWidget* widget)
{
    if (!widget)
        return;
    // By palette and fill only: a style sheet here would cascade to every field and button inside.
    widget->setAutoFillBackground(false);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->setAutoFillBackground(false);
        if (qobject_cast<QTextEdit*>(widget)) {
            QPalette palette = area->palette();
            palette.setBrush(QPalette::Base, Qt::transparent);
            area->setPalette(palette);
        }
    }
}

void alignForLanguage(QWidget* widget, bool rightToLeft)
{
    if (!widget)
        return;
    if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        QTextOption option = text->document()->defaultTextOption();
        option.setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
        text->document()->setDefaultTextOption(option);
        return;
    }
    if (rightToLeft) {
        Mirror::alignRight(widget);
        return;
    }
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignAbsolute;
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setAlignment(left | (label->alignment() & Qt::AlignVertical_Mask));
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setAlignment(left | (field->alignment() & Qt::AlignVertical_Mask));
}

void captionOverButton(QWidget* caption)
{
    if (!caption)
        return;
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->raise();
}

} // namespace ScreenLook
