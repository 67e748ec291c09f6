#include "ui/common/StoredItemListScreen.h"

#include <QDebug>
#include <QLabel>

#include "model/RecordStore.h"
#include "platform/store/ObjectContext.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/SendMode.h"

StoredItemListScreen::StoredItemListScreen(const ApplicationContext& app, QObject* parent) : ListScreenBase(app, parent)
{
}

void StoredItemListScreen::viewDidLoad()
{
    ListScreenBase::viewDidLoad();
    m_sendMode = navigateDelegate() && SendMode::isSendMode(navigateDelegate()->getParams());
}

void StoredItemListScreen::viewWillAppear(bool animated)
{
    ListScreenBase::viewWillAppear(animated);
    reload();
}

void StoredItemListScreen::reload()
{
    m_recordCount = qMax(0, loadRecords());
    if (tableView())
        tableView()->reloadData();
}

int StoredItemListScreen::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    return m_recordCount + 1;
}

TableViewCell* StoredItemListScreen::cellForRow(TableView* table, const IndexPath& indexPath)
{
    const bool addRow = indexPath.section == 0;
    const QString identifier = addRow ? QStringLiteral("AddingCell") : QStringLiteral("Cell");
    auto* cell = qobject_cast<HalvoraTableViewCell*>(table->dequeueReusableCell(identifier));
    if (!cell)
        cell = new HalvoraTableViewCell(TableViewCell::Style::Subtitle, identifier, language(), indexPath.section);
    cell->setIndex(indexPath.section);
    if (addRow) {
        cell->setDelegate(nullptr);
        cell->textLabel()->setText(uiText(QLatin1String(rowTexts().addKey)));
        cell->setImage(ScreenLook::image(QStringLiteral("madd.png")));
    } else {
        cell->setDelegate(this);
        cell->textLabel()->setText(recordTitle(indexPath.section - 1));
        cell->setImage(ScreenLook::image(QLatin1String(rowTexts().recordIcon)));
    }
    if (navigateDelegate())
        cell->textLabel()->setFont(navigateDelegate()->retrieveFontForTableViewCell(3, true, false));
    cell->textLabel()->setWordWrap(true);
    cell->setAccessory(TableViewCell::Accessory::DisclosureIndicator);
    return cell;
}

void StoredItemListScreen::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    if (indexPath.section == 0)
        openEditor();
    else if (indexPath.section - 1 < m_recordCount)
        openRecord(indexPath.section - 1);
}

QString StoredItemListScreen::firstMenuTitle()
{
    return uiText(QLatin1String(rowTexts().deleteMenuKey));
}

QString StoredItemListScreen::secondMenuTitle()
{
    return uiText(QLatin1String(rowTexts().editMenuKey));
}

void StoredItemListScreen::tableViewCellDidSelectFirstMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                                  QObject* menuController)
{
    Q_UNUSED(cell);
    Q_UNUSED(menuController);
    if (index < 1 || index > m_recordCount)
        return;
    // The list is read again whether the store took the deletion or not.
    deleteRecord(index - 1);
    reload();
}

void StoredItemListScreen::tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                                   QObject* menuController)
{
    Q_UNUSED(cell);
    Q_UNUSED(menuController);
    if (index >= 1 && index <= m_recordCount)
        editRecord(index - 1);
}

bool StoredItemListScreen::removeAndSave(const std::shared_ptr<StoredObject>& record, const char* operation)
{
    if (!record)
        return false;
    app().store.managedObjectContext()->remove(record);
    if (app().store.saveContext())
        return true;
    qWarning().noquote() << "error is"
                         << "the deletion could not be saved" << operation;
    return false;
}
