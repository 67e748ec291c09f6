#include "ui/cheques/ChequeServicesListViewController.h"

#include "edition/EditionSettings.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cheques/ChequeForm.h"
#include "ui/cheques/ChequeKeys.h"
#include "ui/common/RequestCopy.h"
#include "ui/common/SendMode.h"

ChequeServicesListViewController::ChequeServicesListViewController(const ApplicationContext& app, QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

QString ChequeServicesListViewController::titleKey() const
{
    return QLatin1String(ChequeKeys::TITLE_CHEQUE_OPERATIONS);
}

void ChequeServicesListViewController::viewDidLoad()
{
    // The rows are built from the services first, then the request is cleared.
    ServiceMenuScreen::viewDidLoad();
    clearRequestInfo();
}

void ChequeServicesListViewController::viewWillAppear(bool animated)
{
    clearRequestInfo();
    ServiceMenuScreen::viewWillAppear(animated);
}

void ChequeServicesListViewController::clearRequestInfo()
{
    if (navigateDelegate())
        clearCommandFields(navigateDelegate()->getCommandRequestInfo());
}

QList<QPair<QString, QString>> ChequeServicesListViewController::menuItems() const
{
    const QString services = navigateDelegate() ? navigateDelegate()->getCommandRequestInfo().services() : QString();
    QList<QPair<QString, QString>> items;
    for (const ChequeForm::MenuRow& row :
         ChequeForm::menuRows(edition().editionKind().value_or(Edition::sorbel), services))
        items.append({row.titleKey, row.icon});
    return items;
}

void ChequeServicesListViewController::open(quint8 command, const QString& screen, const QVariantMap& params)
{
    if (!navigateDelegate())
        return;
    navigateDelegate()->getCommandRequestInfo().setCommand(command);
    if (params.isEmpty())
        navigateDelegate()->navigateToViewController(screen, false, true);
    else
        navigateDelegate()->navigateToViewController(screen, false, true, params);
}

QList<ServiceMenuScreen::Action> ChequeServicesListViewController::actions()
{
    using namespace CommandCode;
    const QString serialForm = QStringLiteral("ChequeSerialViewController");
    return {
        {QLatin1String(ChequeKeys::TITLE_CHEQUE_CONFRIM_AMOUNT),
         [this, serialForm]() { open(cmdchequeconfirmamount, serialForm); }},
        {QLatin1String(ChequeKeys::TITLE_CHEQUE_ISSUE_REUQEST),
         [this]() { open(cmdchequeissuerequest, QStringLiteral("ChequeIssueRequestViewController")); }},
        {QLatin1String(ChequeKeys::TITLE_CHEQUE_ISSUE_REPORT),
         [this]() {
             open(cmdchequeissuereport, QStringLiteral("EmailListViewController"), SendMode::sendModeParams());
         }},
        {QLatin1String(ChequeKeys::TITLE_CHEQUE_STATUS), [this, serialForm]() { open(cmdchequestatus, serialForm); }},
        {QLatin1String(ChequeKeys::TITLE_CHEQUE_BLOCK), [this, serialForm]() { open(cmdchequeblock, serialForm); }},
    };
}
