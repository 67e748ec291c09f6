/*
 * Dresses a list row for its language and turns its long-press menu into delegate calls.
 * editMenuItems() asks the delegate what to offer each time it runs, and a chosen item returns
 * through onFirst() or onSecond() with the index held at that moment.
 */
#include "ui/common/HalvoraTableViewCell.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "platform/ui/Mirror.h"
#include "ui/common/ScreenLook.h"

HalvoraTableViewCell::HalvoraTableViewCell(Style style, const QString& reuseIdentifier, const QString& language,
                                           qint32 index, QWidget* parent)
    : TableViewCell(style, reuseIdentifier, parent), m_language(language), m_index(index)
{
    setBackgroundImage(ScreenLook::image(QStringLiteral("middleRow.png")));
    // Mirroring is decided here only: a later setLanguage() changes the stored language, not the
    // layout.
    if (m_language == QLatin1String("fa_IR")) {
        setMirrored(true);
        Mirror::alignRight(textLabel());
    }
    setAutoFillBackground(false);
}

QList<TableViewCell::MenuItem> HalvoraTableViewCell::editMenuItems() const
{
    QList<MenuItem> items;
    if (!m_delegate)
        return items;
    // The guarded pointer turns null if the cell is destroyed before an item's action runs. The
    // cast is needed because the handlers are not const.
    QPointer<HalvoraTableViewCell> self(const_cast<HalvoraTableViewCell*>(this));
    if (m_delegate->firstMenuVisible())
        items.append({m_delegate->firstMenuTitle(), [self]() {
                          if (self)
                              self->onFirst();
                      }});
    if (m_delegate->secondMenuVisible())
        items.append({m_delegate->secondMenuTitle(), [self]() {
                          if (self)
                              self->onSecond();
                      }});
    return items;
}

void HalvoraTableViewCell::onFirst()
{
    // Checked again, since the delegate can be cleared after the menu was built.
    if (m_delegate)
        m_delegate->tableViewCellDidSelectFirstMenuAtIndex(this, m_index, editMenu());
}

void HalvoraTableViewCell::onSecond()
{
    if (m_delegate)
        m_delegate->tableViewCellDidSelectSecondMenuAtIndex(this, m_index, editMenu());
}
