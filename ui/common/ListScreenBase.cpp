#include "ui/common/ListScreenBase.h"

#include "edition/HlvInfo.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"

ListScreenBase::ListScreenBase(const ApplicationContext& app, QObject* parent) : HalvoraViewController(app, parent) {}

void ListScreenBase::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    if (!titleKey().isEmpty())
        setTitle(uiText(titleKey()));
    if (!m_tableView) {
        m_tableView = new TableView(view());
        m_tableView->setObjectName(QStringLiteral("tableView"));
        m_tableView->setGeometry(view()->rect());
    }
    m_tableView->setBackgroundColor(Qt::transparent);
    // The router's row height is the least; a title that wraps to more lines than it holds (at the
    // larger font sizes) makes its row higher, so no line is cut.
    m_tableView->setRowsFitTheirCells(true);
    ScreenLook::setPatternBackground(view(), HlvInfo::tableBackGroundImageName(edition()));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
}

void ListScreenBase::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

int ListScreenBase::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 1;
}

double ListScreenBase::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
    return navigateDelegate() ? navigateDelegate()->heightForRowOfTables() : RowHeight::listRow;
}
