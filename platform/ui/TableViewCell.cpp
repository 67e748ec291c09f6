/*
 * Builds a row from child labels placed by hand, and turns mouse input into clicks, long presses
 * and an edit menu. layoutParts places the labels and fittingHeight measures them; both take the
 * text's width from textArea, so the two must change together. A label's change arrives as a
 * layout request, which places the parts again and then emits contentChanged for whoever sets the
 * cell's height. A left press starts the hold timer; if it fires before the release, the press is
 * marked as long and the release emits no click.
 */
#include "platform/ui/TableViewCell.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/ui/Labels.h"

namespace
{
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

// A missing or empty label takes no height, so a subtitle cell without detail text is measured by
// its title alone. A label that doesn't wrap needs the same height at any width.
int labelHeight(const QLabel* label, int width)
{
    if (!label || label->text().isEmpty())
        return 0;
    return label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
}
} // namespace

void TableViewCell::setDefaultLongPressInterval(int milliseconds)
{
    defaultLongPress() = milliseconds;
}

TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), m_style(style), m_reuseIdentifier(reuseIdentifier), m_longPressMs(defaultLongPress())
{
    // A QWidget subclass paints a style sheet's background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    // The style is fixed from here on, so code for the other two styles may use m_detailLabel
    // unchecked.
    if (style != Style::Default) {
        m_detailLabel = new QLabel(this);
        m_detailLabel->setObjectName(QStringLiteral("detailTextLabel"));
    }
    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setAlignment(Qt::AlignCenter);
    // Hidden explicitly, so isVisibleTo reports false and textArea keeps no room for an image
    // until setImage gives one.
    m_imageView->hide();
    m_accessoryView = new QLabel(this);
    m_accessoryView->setObjectName(QStringLiteral("accessoryView"));
    m_accessoryView->setAlignment(Qt::AlignCenter);
    m_accessoryView->hide();
    Labels::makeAllPlain(this);
    // Sets the alignments and, through setAccessory, places the parts for the first time; the
    // labels must exist by now.
    setMirrored(false);

    m_holdTimer = new QTimer(this);
    m_holdTimer->setSingleShot(true);
    connect(m_holdTimer, &QTimer::timeout, this, &TableViewCell::longPressTimeout);
    resize(320, 44);
}

TableViewCell::~TableViewCell()
{
    // A closed menu has deleted itself; the pointer is then null and nothing happens.
    delete m_menu.data();
}

// A null pixmap hides the image, and the text moves into its place.
void TableViewCell::setImage(const QPixmap& image)
{
    m_imageView->setPixmap(image);
    m_imageView->setVisible(!image.isNull());
    layoutParts();
}

void TableViewCell::setAccessory(Accessory accessory)
{
    m_accessory = accessory;
    // The arrow's direction depends on m_mirrored, which is why setMirrored calls this method
    // again.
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
    // In Value1 the detail lines up with the far edge, opposite the title; under a subtitle's
    // title it starts at the same edge.
    if (m_detailLabel)
        m_detailLabel->setAlignment(m_style == Style::Value1 ? trailing : leading);
    setAccessory(m_accessory);
}

void TableViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

bool TableViewCell::event(QEvent* event)
{
    // Qt posts the request only while the cell is visible. A label changed in a hidden cell is
    // caught up with at Show, which places the parts but emits no contentChanged.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        layoutParts();
    const bool changed = event->type() == QEvent::LayoutRequest;
    const bool handled = QWidget::event(event);
    // Emitted after the event is handled, because a listener may resize the cell in response.
    if (changed)
        emit contentChanged();
    return handled;
}

// With an image and an accessory, a cell 320 wide has its text from 50 (10 + 30 + 10) to 286 (310
// - 24); with neither, from 10 to 310. In a cell too narrow for its parts the right edge stops at
// the left one, so the width is never negative.
std::pair<int, int> TableViewCell::textArea(int width) const
{
    int left = Margin;
    // isVisibleTo, unlike isVisible, gives the right answer while the cell itself is not shown
    // yet.
    if (m_imageView->isVisibleTo(this))
        left += ImageSize + Margin;
    int right = width - Margin;
    if (m_accessory != Accessory::None)
        right -= AccessoryWidth + 4;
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
        // Title and detail sit side by side, so the taller one decides. The halves match those in
        // layoutParts, with an odd pixel going to the detail.
        text = std::max(labelHeight(m_textLabel, textWidth / 2), labelHeight(m_detailLabel, textWidth - textWidth / 2));
        break;
    case Style::Subtitle:
        text = labelHeight(m_textLabel, textWidth) + labelHeight(m_detailLabel, textWidth);
        break;
    }
    const int image = m_imageView->isVisibleTo(this) ? ImageSize : 0;
    // A title of 40 over a detail of 17 gives 57 + 12 = 69; a single line of 16 beside an image
    // gives 30 + 12 = 42.
    return std::max(text, image) + 2 * VerticalPadding;
}

void TableViewCell::layoutParts()
{
    const int w = width();
    const int h = height();
    // Lay out left to right, then mirror each rectangle for right to left.
    auto place = [this, w](QWidget* part, QRect r) {
        // In a cell 320 wide, an image at x 10 and 30 wide moves to 320 - 10 - 30 = 280, keeping
        // its margin of 10 from the right edge.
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
    case Style::Value1:
        place(m_textLabel, QRect(left, 0, textWidth / 2, h));
        place(m_detailLabel, QRect(left + textWidth / 2, 0, textWidth - textWidth / 2, h));
        break;
    case Style::Subtitle: {
        // The title keeps three fifths of the row, or every line it wraps to, up to the whole row.
        int titleHeight = h * 3 / 5;
        if (m_textLabel->wordWrap() && !m_textLabel->text().isEmpty())
            titleHeight = std::clamp(m_textLabel->heightForWidth(textWidth), titleHeight, h);
        // At a height of 44 the title gets 26 and the detail 18. A wrapping title that needs 40
        // leaves the detail 4, and one that needs 60 takes all 44.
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
        // Stretched to the cell's rectangle without keeping its proportions; the child labels
        // paint over it.
        painter.drawPixmap(rect(), m_background);
    }
}

void TableViewCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_longPressFired = false;
        // QTimer takes no negative interval, and 0 fires on the next pass of the event loop. By
        // default Qt also sends a double-click's second press here, so it can give a second click.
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
    m_pressed = false;
    m_holdTimer->stop();
    // The press is fully reset before clicked() goes out, since a slot may reload the table and
    // put this cell to another use. Nothing here touches the cell after the signal.
    const bool wasLongPress = m_longPressFired;
    m_longPressFired = false;
    event->accept();
    // Letting go outside the cell cancels the click.
    if (!wasLongPress && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TableViewCell::contextMenuEvent(QContextMenuEvent* event)
{
    // A right-click is the desktop's long press.
    event->accept();
    // Goes out even when editMenuItems() is empty and no menu opens.
    emit longPressed();
    showEditMenu();
}

void TableViewCell::longPressTimeout()
{
    // Once per press: the timer is single-shot and only a new press starts it again.
    if (!m_pressed)
        return;
    // Set before the signal and the menu, so a release handled while they run is no longer a
    // click.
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
    // Asked for at each opening, so the items can follow the cell's current state.
    const QList<MenuItem> items = editMenuItems();
    if (items.isEmpty())
        return false;
    // At most one menu exists per cell: one still open is removed before the new one is made.
    delete m_menu.data();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("editMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(item.title);
        // The function is copied because popup() returns at once and `items` is gone by the time
        // an entry is chosen. An item without a function still shows and does nothing.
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
