#include "ui/flow/ResponseViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/Configuration.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewCell.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/CommandResponseTranslator.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "ui/flow/ScreenLook.h"
#include "ui/flow/UserSettings.h"
#include "util/DateHelper.h"

namespace
{

constexpr int rowStyleDetailBelow = FontSize::large; // the font size whose rows show the value under the label

QString trimmedOfLines(const QString& text)
{
    return text.trimmed();
}

} // namespace

ResponseViewController::ResponseViewController(const ApplicationContext& app, QObject* parent) : HalvoraViewController(app, parent) {}

ResponseViewController::~ResponseViewController() = default;

LogBC& ResponseViewController::logBC()
{
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(app());
    return *m_logBC;
}

bool ResponseViewController::isHiddenValue(const QString& value)
{
    const QString trimmed = trimmedOfLines(value);
    return trimmed.isEmpty() || trimmed == QLatin1String("v");
}

const QList<ListItemInfo>& ResponseViewController::items()
{
    if (!m_items)
        createResponseTable();
    return *m_items;
}

void ResponseViewController::createResponseTable()
{
    m_items.emplace();
    if (!m_logInfo)
        return;
    const QString lang = language();
    const EditionSettings& settings = edition();
    const TranslatorContext context = TranslatorContext::of(app(), lang);
    std::shared_ptr<CommandRequestInfo> request = logBC().getCommandRequestInfoByLogInfo(m_logInfo);
    std::shared_ptr<CommandResponseInfo> reply = logBC().getCommandResponseInfoByLogInfo(m_logInfo);
    NameValueList requestLines;
    NameValueList replyLines;
    CommandRequestTranslator requestTranslator(context, request);
    requestTranslator.fetchMessages(requestLines);
    CommandResponseTranslator replyTranslator(context, reply);
    if (!replyTranslator.fetchMessage(replyLines, logBC().getCommandRequestInfoByLogInfo(m_logInfo).get())) {
        // A reply shorter than its layout: its lines would mislead, so none are shown.
        qWarning() << "error is" << "reply lines" << "command" << reply->command();
        return;
    }
    for (const NameValueInfo& line : requestLines.valuesArray())
        m_items->append(ListItemInfo(line.name(), line.value()));
    for (const NameValueInfo& line : replyLines.valuesArray())
        m_items->append(ListItemInfo(line.name(), line.value()));

    const QString dateTime = reply->responseDateTime();
    if (dateTime.trimmed().isEmpty())
        return;
    const bool persianDates = !settings.is(Edition::sorbel) && HlvInfo::getVersionMajor(settings) >= 5;
    QString date = persianDates ? DateHelper::getDateWithoutConvert(dateTime) : DateHelper::getDate(dateTime);
    QString time = persianDates ? DateHelper::getTimeWithoutConvert(dateTime) : DateHelper::getTime(dateTime);
    if (date.isEmpty() || time.isEmpty()) {
        date = DateHelper::getCurrentShamsiDate(app().clock);
        time = DateHelper::getCurrentTime(app().clock);
    }
    const quint8 command = reply->command();
    const bool transaction = command == CommandCode::treelasttrasfer || command == CommandCode::lastbillpayments ||
                             command == CommandCode::cmdthreelastevoucher || command == CommandCode::gettransactions;
    m_items->append(ListItemInfo(uiText(transaction ? QStringLiteral("TITLE_DATE_TRANSACTION") : QStringLiteral("DATE")), date));
    m_items->append(ListItemInfo(uiText(transaction ? QStringLiteral("TITLE_TIME_TRANSACTION") : QStringLiteral("TIME")), time));
}

void ResponseViewController::viewDidLoad()
{
    setTitle(uiText(QStringLiteral("TITLE_RESPONSE")));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    m_tableView = new TableView(view());
    m_tableView->setGeometry(ui.tableFrame->geometry());
    ui.tableFrame->hide();
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ui.commandNameLabel->setWordWrap(true);
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, &ResponseViewController::okButtonTapped);
}

void ResponseViewController::viewWillAppear(bool animated)
{
    Q_UNUSED(animated);
    ui.commandNameLabel->setText(m_logInfo ? m_logInfo->commandName() : QString());
    ui.okButtonLabel->setText(uiText(QStringLiteral("BTN_OK")));
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
    m_tableView->reloadData();
}

int ResponseViewController::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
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
    const int fontSize = UserSettings::fontSize(userBC());
    const bool below = fontSize == rowStyleDetailBelow;
    const TableViewCell::Style style = below ? TableViewCell::Style::Subtitle : TableViewCell::Style::Value1;
    const QString identifier = below ? QStringLiteral("CellBelow") : QStringLiteral("Cell");
    TableViewCell* cell = table->dequeueReusableCell(identifier);
    if (!cell)
        cell = new TableViewCell(style, identifier);
    const ListItemInfo item = items().value(indexPath.section);
    QLabel* main = cell->textLabel();
    QLabel* detail = cell->detailTextLabel();
    main->setWordWrap(true);
    detail->setWordWrap(true);
    detail->setAutoFillBackground(false);
    main->setText(QString());
    detail->setText(QString());
    if (isHiddenValue(item.value())) {
        cell->setVisible(false);
        return cell;
    }
    cell->setVisible(true);
    const QString label = item.title().trimmed().isEmpty() ? QString() : QStringLiteral("%1:").arg(item.title());
    const int cellType = static_cast<int>(style);
    const QFont labelFont =
        navigateDelegate() ? navigateDelegate()->retrieveFontForTableViewCell(cellType, true, true) : main->font();
    const QFont valueFont =
        navigateDelegate() ? navigateDelegate()->retrieveFontForTableViewCell(cellType, false, true) : main->font();
    const QString labelColour = QStringLiteral("color: %1;").arg(Configuration::getResponseTextColor(edition()).name());
    // The editions' backgrounds are light: white values would not be read, so they take the bar's dark blue.
    const QString valueColour = QStringLiteral("color: #1c355e;");
    QLabel* labelView = main;
    QLabel* valueView = detail;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    if (isPersian()) {
        // Read from the right: the label stands at the right edge, its value to its left.
        labelView = below ? main : detail;
        valueView = below ? detail : main;
        if (!below)
            alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    }
    labelView->setText(label);
    labelView->setFont(labelFont);
    labelView->setStyleSheet(labelColour);
    valueView->setText(item.value());
    valueView->setFont(valueFont);
    valueView->setStyleSheet(valueColour);
    main->setAlignment(alignment);
    detail->setAlignment(alignment);
    return cell;
}

double ResponseViewController::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    const QString value = items().value(indexPath.section).value();
    if (value.trimmed().isEmpty())
        return 1.0;
    return UserSettings::fontSize(userBC()) == rowStyleDetailBelow ? RowHeight::largeFontRow : RowHeight::nameValueRow;
}

void ResponseViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
}

void ResponseViewController::okButtonTapped()
{
    if (edition().is(Edition::sorbel)) {
        if (NavigationController* navigation = navigationController())
            navigation->popToRoot(true);
    }
    // Closes this screen where it was presented (the application delegate's own closing).
    if (ViewController* presenter = presentingViewController())
        presenter->dismissViewController(true);
    else
        dismissViewController(true);
}
