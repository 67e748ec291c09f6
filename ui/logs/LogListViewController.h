#pragma once

#include <QList>

#include <memory>

#include "model/LogInfo.h"
#include "ui/common/HalvoraTableViewCell.h"
#include "ui/common/ListScreenBase.h"
#include "ui/common/UserSettings.h"
#include "ui/logs/LogRowPresenter.h"
#include "ui_LogListViewController.h"

class LogBC;

// The request log, newest entry first, read again on every appearance: one row per entry with the
// command's name, the entry's date and, where the edition shows it, the icon of its outcome. A tap
// opens the entry; a long press deletes the entry or every entry shown, without asking. The rows are
// made as they are shown, so a log of any length opens at once, and the entries are read as rows of
// what the list shows (LogRow), an entry read whole only when it is opened or deleted.
class LogListViewController : public ListScreenBase, public HalvoraTableViewCellDelegate
{
    Q_OBJECT
public:
    explicit LogListViewController(const ApplicationContext& app, QObject* parent = nullptr);
    ~LogListViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Reads the entries again and redraws the list.
    void reloadData();

    // The entries shown, newest first, read whole on asking.
    QList<LogInfoPtr> logInfoList();
    LogBC& logBC();

    int numberOfSections(TableView* table) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;
    // The router's row height, read once per reload: every row of a long log asks for it.
    double heightForRow(TableView* table, const IndexPath& indexPath) override;

    QString firstMenuTitle() override;
    QString secondMenuTitle() override;
    bool firstMenuVisible() override { return true; }
    bool secondMenuVisible() override { return true; }
    void tableViewCellDidSelectFirstMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                QObject* menuController) override;
    void tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                 QObject* menuController) override;

    // A row's text as its label shows it: each line without its surrounding blanks.
    static QString shownText(const QString& rowText);
    // The entries from last to first.
    static QList<LogInfoPtr> reverseArray(const QList<LogInfoPtr>& entries);
    // Deletes the entry and saves; false (after a log line) when the store does not take it.
    bool deleteLogInfo(const LogInfoPtr& entry);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    // The entries the list shows, oldest first.
    virtual QList<LogRow> loadRows();
    virtual LogRowPresenter::List listKind() const { return LogRowPresenter::List::requestLog; }
    // Deletes every entry shown with one save, then returns to the chooser.
    void deleteAll();

private:
    LogRowPresenter& presenter();

    Ui::LogListViewController ui{};
    QList<LogRow> m_rows; // newest first
    std::unique_ptr<LogBC> m_logBC;
    std::unique_ptr<LogRowPresenter> m_presenter;
    QString m_presenterLanguage;
    double m_rowHeight = RowHeight::listRow;
};
