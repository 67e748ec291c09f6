#pragma once

#include "platform/ui/TableView.h"
#include "ui/common/HalvoraViewController.h"

// What list and menu screens share: a table (the layout's "tableView", bound with
// `return setUpList(ui);` in loadView(), else one filling the view)
// with one row per section, its background clear over the edition's table background, row heights
// from the router (higher where a row's title needs more lines); like every screen it has its fonts scaled each time it
// comes to the top.
class ListScreenBase : public HalvoraViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit ListScreenBase(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    TableView* tableView() const { return m_tableView; }

    int numberOfRows(TableView* table, int section) override;
    double heightForRow(TableView* table, const IndexPath& indexPath) override;

protected:
    template <class Form> QWidget* setUpList(Form& form)
    {
        QWidget* built = setUpLayout(form);
        m_tableView = form.tableView;
        return built;
    }

    // The screen's title key; an empty key leaves the screen untitled.
    virtual QString titleKey() const { return QString(); }

private:
    TableView* m_tableView = nullptr;
};
