#pragma once

#include <QList>

#include <functional>

#include "ui/common/ListAdapter.h"
#include "ui/common/ListScreenBase.h"

// A menu of items, each a title text in the user's language and an icon, built once. A tap compares
// the item's title with the texts of the screen's title keys in its fixed order; the first equal one
// acts (so two keys of equal text both act as the earlier one), none equal does nothing.
class ServiceMenuScreen : public ListScreenBase
{
    Q_OBJECT
public:
    struct Action {
        QString titleKey;
        std::function<void()> run;
    };

    explicit ServiceMenuScreen(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    const QList<ListAdapter>& listItem() const { return m_listItem; }
    // Runs the action of the first title key whose text equals the item's title.
    void dispatch(const QString& itemTitle);

    int numberOfSections(TableView* table) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

protected:
    // The items in order: title key and icon image name.
    virtual QList<QPair<QString, QString>> menuItems() const = 0;
    // The dispatch order.
    virtual QList<Action> actions() = 0;
    // The reuse identifier of the cells ("Cell"; the main menus use "FarsiCell" in Persian).
    virtual QString cellIdentifier() { return QStringLiteral("Cell"); }
    // The text of an item's title key (the UI dictionary's; a menu may read another one).
    virtual QString menuText(const QString& key) { return uiText(key); }
    // Whether the rows show the disclosure indicator.
    virtual bool showsDisclosure() const { return true; }
    // Builds the items again in the current language (for a menu that does so on every appearance).
    void rebuildListItem();

private:
    QList<ListAdapter> m_listItem;
};
