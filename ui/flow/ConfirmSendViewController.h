#pragma once

#include <QList>
#include <QRect>

#include <memory>
#include <optional>

#include "platform/ui/AlertView.h"
#include "platform/ui/TableView.h"
#include "ui/common/HalvoraViewController.h"
#include "ui/common/ListItemInfo.h"
#include "ui_ConfirmSendViewController.h"

class CommandRequestInfo;
class LogBC;
class NameValueList;
class QLabel;
class QPushButton;
struct EditionSettings;

// Shows the request as labelled lines and asks for confirmation. OK draws the tracking code (a
// verified transfer keeps its verify step's) and sends, or first opens the PIN step where the PIN
// comes after the confirmation. Cancel asks once more and returns to the screen that fits the
// command; a transfer cancelled after its verify step gets a cancel reply in that step's log entry.
class ConfirmSendViewController : public HalvoraViewController,
                                  public TableViewDataSource,
                                  public TableViewDelegate,
                                  public AlertViewDelegate
{
    Q_OBJECT
public:
    // The OK button's shift to the left (and its caption's) when it stands alone, for 9 and 100.
    static constexpr int LoneOkShift = 150;
    static constexpr int LoneOkCaptionShift = 75;

    // Where an answered cancel leads: the class of the back move (empty: the screen stays), and
    // whether a cancel reply is due.
    struct CancelMove {
        QString className;
        bool writesCancelReply = false;
    };
    static CancelMove cancelMoveFor(quint8 command);
    // A verified transfer: it keeps the tracking code of its verify step.
    static bool keepsTrackingCode(const CommandRequestInfo& request);
    // Whether a cancel reply may go into the log entry logged under the request's tracking code
    // (entryCommand: that entry's command). Only the transfer's own verify step (106) qualifies: a
    // code that merely travelled along in the request copy names an older request, whose entry is
    // never marked cancelled.
    static bool mayCancelInto(const CommandRequestInfo& request, quint8 entryCommand);
    // The 14-digit reply time of a cancel reply from a Persian date "yyyy/MM/dd" and "HH:mm:ss".
    static QString compactDateTime(const QString& persianDate, const QString& time);
    // The rows of a translator's lines, in order.
    static QList<ListItemInfo> rowsOf(const NameValueList& lines);
    // A row's height: 1 with a blank value, else 120 with font size 3 and 42 otherwise.
    static double rowHeight(const ListItemInfo& row, int fontSize);

    explicit ConfirmSendViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::ConfirmSendViewController& form() const { return ui; }
    ~ConfirmSendViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void okButtonTapped();
    void cancelButtonTapped();
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;
    // Writes the cancel reply into this request's own log entry, when it has one.
    void MakeCancellRequestLnlog();

    const QList<ListItemInfo>& items();

    int numberOfSections(TableView* table) override;
    int numberOfRows(TableView* table, int section) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    double heightForRow(TableView* table, const IndexPath& indexPath) override;

    QLabel* titleLabel() const { return m_titleLabel; }
    TableView* tableView() const { return m_tableView; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    LogBC& logBC();

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    Ui::ConfirmSendViewController ui{};
    void createResponseTable();
    QString commandName();

    QLabel* m_titleLabel = nullptr;
    TableView* m_tableView = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_okButtonLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_cancelButtonLabel = nullptr;
    QRect m_okButtonOriginalFrame;
    QRect m_okButtonLabelOriginalFrame;
    std::optional<QList<ListItemInfo>> m_items;
    std::unique_ptr<LogBC> m_logBC;
    // Set once the request is handed to the send: leaving the stack then is no cancellation.
    bool m_sent = false;
};
