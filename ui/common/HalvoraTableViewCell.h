#pragma once

#include <QString>

#include "platform/ui/TableViewCell.h"

class HalvoraTableViewCell;
class QObject;

// Told what a cell's long-press menu offers and which item was chosen. The index is the cell's
// index at the time of the choice (the row it shows then).
class HalvoraTableViewCellDelegate
{
public:
    virtual ~HalvoraTableViewCellDelegate() = default;
    virtual QString firstMenuTitle() = 0;
    virtual QString secondMenuTitle() = 0;
    virtual bool firstMenuVisible() = 0;
    virtual bool secondMenuVisible() = 0;
    virtual void tableViewCellDidSelectFirstMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                        QObject* menuController) = 0;
    virtual void tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                         QObject* menuController) = 0;
};

// The cell of every menu and list: the row's background image, mirrored for "fa_IR" (image at the
// right edge, right-aligned text, the disclosure indicator at the left edge), and a two-item menu on
// a long press once a delegate is set. The language is fixed when the cell is made.
class HalvoraTableViewCell : public TableViewCell
{
    Q_OBJECT
public:
    HalvoraTableViewCell(Style style, const QString& reuseIdentifier, const QString& language, qint32 index,
                         QWidget* parent = nullptr);

    HalvoraTableViewCellDelegate* delegate() const { return m_delegate; }
    // Not owned: the list screen that owns the table outlives its cells.
    void setDelegate(HalvoraTableViewCellDelegate* delegate) { m_delegate = delegate; }

    QString language() const { return m_language; }
    void setLanguage(const QString& language) { m_language = language; }
    // The row the cell shows now; list screens set it on every hand-out, reused cells included.
    qint32 index() const { return m_index; }
    void setIndex(qint32 index) { m_index = index; }

    QList<MenuItem> editMenuItems() const override;
    void onFirst();
    void onSecond();

private:
    HalvoraTableViewCellDelegate* m_delegate = nullptr;
    QString m_language;
    qint32 m_index = 0;
};
