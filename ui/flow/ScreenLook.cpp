#include "ui/flow/ScreenLook.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QTextEdit>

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
