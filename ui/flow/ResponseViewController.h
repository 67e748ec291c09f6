#pragma once

#include <QList>

#include <memory>

#include "model/LogInfo.h"
#include "platform/ui/TableView.h"
#include "ui/common/HalvoraViewController.h"
#include "ui/common/ListItemInfo.h"
#include "ui/common/ResultRows.h"
#include "ui_ResponseViewController.h"

class LogBC;
class QLabel;
class QPushButton;

// The result of one request: the command's name over the request's lines, the reply's lines and the
// reply's date and time, one row each; its one button closes it. Rows with a blank value are hidden
// one point high, a separator line is a gap of a full row.
class ResponseViewController : public HalvoraViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit ResponseViewController(const ApplicationContext& app, QObject* parent = nullptr);
    ~ResponseViewController() override;

    LogInfoPtr logInfo() const { return m_logInfo; }
    void setLogInfo(const LogInfoPtr& logInfo) { m_logInfo = logInfo; }

    // The rows, built once on first use.
    const QList<ListItemInfo>& items();
    LogBC& logBC();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void okButtonTapped();

    int numberOfSections(TableView* table) override;
    int numberOfRows(TableView* table, int section) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    double heightForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

    TableView* tableView() const { return m_tableView; }
    QLabel* commandNameLabel() const { return ui.commandNameLabel; }
    QPushButton* okButton() const { return ui.okButton; }

    // True when the value shows nothing (blank after trimming) or is a separator ("v").
    static bool isHiddenValue(const QString& value);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    void createResponseTable();
    ResultRows::Look rowLook();

    Ui::ResponseViewController ui{};

    LogInfoPtr m_logInfo;
    std::optional<QList<ListItemInfo>> m_items;
    std::unique_ptr<LogBC> m_logBC;
    TableView* m_tableView = nullptr;
};
