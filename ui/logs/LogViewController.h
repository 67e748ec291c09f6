#pragma once

#include <QList>

#include <memory>
#include <optional>

#include "model/LogInfo.h"
#include "platform/ui/TableView.h"
#include "ui/common/HalvoraViewController.h"
#include "ui/common/ListItemInfo.h"
#include "ui/common/ResultRows.h"
#include "ui_LogViewController.h"

class CommandRequestInfo;
class CommandResponseInfo;
class LogBC;
class QLabel;
class QPushButton;

// One log entry as the result screen shows a fresh reply: the request's lines, the reply's lines (the
// empty reply's while none has come) and a date and a time row, drawn by the result screen's rows.
// Where the edition allows it, an entry still without a reply offers to ask the bank for it again
// (command 70), sent at once. A missing entry, or a reply shorter than its layout, shows the lines
// built so far and no such offer.
class LogViewController : public HalvoraViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit LogViewController(const ApplicationContext& app, QObject* parent = nullptr);
    ~LogViewController() override;

    LogBC& logBC();
    LogInfoPtr logInfo() const { return m_logInfo; }
    const QList<ListItemInfo>& items() const { return m_items; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfSections(TableView* table) override;
    int numberOfRows(TableView* table, int section) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    double heightForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

    // The re-read request: command 70 for the entry's tracking code, sent at once.
    void clearRequestInfo();
    void SenReadResponse();
    void okButtonTapped();

    TableView* tableView() const { return m_tableView; }
    QLabel* titleLabel() const { return ui.titleLabel; }
    QPushButton* readResponsebutton() const { return ui.readResponsebutton; }
    QLabel* readResponselabel() const { return ui.readResponselabel; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    // Builds the rows again; false when the reply's lines stopped short.
    bool createResponseTable();
    ResultRows::Look rowLook();
    // The re-read button as wide as its caption needs (up to the screen's width) and, for a caption
    // that still takes two lines, higher, the table above giving way: the caption is never cut.
    void fitReReadButton();
    const CommandRequestInfo& request();
    const CommandResponseInfo& reply();

    Ui::LogViewController ui{};
    LogInfoPtr m_logInfo;
    std::shared_ptr<CommandRequestInfo> m_request;
    std::shared_ptr<CommandResponseInfo> m_reply;
    QList<ListItemInfo> m_items;
    std::unique_ptr<LogBC> m_logBC;
    TableView* m_tableView = nullptr;
    QRect m_reReadFrame; // the button's frame as laid out
    QRect m_tableFrame;  // the table's frame as laid out
};
