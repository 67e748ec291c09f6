// The start-up benchmark's second yardstick: the bare window with the first screen's two buttons and
// their words (Persian and English, bold, 20 points), shown and closed once it has painted. What it
// costs above the bare window is what painting those words costs any Qt program on this machine:
// the font database, a fallback font for the Persian script, shaping and glyphs.
#include <QFont>
#include <QPushButton>

#include "Yardstick.h"

namespace
{
void addButton(QWidget* window, const QString& text, int y)
{
    auto* button = new QPushButton(text, window);
    QFont font = button->font();
    font.setPointSize(20);
    font.setBold(true);
    button->setFont(font);
    button->setGeometry(60, y, 200, 50);
}
} // namespace

int main(int argc, char** argv)
{
    return runYardstick(argc, argv, [](QWidget& window) {
        addButton(&window, QString::fromUtf8("\u0641\u0627\u0631\u0633\u06cc"), 150); // "Farsi"
        addButton(&window, QStringLiteral("English"), 220);
    });
}
