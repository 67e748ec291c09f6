#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QMenu;
class QTimer;

// One row of a TableView. Styles: Default (image, title), Value1 (title on the left, detail on the
// right), Subtitle (title with the detail below it). Every label is plain text.
//
// Long press: holding the left button for longPressInterval() (or a right-click, the desktop shortcut)
// opens the cell's edit menu once per press, a QMenu placed at the cell's rectangle with the items
// editMenuItems() gives; no items, no menu. Releasing the button after a long press is not a click.
class TableViewCell : public QWidget
{
    Q_OBJECT
public:
    enum class Style { Default, Value1, Subtitle };
    enum class Accessory { None, DisclosureIndicator };

    struct MenuItem {
        QString title;
        std::function<void()> action;
    };

    TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent = nullptr);
    ~TableViewCell() override;

    Style style() const { return m_style; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }

    QLabel* textLabel() const { return m_textLabel; }
    // Null in the Default style.
    QLabel* detailTextLabel() const { return m_detailLabel; }
    QLabel* imageView() const { return m_imageView; }
    void setImage(const QPixmap& image);

    Accessory accessory() const { return m_accessory; }
    void setAccessory(Accessory accessory);
    void setBackgroundImage(const QPixmap& image);

    // Right to left: image at the right edge, the labels to its left (right-aligned), the accessory at
    // the left edge.
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    // Whether the row is read from the right. A Value1 row whose two texts do not fit side by side
    // shows them one under the other, the one on the reading side first.
    bool readsRightToLeft() const { return m_readsRightToLeft; }
    void setReadsRightToLeft(bool rightToLeft);

    // The height at which every label shows its whole text when the cell is this wide: wrapping labels
    // take the lines they wrap to, the image fits, and there is a small margin above and below.
    //
    // Value1 keeps half the row for each text while each fits its half; a text longer than its half takes
    // the room it needs from the other; when the two do not fit side by side they stand one under the
    // other across the row. A wrapping label breaks a word wider than its width (an IBAN) anywhere, so
    // nothing is cut.
    int fittingHeight(int width) const;

    // The items of the long-press menu; the default has none.
    virtual QList<MenuItem> editMenuItems() const { return {}; }
    // Opens the edit menu now (what a long press does); false when there is nothing to offer.
    bool showEditMenu();
    // The menu shown by the last long press while it is open, else null.
    QMenu* editMenu() const;

    int longPressInterval() const { return m_longPressMs; }
    void setLongPressInterval(int milliseconds) { m_longPressMs = milliseconds; }
    // The hold time of cells made afterwards (500 ms unless changed; tests make it short).
    static void setDefaultLongPressInterval(int milliseconds);

signals:
    void clicked();
    void longPressed();
    // A label's text or font changed, so the cell's fitting height may have.
    void contentChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A label whose text changed asks for a new layout: a subtitle cell's title takes its lines again.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void layoutParts();
    // Left and right edges of the labels' area in a cell of that width (before mirroring).
    std::pair<int, int> textArea(int width) const;
    // Whether Value1's texts stand one under the other at this text width.
    bool value1Stacked(int textWidth) const;
    // Value1's split: the width of the left-hand label when the two stand side by side.
    int value1LeftWidth(int textWidth) const;
    void longPressTimeout();

    Style m_style;
    QString m_reuseIdentifier;
    QLabel* m_textLabel = nullptr;
    QLabel* m_detailLabel = nullptr;
    QLabel* m_imageView = nullptr;
    QLabel* m_accessoryView = nullptr;
    QPixmap m_background;
    Accessory m_accessory = Accessory::None;
    bool m_mirrored = false;
    bool m_readsRightToLeft = false;
    int m_longPressMs;
    QTimer* m_holdTimer = nullptr;
    bool m_pressed = false;
    bool m_longPressFired = false;
    QPointer<QMenu> m_menu;
};
