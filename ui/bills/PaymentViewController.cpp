/*
 * Shows a logged inquiry and its reply as table rows, and turns the amount below them into a
 * payment request. viewDidLoad copies the payee number, the payee kind and the received amount out
 * of the request; items() then builds the rows once from the log entry and may replace the amount
 * with the proposed one. Each row is a table section of its own, so a section number is an index
 * into items(). OK overwrites the request's command and parameters, which is why the copies are
 * taken first.
 */
#include "ui/bills/PaymentViewController.h"

#include <QDebug>
#include <QLabel>

#include "edition/Configuration.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/CommandResponseTranslator.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "ui/bills/LoanPaymentForm.h"
#include "ui/bills/PurchaseAndPaymentKeys.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/GroupedAmountField.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UserSettings.h"

namespace
{

constexpr int rowStyleDetailBelow = 3; // the font size whose rows show the value under the label

// The screen stays open after a failure logged here. A missing entry or an unreadable reply leaves
// the table without rows; a missing proposal only leaves the amount field as viewDidLoad filled
// it.
void logFailure(const char* what)
{
    qWarning().noquote() << "Exception in PaymentViewController is" << what << "createResponseTable";
}

} // namespace

PaymentViewController::PaymentViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

// Defined here, where LogBC is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
PaymentViewController::~PaymentViewController() = default;

LogBC& PaymentViewController::logBC()
{
    if (!m_logBC)
        m_logBC = std::make_unique<LogBC>(app());
    return *m_logBC;
}

const QList<ListItemInfo>& PaymentViewController::items()
{
    // createResponseTable engages the list before its first early return, so the dereference below
    // is valid and a failed build is not tried again.
    if (!m_items)
        createResponseTable();
    return *m_items;
}

void PaymentViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::setClearBackground(ui.tableView);
    ui.tableView->setBackgroundColor(Qt::transparent);
    ui.tableView->setDataSource(this);
    ui.tableView->setDelegate(this);
    ScreenLook::captionOverButton(ui.okButtonLabel);
    ScreenLook::captionOverButton(ui.cancelButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    connect(ui.cancelButton, &QPushButton::clicked, this, [this]() { cancelButtonTapped(); });
    limitLength(ui.loanAmountTextField, MaxLength);
    if (navigateDelegate()) {
        const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        // The received amount is the fallback and goes in before items() runs; set afterwards, it
        // would overwrite the proposed amount.
        ui.loanAmountTextField->setText(LoanPaymentForm::receivedAmount(request.getPatameter(2)));
        m_paymentId = request.getPatameter(0).remove(QLatin1Char(' '));
        m_payeeKind = request.getPatameter(1);
    }
    // Called for its effects: the rows are built and the amount is proposed before the table
    // reloads.
    items();
    ui.tableView->reloadData();
}

void PaymentViewController::setUp()
{
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_OK)));
    ui.cancelButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_CANCEL)));
    ui.loanAmountLabel->setText(uiText(QLatin1String(PurchaseAndPaymentKeys::TXT_LOAN_AMOUNT)));
    ScreenLook::alignForLanguage(ui.loanAmountLabel, isPersian());
    GroupedAmountField::attach(ui.loanAmountTextField);
}

void PaymentViewController::createResponseTable()
{
    m_items.emplace();
    if (!navigateDelegate())
        return;
    const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    // The tracking code ties the screen to one log entry, from which both the question and the
    // answer are read.
    const LogInfoPtr entry = logBC().getLogInfoByTrackNumber(request.trackingCode());
    if (!entry) {
        logFailure("no log entry for the inquiry");
        return;
    }
    const std::shared_ptr<CommandRequestInfo> logged = logBC().getCommandRequestInfoByLogInfo(entry);
    const std::shared_ptr<CommandResponseInfo> reply = logBC().getCommandResponseInfoByLogInfo(entry);
    const TranslatorContext context = TranslatorContext::of(app(), language());
    NameValueList requestLines;
    NameValueList replyLines;
    CommandRequestTranslator(context, logged).fetchMessages(requestLines);
    // The request lines are still in a local list at this point, so when the reply cannot be laid
    // out they are not shown either.
    if (!CommandResponseTranslator(context, reply).fetchMessage(replyLines, logged.get())) {
        logFailure("the reply has fewer fields than its lines");
        return;
    }
    const std::optional<QString> proposed =
        LoanPaymentForm::proposedAmount(edition().is(Edition::sorbel), request.getPatameter(2), replyLines);
    if (proposed)
        ui.loanAmountTextField->setText(*proposed);
    else
        logFailure("no amount to propose");
    for (const NameValueInfo& line : requestLines.valuesArray())
        m_items->append(ListItemInfo(line.name(), line.value()));
    const int shown = LoanPaymentForm::shownReplyLines(replyLines);
    for (int i = 0; i < shown; ++i)
        m_items->append(ListItemInfo(replyLines.getNameValue(i).name(), replyLines.getNameValue(i).value()));
}

int PaymentViewController::numberOfSections(TableView* table)
{
    Q_UNUSED(table);
    return static_cast<int>(items().size());
}

int PaymentViewController::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 1;
}

TableViewCell* PaymentViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    const bool below = UserSettings::fontSize(userBC()) == rowStyleDetailBelow;
    const TableViewCell::Style style = below ? TableViewCell::Style::Subtitle : TableViewCell::Style::Value1;
    // Each style has its own identifier, so a reused cell comes back with the layout this row
    // needs.
    const QString identifier = below ? QStringLiteral("CellBelow") : QStringLiteral("Cell");
    TableViewCell* cell = table->dequeueReusableCell(identifier);
    if (!cell)
        cell = new TableViewCell(style, identifier);
    // value() returns a default item instead of failing when the section is out of range.
    const ListItemInfo item = items().value(indexPath.section);
    QLabel* main = cell->textLabel();
    QLabel* detail = cell->detailTextLabel();
    // A reused cell still carries the texts of its former row. Both labels are cleared before the
    // early return below, or a spacer line would show old text.
    for (QLabel* label : {main, detail}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setText(QString());
        label->setAutoFillBackground(false);
    }
    if (item.title().trimmed().isEmpty())
        return cell;
    const int cellType = static_cast<int>(style);
    const QFont labelFont =
        navigateDelegate() ? navigateDelegate()->retrieveFontForTableViewCell(cellType, true, true) : main->font();
    const QFont valueFont =
        navigateDelegate() ? navigateDelegate()->retrieveFontForTableViewCell(cellType, false, true) : main->font();
    const QString label = QStringLiteral("%1:").arg(item.title());
    const bool persian = isPersian();
    // A long value goes under its label, read from the reading side.
    cell->setReadsRightToLeft(persian);
    // Persian reads from the right: the label stands at the right edge, its value to its left.
    QLabel* labelView = persian ? detail : main;
    QLabel* valueView = persian ? main : detail;
    // In the layout with the value underneath, the main label is the upper one, so it holds the
    // caption in Persian too and the swap above is undone.
    if (persian && below) {
        labelView = main;
        valueView = detail;
    }
    labelView->setText(label);
    labelView->setFont(labelFont);
    labelView->setStyleSheet(persian ? QStringLiteral("color: black;")
                                     : QStringLiteral("color: %1;")
                                           .arg(ScreenLook::legibleOn(Configuration::getResponseTextColor(edition()),
                                                                      HlvInfo::backGroundImageName(edition()))
                                                    .name()));
    valueView->setText(item.value());
    valueView->setFont(valueFont);
    valueView->setStyleSheet(QStringLiteral("color: #404040;"));
    // AlignAbsolute keeps left and right as written; without it Qt mirrors them in a right-to-left
    // widget and Persian text would move to the left edge.
    const Qt::Alignment alignment = (persian ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    main->setAlignment(alignment);
    detail->setAlignment(alignment);
    return cell;
}

double PaymentViewController::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    // The test is on the value, while cellForRow tests the title: a row without a value shrinks to
    // a height of 1 even if it has a title.
    if (items().value(indexPath.section).value().trimmed().isEmpty())
        return 1.0;
    return UserSettings::fontSize(userBC()) == rowStyleDetailBelow ? 120.0 : 42.0;
}

void PaymentViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
}

void PaymentViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    CommandRequestInfo& request = router->getCommandRequestInfo();
    request.setCommand(LoanPaymentForm::command);
    // Replaces the inquiry's parameters. The amount now stands at position 1, where the payee kind
    // was, so the kind can no longer be read from the request and comes from m_payeeKind.
    request.setParameters(
        LoanPaymentForm::parameters(m_paymentId, ui.loanAmountTextField->text(), request.type(), m_payeeKind));
    // A card source passes "NO" under the account password key, any other source "YES".
    const bool cardSource = request.isCardMode();
    router->navigateToViewController(QStringLiteral("PasswordViewController"), false, true,
                                     {{QLatin1String(NavigateParamKey::TITLE_ACCOUNT_PASSWORD),
                                       cardSource ? QStringLiteral("NO") : QStringLiteral("YES")}});
}

void PaymentViewController::cancelButtonTapped()
{
    // Button 0 is Cancel and button 1 is OK, so only index 1 leaves the screen; the other answer
    // keeps it open with the amount as typed.
    auto* alert =
        new AlertView(QString(), uiText(QLatin1String(PurchaseAndPaymentKeys::TITLE_ARE_YOU_SURE)),
                      {uiText(QLatin1String(FlowKeys::BTN_CANCEL)), uiText(QLatin1String(FlowKeys::BTN_OK))}, this);
    alert->show();
}

void PaymentViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    if (buttonIndex == 1 && navigateDelegate())
        navigateDelegate()->navigateBackToViewController(QStringLiteral("ServicesListViewController"), true);
}
