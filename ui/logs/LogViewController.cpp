/*
 * Shows one stored log entry as a table of its request and reply lines and can send a command to
 * read the reply again. viewDidLoad() finds the entry by the id in the navigation parameters and
 * decides whether the button shows; viewWillAppear() builds the rows anew and fits the button to
 * its caption. request() and reply() decode the entry once, and createResponseTable() turns them
 * into m_items, from which the table callbacks answer. A tap on the button rewrites the router's
 * shared request before sending it.
 */
#include "ui/logs/LogViewController.h"

#include <algorithm>

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/Configuration.h"
#include "edition/HlvInfo.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"
#include "ui/logs/LogKeys.h"

LogViewController::LogViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

LogViewController::~LogViewController() = default;

LogBC& LogViewController::logBC()
{
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(app());
    return *m_logBC;
}

const CommandRequestInfo& LogViewController::request()
{
    // Read once: the screen shows the entry as it was when it first built its rows.
    if (!m_request)
        m_request = logBC().getCommandRequestInfoByLogInfo(m_logInfo);
    return *m_request;
}

const CommandResponseInfo& LogViewController::reply()
{
    // Kept like the request, so a reply stored later does not reach a screen that has already read
    // this one.
    if (!m_reply)
        m_reply = logBC().getCommandResponseInfoByLogInfo(m_logInfo);
    return *m_reply;
}

void LogViewController::viewDidLoad()
{
    ui.readResponsebutton->hide();
    ui.readResponselabel->hide();
    setTitle(uiText(QLatin1String(LogKeys::TITLE_LOG)));
    ui.readResponselabel->setText(uiText(QLatin1String(LogKeys::rereadresponse)));
    ScreenLook::captionOverButton(ui.readResponselabel);
    ui.titleLabel->setWordWrap(true);

    bool found = false;
    // The id travels as text. A missing or unreadable one leaves found false, and then no entry is
    // looked up, not even for id 0.
    const qint32 id =
        navigateDelegate() && navigateDelegate()->getParams()
            ? navigateDelegate()->getParams()->value(QLatin1String(NavigateParamKey::logid)).toString().toInt(&found)
            : 0;
    m_logInfo = found ? logBC().getLogInfoByLogId(id) : nullptr;
    if (!m_logInfo)
        qWarning().noquote() << "error is"
                             << "no log entry" << id;

    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    m_tableView = new TableView(view());
    m_tableView->setGeometry(ui.tableFrame->geometry());
    // Both frames are kept as the form laid them out. fitReReadButton() starts from them each
    // time, so repeated appearances do not add up.
    m_tableFrame = ui.tableFrame->geometry();
    m_reReadFrame = ui.readResponsebutton->geometry();
    ui.tableFrame->hide();
    m_tableView->setBackgroundColor(Qt::transparent);
    // A value too long for its row (an IBAN) takes a second line rather than being cut.
    m_tableView->setRowsFitTheirCells(true);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    connect(ui.readResponsebutton, &QPushButton::clicked, this, &LogViewController::okButtonTapped);

    const bool complete = createResponseTable();
    // Waiting means here that the entry has no result at all. The button also needs complete lines
    // and an edition that allows reading again.
    const bool waiting = m_logInfo && m_logInfo->result().isEmpty();
    if (complete && waiting && Configuration::EnableReReadResponse(edition())) {
        ui.readResponsebutton->show();
        ui.readResponselabel->show();
    }
}

void LogViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated);
    ui.titleLabel->setText(CommandRequestTranslator(TranslatorContext::of(app(), language()),
                                                    std::make_shared<const CommandRequestInfo>(request()))
                               .getCommandName());
    // Already built in viewDidLoad(), where the result decided about the button; building again
    // brings in a language changed since.
    createResponseTable();
    m_tableView->reloadData();
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    // Follows the font update, because the caption is measured with its font.
    fitReReadButton();
}

void LogViewController::fitReReadButton()
{
    QLabel* caption = ui.readResponselabel;
    QPushButton* button = ui.readResponsebutton;
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false while
    // its window is not yet shown.
    if (caption->isHidden())
        return;
    constexpr int inset = 8; // the caption's room inside the button, at each side
    constexpr int margin = 10;
    caption->setWordWrap(true);
    QRect frame = m_reReadFrame;
    // A caption 200 wide wants 200 + 16 + 2 = 218. With a frame 150 wide in a view of 320, the
    // button becomes 218 wide at x = (320 - 218) / 2 = 51; its limit there is 320 - 20 = 300,
    // beyond which the caption wraps.
    const int wanted = caption->fontMetrics().horizontalAdvance(caption->text()) + 2 * inset + 2;
    if (wanted > frame.width()) {
        const int width = std::min(wanted, view()->width() - 2 * margin);
        frame = QRect((view()->width() - width) / 2, frame.y(), width, frame.height());
    }
    const int height = std::max(m_reReadFrame.height(), caption->heightForWidth(frame.width() - 2 * inset) + inset);
    // The button grows upwards from a fixed bottom edge. QRect's bottom() is top + height - 1,
    // hence the + 1: top 400 and height 40 give bottom 439, and a height of 60 moves the top to
    // 380.
    frame.setTop(frame.bottom() + 1 - height);
    button->setGeometry(frame);
    caption->setGeometry(frame.adjusted(inset, 0, -inset, 0));
    QRect table = m_tableFrame;
    // Keeps the form's gap between table and button. With the table's bottom at 389 and the
    // button's top at 400 the gap is 11, so a button top of 380 ends the table at 369; min() keeps
    // the table from growing.
    table.setBottom(std::min(table.bottom(), frame.top() - (m_reReadFrame.top() - m_tableFrame.bottom())));
    m_tableView->setGeometry(table);
}

bool LogViewController::createResponseTable()
{
    m_items.clear();
    if (!m_logInfo)
        return false;
    const ResultRows::Lines lines = ResultRows::translate(app(), language(), request(), reply());
    m_items.append(lines.requestLines);
    m_items.append(lines.replyLines);
    // The lines that were translated stay in m_items and are shown. The false result keeps the
    // button hidden, and no date rows are added.
    if (!lines.complete) {
        qWarning() << "error is"
                   << "reply lines"
                   << "command" << reply().command();
        return false;
    }
    // A reply without a date still counts as complete; it just gets no date and time rows.
    if (reply().responseDateTime().trimmed().isEmpty())
        return true;
    const ResultRows::DateTime when =
        ResultRows::dateTimeOf(m_logInfo->receivedDate(), ResultRows::dateWrittenByClient(m_logInfo),
                               ResultRows::repliesDatedInPersian(edition()), app().clock);
    static const QSet<quint8> transactionCommands{CommandCode::treelasttrasfer, CommandCode::lastbillpayments,
                                                  CommandCode::cmdsubcide, CommandCode::cmdthreelastevoucher,
                                                  CommandCode::gettransactions};
    ResultRows::appendDateTimeRows(m_items, when, reply().command(), transactionCommands,
                                   [this](const QString& key) { return uiText(key); });
    return true;
}

ResultRows::Look LogViewController::rowLook()
{
    ResultRows::Look look;
    look.hidden = ResultRows::Hidden::blankTitle;
    look.fontSize = UserSettings::fontSize(userBC());
    look.persian = isPersian();
    // The edition's row colour, where it reads on the edition's background.
    look.labelColour =
        ScreenLook::legibleOn(Configuration::getResponseTextColor(edition()), HlvInfo::backGroundImageName(edition()));
    look.router = navigateDelegate();
    return look;
}

int LogViewController::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    return static_cast<int>(m_items.size());
}

int LogViewController::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 1;
}

TableViewCell* LogViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    return ResultRows::cellFor(table, m_items.value(indexPath.section), rowLook());
}

double LogViewController::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    return ResultRows::heightOf(m_items.value(indexPath.section), rowLook());
}

void LogViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
}

void LogViewController::clearRequestInfo()
{
    if (!navigateDelegate() || !m_logInfo)
        return;
    // This is the router's own request, edited in place; the local name hides the method
    // request(), which gives the logged one. Emptying the fields keeps the data of an earlier
    // command out of the new one.
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    request.setCardNumber(QString());
    request.setAccountNumber(QString());
    request.setParameters(QString());
    request.setInformations(QString());
    request.setPassword(QString());
    request.setCommand(CommandCode::rereadresponse);
    request.setTrackingCode(m_logInfo->trackingCode());
}

void LogViewController::SenReadResponse()
{
    if (!navigateDelegate() || !m_logInfo)
        return;
    // Has to come before the sending, which is handed no request and relies on the router's.
    clearRequestInfo();
    navigateDelegate()->sendCommandAndSwitch(this);
}

void LogViewController::okButtonTapped()
{
    SenReadResponse();
}
