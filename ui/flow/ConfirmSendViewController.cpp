#include "ui/flow/ConfirmSendViewController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include "edition/Configuration.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "model/InterbankSecrets.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewCell.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/LogBC.h"
#include "protocol/NameValueList.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"
#include "ui/flow/LoginKeys.h"
#include "ui/flow/PasswordViewController.h"
#include "util/DateHelper.h"
#include "util/Helper.h"

namespace
{

// For these two commands viewWillAppear hides the cancel button and lets OK stand alone.
bool isActivation(quint8 command)
{
    return command == 9 || command == 100;
}

// The cells stand on a dark backing so that the white values read on every edition's light
// background; a title colour too dark for it gives way to a light one.
const QColor rowBacking(32, 44, 64, 215);

QColor titleColour(const EditionSettings& settings)
{
    const QColor colour = Configuration::getResponseTextColor(settings);
    // Lightness runs from 0 to 255. A dark blue of (0, 0, 128) has 64 and is replaced by the light
    // colour; white has 255 and stays.
    return colour.lightness() < 128 ? QColor(255, 214, 140) : colour;
}

} // namespace

ConfirmSendViewController::ConfirmSendViewController(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

// Defined here, where LogBC is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
ConfirmSendViewController::~ConfirmSendViewController() = default;

LogBC& ConfirmSendViewController::logBC()
{
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(app());
    return *m_logBC;
}

// writesCancelReply only asks for a reply. MakeCancellRequestLnlog still applies its own checks,
// which let a reply through for command 102 alone.
ConfirmSendViewController::CancelMove ConfirmSendViewController::cancelMoveFor(quint8 command)
{
    switch (command) {
    case 64:
    case 65:
    case 126:
        return {QStringLiteral("EvoucherRFIDSerialListViewController"), true};
    case 102:
        return {QStringLiteral("ServicesListViewController"), true};
    case 105:
        return {QStringLiteral("CommandListViewController"), false};
    case 107:
        return {QStringLiteral("WKChooseSMSSendTypeViewController"), false};
    case 123:
        // With an empty class name the alert's handler makes no move, so the screen stays open.
        return {QString(), false};
    default:
        return {QStringLiteral("ServicesListViewController"), false};
    }
}

bool ConfirmSendViewController::keepsTrackingCode(const CommandRequestInfo& request)
{
    // Command 102 with destination type "1" keeps its code, while with "3" or "4" it gets a new
    // one on OK. The same test guards the cancel reply, so a transfer without a kept code never
    // changes an older entry.
    const QString destination = request.destinationType();
    return request.command() == 102 && destination != QLatin1String("3") && destination != QLatin1String("4");
}

bool ConfirmSendViewController::mayCancelInto(const CommandRequestInfo& request, quint8 entryCommand)
{
    return keepsTrackingCode(request) && entryCommand == 106;
}

QString ConfirmSendViewController::compactDateTime(const QString& persianDate, const QString& time)
{
    // "1402/05/09" and "08:07:06" give "14020509080706". Both parts must come zero-padded, or the
    // result is shorter than 14 digits.
    return Helper::removeChar(persianDate, QStringLiteral("/")) + Helper::removeChar(time, QStringLiteral(":"));
}

QList<ListItemInfo> ConfirmSendViewController::rowsOf(const NameValueList& lines)
{
    QList<ListItemInfo> rows;
    for (const NameValueInfo& line : lines.valuesArray())
        rows.append(ListItemInfo(line.name(), line.value()));
    return rows;
}

double ConfirmSendViewController::rowHeight(const ListItemInfo& row, int fontSize)
{
    // A blank value shrinks its row instead of removing it, so the section numbers still match the
    // positions in the list.
    if (row.value().trimmed().isEmpty())
        return 1.0;
    return fontSize == FontSize::large ? RowHeight::largeFontRow : RowHeight::nameValueRow;
}

void ConfirmSendViewController::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    m_titleLabel = ui.titleLabel;
    m_tableView = ui.tableView;
    m_okButton = ui.okButton;
    m_okButtonLabel = ui.okButtonLabel;
    m_cancelButton = ui.cancelButton;
    m_cancelButtonLabel = ui.cancelButtonLabel;
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    if (m_tableView) {
        m_tableView->setBackgroundColor(Qt::transparent);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A value too long for its row (an IBAN) takes a second line rather than being cut.
        m_tableView->setRowsFitTheirCells(true);
    }
    if (m_okButton)
        m_okButtonOriginalFrame = m_okButton->geometry();
    if (m_okButtonLabel)
        m_okButtonLabelOriginalFrame = m_okButtonLabel->geometry();
    ScreenLook::captionOverButton(m_okButtonLabel);
    ScreenLook::captionOverButton(m_cancelButtonLabel);
    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    if (m_cancelButton)
        connect(m_cancelButton, &QPushButton::clicked, this, [this]() { cancelButtonTapped(); });
    if (m_tableView) {
        // The rows are built once, when the table first asks for them.
        m_tableView->reloadData();
        if (items().isEmpty())
            m_tableView->setHidden(true);
    }
}

QString ConfirmSendViewController::commandName()
{
    if (!navigateDelegate())
        return QString();
    auto request = std::make_shared<const CommandRequestInfo>(navigateDelegate()->getCommandRequestInfo());
    const CommandRequestTranslator translator(TranslatorContext::of(app(), language()), request);
    return translator.getCommandName();
}

void ConfirmSendViewController::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    // Without a router the command counts as 0, which gives the ordinary layout with two buttons.
    const quint8 command = navigateDelegate() ? navigateDelegate()->getCommandRequestInfo().command() : 0;
    if (m_titleLabel)
        m_titleLabel->setText(
            QStringLiteral("%1 %2").arg(uiText(QLatin1String(LoginKeys::TITLE_CONFRIM_TO_SEND)), commandName()));
    if (m_okButtonLabel)
        m_okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_OK)));
    if (m_cancelButtonLabel)
        m_cancelButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CANCEL)));
    const bool lone = isActivation(command);
    if (m_cancelButton)
        m_cancelButton->setHidden(lone);
    if (m_cancelButtonLabel)
        m_cancelButtonLabel->setHidden(lone);
    if (lone) {
        // The one button, centred: moved left and twice as wide; its caption moved half as far.
        if (m_okButton)
            m_okButton->setGeometry(m_okButtonOriginalFrame.x() - LoneOkShift, m_okButtonOriginalFrame.y(),
                                    m_okButtonOriginalFrame.width() * 2, m_okButtonOriginalFrame.height());
        if (m_okButtonLabel)
            m_okButtonLabel->setGeometry(m_okButtonLabelOriginalFrame.translated(-LoneOkCaptionShift, 0));
    }
    if (navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

void ConfirmSendViewController::viewWillDisappear(bool animated)
{
    NavigationController* navigation = navigationController();
    // A screen pushed on top, such as the PIN step, leaves this one on the stack, and that is no
    // cancellation. Only a transfer that has left the stack without being sent is treated as
    // cancelled, which also covers a back move made without the cancel button.
    const bool onStack = navigation && navigation->viewControllers().contains(this);
    if (!onStack && !m_sent && navigateDelegate() && navigateDelegate()->getCommandRequestInfo().command() == 102)
        MakeCancellRequestLnlog();
    HalvoraViewController::viewWillDisappear(animated);
}

void ConfirmSendViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    CommandRequestInfo& request = router->getCommandRequestInfo();
    // The code is settled before the routes part, so the PIN step receives a request that already
    // has it. Where the code is not kept, each tap on OK draws a new one.
    if (!keepsTrackingCode(request))
        request.setTrackingCode(CommandRequestInfo::getNewTrackingCode(app()));
    if (PasswordViewController::confirmedBeforePin(request, edition())) {
        router->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
        return;
    }
    // Set before the send, because the switch may take this screen off the stack, and
    // viewWillDisappear would then take a transfer for a cancelled one.
    m_sent = true;
    router->sendCommandAndSwitch(this);
}

void ConfirmSendViewController::cancelButtonTapped()
{
    // Index 0 closes the question and index 1 confirms the cancellation; the handler relies on
    // this order.
    auto* alert =
        new AlertView(QString(), uiText(QLatin1String(LoginKeys::TITLE_ARE_YOU_SURE)),
                      {uiText(QLatin1String(FlowKeys::BTN_CANCEL)), uiText(QLatin1String(FlowKeys::BTN_OK))}, this);
    alert->show();
}

void ConfirmSendViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    if (buttonIndex != 1 || !navigateDelegate())
        return;
    // The move is worked out and the reply written before the navigation starts, while the
    // router's request is still the one being cancelled.
    const CancelMove move = cancelMoveFor(navigateDelegate()->getCommandRequestInfo().command());
    if (move.writesCancelReply)
        MakeCancellRequestLnlog();
    if (!move.className.isEmpty())
        navigateDelegate()->navigateBackToViewController(move.className, true);
}

void ConfirmSendViewController::MakeCancellRequestLnlog()
{
    if (!navigateDelegate())
        return;
    const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    // A cancelled transfer needs its inquiry's CVV2 and expiry no longer.
    if (request.command() == 102 && app().interbankSecrets)
        app().interbankSecrets->forget(request.trackingCode());
    LogInfoPtr entry = logBC().getLogInfoByTrackNumber(request.trackingCode());
    if (!entry)
        return;
    const QByteArray entryCommand = entry->command();
    if (!mayCancelInto(request, entryCommand.isEmpty() ? 0 : static_cast<quint8>(entryCommand.at(0))))
        return;
    std::shared_ptr<CommandResponseInfo> reply = logBC().getCommandResponseInfoByLogInfo(entry);
    if (!reply)
        return;
    reply->setResult(1);
    reply->setTrackingCode(request.trackingCode());
    reply->setResponseDateTime(
        compactDateTime(DateHelper::getCurrentShamsiDate(app().clock), DateHelper::getCurrentTime(app().clock)));
    logBC().logResponse(*reply);
}

const QList<ListItemInfo>& ConfirmSendViewController::items()
{
    // The optional tells "not built yet" from "built and empty", so a request without lines is not
    // translated again at each call.
    if (!m_items)
        createResponseTable();
    return *m_items;
}

void ConfirmSendViewController::createResponseTable()
{
    m_items.emplace();
    if (!navigateDelegate())
        return;
    auto request = std::make_shared<const CommandRequestInfo>(navigateDelegate()->getCommandRequestInfo());
    const CommandRequestTranslator translator(TranslatorContext::of(app(), language()), request);
    NameValueList lines;
    translator.fetchMessages(lines);
    *m_items = rowsOf(lines);
}

int ConfirmSendViewController::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    // Each line is a section of its own with a single row, so five lines make five sections. That
    // is why the methods below look rows up by section and not by row.
    return static_cast<int>(items().size());
}

int ConfirmSendViewController::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 1;
}

TableViewCell* ConfirmSendViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("Cell"));
    if (!cell)
        cell = new TableViewCell(TableViewCell::Style::Value1, QStringLiteral("Cell"));
    const ListItemInfo row = items().value(indexPath.section);
    QLabel* text = cell->textLabel();
    QLabel* detail = cell->detailTextLabel();
    // A row one point high (no value) is not drawn at all: its label would show as a sliver.
    if (row.title().trimmed().isEmpty() || row.value().trimmed().isEmpty()) {
        text->clear();
        if (detail)
            detail->clear();
        cell->setHidden(true);
        return cell;
    }
    cell->setHidden(false);
    const QFont font = navigateDelegate() ? navigateDelegate()->retrieveFontForTableViewCell(0, false, true) : QFont();
    const QString titleStyle = QStringLiteral("color: %1; background: transparent;").arg(titleColour(edition()).name());
    const QString valueStyle = QStringLiteral("color: white; background: transparent;");
    const QString title = QStringLiteral("%1:").arg(row.title());
    QLabel* titleLabel = isPersian() ? detail : text;
    QLabel* valueLabel = isPersian() ? text : detail;
    if (titleLabel) {
        titleLabel->setText(title);
        titleLabel->setStyleSheet(titleStyle);
    }
    if (valueLabel) {
        valueLabel->setText(row.value());
        valueLabel->setStyleSheet(valueStyle);
    }
    // Title on the right in Persian, value on the left: the labels' places stay as laid out. (Set
    // before the alignments: it gives the labels their left-to-right ones.)
    cell->setMirrored(false);
    cell->setReadsRightToLeft(isPersian());
    for (QLabel* label : {text, detail}) {
        if (!label)
            continue;
        label->setFont(font);
        label->setWordWrap(true);
        if (isPersian())
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, rowBacking);
    cell->setPalette(palette);
    return cell;
}

double ConfirmSendViewController::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    const ListItemInfo row = items().value(indexPath.section);
    // The same test by which cellForRow hides a cell, so a hidden row takes one point of height. A
    // row with a title but a blank value gets the same height from rowHeight.
    if (row.title().trimmed().isEmpty())
        return 1.0;
    return rowHeight(row, UserSettings::fontSize(userBC()));
}
