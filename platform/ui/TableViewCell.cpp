/*
 * Shows one table row's texts, image and accessory, and turns mouse input into clicks, long
 * presses and an edit menu. textArea() gives the strip left beside image and accessory, and the
 * value1 helpers split it, so fittingHeight() measures with the same widths that layoutParts()
 * places. Parts are laid out left to right and mirrored at the end. A new image, accessory,
 * direction or size lays them out at once, while a label's own change arrives as a layout request,
 * which is passed on as contentChanged. A left press arms a timer; its timeout or the release,
 * whichever comes first, decides between long press and click.
 */
#include "platform/ui/TableViewCell.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include "platform/ui/Labels.h"

namespace
{
// Each cell copies this value when it is constructed, so a new default reaches later cells and
// leaves existing ones alone.
int& defaultLongPress()
{
    static int milliseconds = 500;
    return milliseconds;
}

constexpr int Margin = 10;
constexpr int ImageSize = 30;
constexpr int AccessoryWidth = 20;
// Above and below the text of a row grown to fit it.
constexpr int VerticalPadding = 6;

// Between the two texts of a Value1 row that has given one of them more than its half.
constexpr int Value1Gap = 6;

// A cell's label. Wrapping, it breaks at word boundaries as QLabel does, and a word wider than the
// label (an IBAN, a long number) anywhere, where QLabel would cut it.
class CellLabel : public QLabel
{
public:
    explicit CellLabel(QWidget* parent) : QLabel(parent) {}

    // Uses the same word test and line layout as paintEvent(), so at equal widths the height
    // reserved matches the lines drawn; a fractional height is rounded up.
    int heightForWidth(int width) const override
    {
        if (!breaksWords(width))
            return QLabel::heightForWidth(width);
        QTextLayout layout(layoutText(), font());
        return qCeil(laidOut(layout, width));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QRect area = contentsRect();
        if (!breaksWords(area.width())) {
            QLabel::paintEvent(event);
            return;
        }
        QTextLayout layout(layoutText(), font());
        const qreal height = laidOut(layout, area.width());
        qreal top = area.top();
        if (alignment() & Qt::AlignVCenter)
            top += (area.height() - height) / 2;
        else if (alignment() & Qt::AlignBottom)
            top += area.height() - height;
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(area.left(), top));
    }

private:
    // The text with its line ends as the line separators a text layout breaks at.
    QString layoutText() const
    {
        QString laid = text();
        return laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }

    // Whether a word of the text is wider than `width`.
    bool breaksWords(int width) const
    {
        if (!wordWrap() || text().isEmpty() || width <= 0)
            return false;
        static const QRegularExpression space(QStringLiteral("\\s+"));
        const QFontMetrics metrics(font());
        const QStringList words = text().split(space, Qt::SkipEmptyParts);
        return std::any_of(words.cbegin(), words.cend(),
                           [&](const QString& word) { return metrics.horizontalAdvance(word) > width; });
    }

    // Lays the text out in lines of `width`, breaking at words where it can; its height.
    qreal laidOut(QTextLayout& layout, int width) const
    {
        // AlignAbsolute is kept along with the horizontal flags; without it right-to-left text
        // would have left and right swapped.
        QTextOption option(alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(Qt::LayoutDirectionAuto);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }
};

// An empty or absent label takes no height, so a subtitle row without a detail is measured by its
// title alone. Without word wrap the width plays no part.
int labelHeight(const QLabel* label, int width)
{
    if (!label || label->text().isEmpty())
        return 0;
    return label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
}

// The width the label's text takes on one line.
int oneLineWidth(const QLabel* label)
{
    if (!label || label->text().isEmpty())
        return 0;
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(line));
    return widest + 2 * label->margin() + 1;
}
} // namespace

void TableViewCell::setDefaultLongPressInterval(int milliseconds)
{
    defaultLongPress() = milliseconds;
}

TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), m_style(style), m_reuseIdentifier(reuseIdentifier), m_longPressMs(defaultLongPress())
{
    setAttribute(Qt::WA_StyledBackground, true);
    m_textLabel = new CellLabel(this);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    if (style != Style::Default) {
        m_detailLabel = new CellLabel(this);
        m_detailLabel->setObjectName(QStringLiteral("detailTextLabel"));
    }
    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setAlignment(Qt::AlignCenter);
    m_imageView->hide();
    m_accessoryView = new QLabel(this);
    m_accessoryView->setObjectName(QStringLiteral("accessoryView"));
    m_accessoryView->setAlignment(Qt::AlignCenter);
    m_accessoryView->hide();
    Labels::makeAllPlain(this);
    setMirrored(false);

    m_holdTimer = new QTimer(this);
    m_holdTimer->setSingleShot(true);
    connect(m_holdTimer, &QTimer::timeout, this, &TableViewCell::longPressTimeout);
    resize(320, 44);
}

TableViewCell::~TableViewCell()
{
    delete m_menu.data();
}

void TableViewCell::setImage(const QPixmap& image)
{
    m_imageView->setPixmap(image);
    m_imageView->setVisible(!image.isNull());
    layoutParts();
}

void TableViewCell::setAccessory(Accessory accessory)
{
    m_accessory = accessory;
    // The arrow depends on m_mirrored, which is why setMirrored() calls this again with the
    // accessory unchanged.
    m_accessoryView->setText(accessory == Accessory::DisclosureIndicator
                                 ? (m_mirrored ? QStringLiteral("\u2039") : QStringLiteral("\u203A"))
                                 : QString());
    m_accessoryView->setVisible(accessory != Accessory::None);
    layoutParts();
}

void TableViewCell::setBackgroundImage(const QPixmap& image)
{
    m_background = image;
    update();
}

void TableViewCell::setMirrored(bool mirrored)
{
    m_mirrored = mirrored;
    // Absolute alignments: Qt would otherwise align Persian text to the right by its own direction.
    const Qt::Alignment leading = (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    const Qt::Alignment trailing = (mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter;
    m_textLabel->setAlignment(leading);
    if (m_detailLabel)
        m_detailLabel->setAlignment(m_style == Style::Value1 ? trailing : leading);
    setAccessory(m_accessory);
}

void TableViewCell::setReadsRightToLeft(bool rightToLeft)
{
    // Affects only the order of a stacked Value1 pair; the sides stay with m_mirrored.
    m_readsRightToLeft = rightToLeft;
    layoutParts();
}

// Stacks when the texts and the gap do not fit side by side and at least one outgrows its half. In
// 280, texts of 200 and 100 need 306 and stack; 139 and 139 need 284, but each fits its half of
// 140, so they stay side by side. With either text empty there is nothing to stack.
bool TableViewCell::value1Stacked(int textWidth) const
{
    const int left = oneLineWidth(m_textLabel);
    const int right = oneLineWidth(m_detailLabel);
    if (left == 0 || right == 0)
        return false;
    return left + Value1Gap + right > textWidth && (left > textWidth / 2 || right > textWidth - textWidth / 2);
}

// Expects that value1Stacked() said no. In 280, texts of 200 and 60 give 200 on the left and leave
// 74 after the gap; 50 and 180 give 94 and leave 180. An empty text beside a detail of 400 gives
// 0. The callers read a result of exactly half as two halves without a gap.
int TableViewCell::value1LeftWidth(int textWidth) const
{
    const int half = textWidth / 2;
    // The labels' own places: the text label on the left, the detail on the right, mirrored after.
    const int text = oneLineWidth(m_textLabel);
    const int detail = oneLineWidth(m_detailLabel);
    if (text <= half && detail <= textWidth - half)
        return half;
    if (text > half)
        return std::min(text, textWidth - detail - Value1Gap);
    return std::max(0, textWidth - detail - Value1Gap);
}

void TableViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

bool TableViewCell::event(QEvent* event)
{
    // A label asks its parent for layout only while the parent is visible, so Show catches up with
    // texts set on a hidden cell.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        layoutParts();
    const bool changed = event->type() == QEvent::LayoutRequest;
    const bool handled = QWidget::event(event);
    // Sent once the cell's own layout is done; a table whose rows fit their cells then measures
    // its rows anew.
    if (changed)
        emit contentChanged();
    return handled;
}

std::pair<int, int> TableViewCell::textArea(int width) const
{
    int left = Margin;
    // isVisibleTo() asks whether the image would show along with the cell; isVisible() would be
    // false while the cell itself is hidden, and the text would be measured too wide.
    if (m_imageView->isVisibleTo(this))
        left += ImageSize + Margin;
    int right = width - Margin;
    if (m_accessory != Accessory::None)
        right -= AccessoryWidth + 4;
    // At 320 with image and accessory the strip runs from 50 to 286. A cell too narrow for its
    // parts gets a text width of 0, not a negative one.
    return {left, std::max(left, right)};
}

int TableViewCell::fittingHeight(int width) const
{
    const auto [left, right] = textArea(width);
    const int textWidth = right - left;
    int text = 0;
    switch (m_style) {
    case Style::Default:
        text = labelHeight(m_textLabel, textWidth);
        break;
    case Style::Value1:
        if (value1Stacked(textWidth)) {
            text = labelHeight(m_textLabel, textWidth) + labelHeight(m_detailLabel, textWidth);
        } else {
            const int leftWidth = value1LeftWidth(textWidth);
            const int detailWidth = textWidth - leftWidth - (leftWidth == textWidth / 2 ? 0 : Value1Gap);
            text = std::max(labelHeight(m_textLabel, leftWidth), labelHeight(m_detailLabel, detailWidth));
        }
        break;
    case Style::Subtitle:
        text = labelHeight(m_textLabel, textWidth) + labelHeight(m_detailLabel, textWidth);
        break;
    }
    const int image = m_imageView->isVisibleTo(this) ? ImageSize : 0;
    // Text and image stand side by side, so the taller one counts: a 17 high line beside the 30
    // high image gives 42.
    return std::max(text, image) + 2 * VerticalPadding;
}

void TableViewCell::layoutParts()
{
    const int w = width();
    const int h = height();
    // Lay out left to right, then mirror each rectangle for right to left.
    auto place = [this, w](QWidget* part, QRect r) {
        // Mirrored in a cell of 320, a text strip at 50 and 236 wide moves to 34, and the
        // accessory from 290 to 10.
        if (m_mirrored)
            r.moveLeft(w - r.x() - r.width());
        part->setGeometry(r);
    };
    if (m_imageView->isVisibleTo(this))
        place(m_imageView, QRect(Margin, (h - ImageSize) / 2, ImageSize, ImageSize));
    if (m_accessory != Accessory::None)
        place(m_accessoryView, QRect(w - Margin - AccessoryWidth, 0, AccessoryWidth, h));
    const auto [left, right] = textArea(w);
    const int textWidth = right - left;
    switch (m_style) {
    case Style::Default:
        place(m_textLabel, QRect(left, 0, textWidth, h));
        break;
    case Style::Value1: {
        if (value1Stacked(textWidth)) {
            // One under the other, the reading side's text first, the pair in the middle of the row.
            const bool textOnReadingSide = m_readsRightToLeft == m_mirrored;
            // Unmirrored, the text label belongs on the left, where left-to-right reading starts,
            // so it goes first; when just one of the two flags is set, the detail does.
            QLabel* first = textOnReadingSide ? m_textLabel : m_detailLabel;
            QLabel* second = textOnReadingSide ? m_detailLabel : m_textLabel;
            const int firstHeight = labelHeight(first, textWidth);
            const int secondHeight = labelHeight(second, textWidth);
            // A row too short for both texts starts at 0, keeping the first text's top in sight.
            // In 60, two texts of 17 start at 13 and the second gets the 30 left.
            const int top = std::max(0, (h - firstHeight - secondHeight) / 2);
            place(first, QRect(left, top, textWidth, firstHeight));
            place(second, QRect(left, top + firstHeight, textWidth, std::max(secondHeight, h - top - firstHeight)));
            break;
        }
        const int leftWidth = value1LeftWidth(textWidth);
        const int gap = leftWidth == textWidth / 2 ? 0 : Value1Gap;
        place(m_textLabel, QRect(left, 0, leftWidth, h));
        place(m_detailLabel, QRect(left + leftWidth + gap, 0, textWidth - leftWidth - gap, h));
        break;
    }
    case Style::Subtitle: {
        // The title keeps three fifths of the row, or every line it wraps to, up to the whole row.
        int titleHeight = h * 3 / 5;
        // In a row of 44 the title has at least 26; wrapped to 34 it leaves the detail 10, and at
        // 50 it is held to 44 and leaves none.
        if (m_textLabel->wordWrap() && !m_textLabel->text().isEmpty())
            titleHeight = std::clamp(m_textLabel->heightForWidth(textWidth), titleHeight, h);
        place(m_textLabel, QRect(left, 0, textWidth, titleHeight));
        place(m_detailLabel, QRect(left, titleHeight, textWidth, h - titleHeight));
        break;
    }
    }
}

void TableViewCell::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_background.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_background);
    }
}

void TableViewCell::mousePressEvent(QMouseEvent* event)
{
    // Other buttons start nothing, yet their presses are accepted too, so that they do not travel
    // on to the parent.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_longPressFired = false;
        m_holdTimer->start(std::max(0, m_longPressMs));
    }
    event->accept();
}

void TableViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->accept();
        return;
    }
    // The press state is cleared before clicked() goes out, so a slot that reloads the table finds
    // the cell ready for its next press.
    m_pressed = false;
    m_holdTimer->stop();
    const bool wasLongPress = m_longPressFired;
    m_longPressFired = false;
    event->accept();
    // Moving off the cell before letting go cancels the click.
    if (!wasLongPress && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TableViewCell::contextMenuEvent(QContextMenuEvent* event)
{
    // A right-click is the desktop's long press.
    event->accept();
    emit longPressed();
    showEditMenu();
}

void TableViewCell::longPressTimeout()
{
    // Once per press: the timer is single-shot and only a new press starts it again.
    if (!m_pressed)
        return;
    // Set before the signal and the menu, so the release that ends this press is not taken for a
    // click as well.
    m_longPressFired = true;
    emit longPressed();
    showEditMenu();
}

QMenu* TableViewCell::editMenu() const
{
    return m_menu;
}

bool TableViewCell::showEditMenu()
{
    const QList<MenuItem> items = editMenuItems();
    if (items.isEmpty())
        return false;
    delete m_menu.data();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("editMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(item.title);
        // The action is copied because popup() returns at once and the item list is gone by the
        // time the user chooses. With the cell as the connection's context, nothing runs once the
        // cell is deleted.
        auto run = item.action;
        connect(action, &QAction::triggered, this, [run] {
            if (run)
                run();
        });
    }
    m_menu = menu;
    setFocus(Qt::OtherFocusReason);
    // The menu points at the cell: it opens at the cell's rectangle, below it, without blocking.
    menu->popup(mapToGlobal(QPoint(0, height())));
    return true;
}
