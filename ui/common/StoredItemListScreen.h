#pragma once

#include "ui/common/HalvoraTableViewCell.h"
#include "ui/common/ListScreenBase.h"

#include <memory>

class StoredObject;

// A list of stored records under an add row: section 0 is the add row, section k shows record k - 1.
// The records are read again on every appearance. A long press on a record row offers delete and
// edit; the menu acts on the record of the row it was opened on.
class StoredItemListScreen : public ListScreenBase, public HalvoraTableViewCellDelegate
{
    Q_OBJECT
public:
    explicit StoredItemListScreen(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Whether the screen was opened as the picker of a send command.
    bool isSendMode() const { return m_sendMode; }

    int numberOfSections(TableView* table) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

    QString firstMenuTitle() override;
    QString secondMenuTitle() override;
    bool firstMenuVisible() override { return true; }
    bool secondMenuVisible() override { return true; }
    void tableViewCellDidSelectFirstMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                QObject* menuController) override;
    void tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                 QObject* menuController) override;

protected:
    // Reads the records from the store; returns how many there are.
    virtual int loadRecords() = 0;
    virtual QString recordTitle(int position) = 0;
    // What the rows show: the image of a record row, and the keys of the add row and of the two menu items.
    struct RowTexts {
        const char* recordIcon;
        const char* addKey;
        const char* deleteMenuKey;
        const char* editMenuKey;
    };
    virtual RowTexts rowTexts() const = 0;
    virtual void openEditor() = 0;
    virtual void openRecord(int position) = 0;
    virtual void editRecord(int position) = 0;
    // Removes the record through the store's context and saves; false (after a log line) on a store error.
    virtual bool deleteRecord(int position) = 0;

    void reload();
    // Removes a record through the store's context and saves at once, so a deleted record never comes
    // back after an abnormal end; false (after a log line naming `operation`) on a store error.
    bool removeAndSave(const std::shared_ptr<StoredObject>& record, const char* operation);

private:
    int m_recordCount = 0;
    bool m_sendMode = false;
};
