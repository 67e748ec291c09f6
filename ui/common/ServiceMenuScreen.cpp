#include "ui/common/ServiceMenuScreen.h"

#include <QLabel>

#include "ui/common/HalvoraTableViewCell.h"
#include "ui/common/ScreenLook.h"

ServiceMenuScreen::ServiceMenuScreen(const ApplicationContext& app, QObject* parent) : ListScreenBase(app, parent) {}

void ServiceMenuScreen::viewDidLoad()
{
    ListScreenBase::viewDidLoad();
    if (m_listItem.isEmpty())
        rebuildListItem();
    tableView()->reloadData();
}

void ServiceMenuScreen::rebuildListItem()
{
    m_listItem.clear();
    for (const auto& [key, icon] : menuItems())
        m_listItem.append(ListAdapter(menuText(key), icon));
}

void ServiceMenuScreen::viewWillAppear(bool animated)
{
    ListScreenBase::viewWillAppear(animated);
    tableView()->reloadData();
}

void ServiceMenuScreen::dispatch(const QString& itemTitle)
{
    for (const Action& action : actions()) {
        if (menuText(action.titleKey) == itemTitle) {
            if (action.run)
                action.run();
            return;
        }
    }
}

int ServiceMenuScreen::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    return static_cast<int>(m_listItem.size());
}

TableViewCell* ServiceMenuScreen::cellForRow(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = cellIdentifier();
    auto* cell = qobject_cast<HalvoraTableViewCell*>(table->dequeueReusableCell(identifier));
    if (!cell)
        cell = new HalvoraTableViewCell(TableViewCell::Style::Default, identifier, language(), indexPath.section);
    cell->setIndex(indexPath.section);
    const ListAdapter& item = m_listItem.at(indexPath.section);
    cell->textLabel()->setText(item.key());
    cell->textLabel()->setWordWrap(true);
    cell->setImage(ScreenLook::image(item.value()));
    if (navigateDelegate())
        cell->textLabel()->setFont(navigateDelegate()->retrieveFontForTableViewCell(0, true, false));
    cell->setAccessory(showsDisclosure() ? TableViewCell::Accessory::DisclosureIndicator
                                         : TableViewCell::Accessory::None);
    return cell;
}

void ServiceMenuScreen::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    if (indexPath.section >= 0 && indexPath.section < m_listItem.size())
        dispatch(m_listItem.at(indexPath.section).key());
}
