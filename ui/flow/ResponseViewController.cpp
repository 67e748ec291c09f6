/*
 * Shows a logged request and its reply as a table. The log record has to be set before items() is
 * first called, because the rows are built once from it and then kept. createResponseTable
 * restores request and reply through LogBC, has ResultRows translate them into lines and adds the
 * date rows. The table callbacks then read that list by section and leave the drawing and
 * measuring of each row to ResultRows.
 */
#include "ui/flow/ResponseViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/Configuration.h"
#include "edition/HlvInfo.h"
#include "platform/ui/NavigationController.h"
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "ui/common/ResultRows.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"

ResponseViewController::ResponseViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

// LogBC is complete only in this source file, and the unique_ptr member needs that to destroy it.
ResponseViewController::~ResponseViewController() = default;

LogBC& ResponseViewController::logBC()
{
    // Made on first use, so a screen without a log record can show its empty table without
    // creating one.
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(app());
    return *m_logBC;
}

bool ResponseViewController::isHiddenValue(const QString& value)
{
    const ListItemInfo row(QString(), value);
    return ResultRows::isHidden(row, ResultRows::Hidden::blankValue) || ResultRows::isSeparator(row);
}

const QList<ListItemInfo>& ResponseViewController::items()
{
    // The optional records whether the build has run, not whether it found rows: an empty list
    // counts as built and is not tried again.
    if (!m_items)
        createResponseTable();
    return *m_items;
}

void ResponseViewController::createResponseTable()
{
    // The list must exist before any of the early returns below, since items() dereferences the
    // optional as soon as this method is back.
    m_items.emplace();
    if (!m_logInfo)
        return;
    std::shared_ptr<CommandRequestInfo> request = logBC().getCommandRequestInfoByLogInfo(m_logInfo);
    std::shared_ptr<CommandResponseInfo> reply = logBC().getCommandResponseInfoByLogInfo(m_logInfo);
    const ResultRows::Lines lines = ResultRows::translate(app(), language(), *request, *reply);
    if (!lines.complete) {
        // A reply shorter than its layout: its lines would mislead, so none are shown.
        qWarning() << "error is"
                   << "reply lines"
                   << "command" << reply->command();
        return;
    }
    // The order of these calls is the order on screen: request lines, reply lines, then the date
    // rows.
    m_items->append(lines.requestLines);
    m_items->append(lines.replyLines);

    // A date-time that is empty or holds only spaces adds no rows, but the lines already appended
    // stay.
    const QString dateTime = reply->responseDateTime();
    if (dateTime.trimmed().isEmpty())
        return;
    // A fresh reply: its date-time is the bank's (or the date the client gave one that brought none).
    const ResultRows::DateTime when =
        ResultRows::dateTimeOf(dateTime, false, ResultRows::repliesDatedInPersian(edition()), app().clock);
    // Static, so the set is built once, on the first call that gets this far, and then shared by
    // all screens of this class.
    static const QSet<quint8> transactionCommands{CommandCode::treelasttrasfer, CommandCode::lastbillpayments,
                                                  CommandCode::cmdthreelastevoucher, CommandCode::gettransactions};
    ResultRows::appendDateTimeRows(*m_items, when, reply->command(), transactionCommands,
                                   [this](const QString& key) { return uiText(key); });
}

ResultRows::Look ResponseViewController::rowLook()
{
    // Cell and height both take their look from here, so a row is measured with the same font size
    // and hidden-row rule it is drawn with. It is put together anew on each call, so a changed
    // font setting takes effect at the next reload.
    ResultRows::Look look;
    look.hidden = ResultRows::Hidden::blankValue;
    look.fontSize = UserSettings::fontSize(userBC());
    look.persian = isPersian();
    // The edition's row colour, where it reads on the edition's background.
    look.labelColour =
        ScreenLook::legibleOn(Configuration::getResponseTextColor(edition()), HlvInfo::backGroundImageName(edition()));
    look.router = navigateDelegate();
    return look;
}

void ResponseViewController::viewDidLoad()
{
    setTitle(uiText(QStringLiteral("TITLE_RESPONSE")));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    // The frame in the layout only lends its position and size to the table and is then hidden.
    // Its geometry is read once, at this point.
    m_tableView = new TableView(view());
    m_tableView->setGeometry(ui.tableFrame->geometry());
    ui.tableFrame->hide();
    m_tableView->setBackgroundColor(Qt::transparent);
    // A value too long for its row (an IBAN) takes a second line rather than being cut.
    m_tableView->setRowsFitTheirCells(true);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ui.commandNameLabel->setWordWrap(true);
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, &ResponseViewController::okButtonTapped);
}

void ResponseViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated);
    // Without a log record the heading is empty, and so is the table, because createResponseTable
    // stops after making an empty list.
    ui.commandNameLabel->setText(m_logInfo ? m_logInfo->commandName() : QString());
    ui.okButtonLabel->setText(uiText(QStringLiteral("BTN_OK")));
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    // Each appearance draws the rows again with the current look, but their texts stay as they
    // were first built.
    m_tableView->reloadData();
}

int ResponseViewController::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    // Each item is a section of its own with a single row, so the section number is the index into
    // items(): three items give sections 0, 1 and 2, each with row 0.
    return static_cast<int>(items().size());
}

int ResponseViewController::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 1;
}

TableViewCell* ResponseViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    // value() returns a default item for an index outside the list, where at() would require a
    // valid one.
    return ResultRows::cellFor(table, items().value(indexPath.section), rowLook());
}

double ResponseViewController::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    return ResultRows::heightOf(items().value(indexPath.section), rowLook());
}

void ResponseViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
}

void ResponseViewController::okButtonTapped()
{
    // Only sorbel also unwinds the navigation stack, and only if there is one; the closing below
    // follows in every edition.
    if (edition().is(Edition::sorbel)) {
        if (NavigationController* navigation = navigationController()) {
            // A result pushed over a hidden bar (a paid bill) goes back as every back move does: the
            // screen below shows its bar again.
            navigation->setNavigationBarHidden(false);
            navigation->popToRoot(true);
        }
    }
    // Closes this screen where it was presented (the application delegate's own closing).
    if (ViewController* presenter = presentingViewController())
        presenter->dismissViewController(true);
    else
        dismissViewController(true);
}
