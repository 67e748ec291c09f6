#include "ui/settings/WKFaxListViewController.h"

#include "protocol/CommandRequestInfo.h"
#include "ui/common/NavigateParamKey.h"

WKFaxListViewController::WKFaxListViewController(const ApplicationContext& app, QObject* parent)
    : FaxListViewController(app, parent)
{
}

void WKFaxListViewController::openEditor()
{
    if (!navigateDelegate())
        return;
    QVariantMap params{{QLatin1String(NavigateParamKey::number), QString()}};
    // Only a null mode is left out; an empty but non-null one is still passed on.
    if (!isSentMode().isNull())
        params.insert(QLatin1String(NavigateParamKey::issendmode), isSentMode());
    // The editor only stores the number; the user then picks it here.
    navigateDelegate()->navigateToViewController(QStringLiteral("FaxViewController"), false, true, params);
}

void WKFaxListViewController::openRecord(int position)
{
    const FaxInfoPtr fax = record(position);
    if (!fax || !navigateDelegate())
        return;
    if (!isSendMode()) {
        editRecord(position);
        return;
    }
    // The number is put into the request before the next screen opens, so it is already there when
    // that screen loads.
    navigateDelegate()->getCommandRequestInfo().setParameters(fax->faxNumber());
    navigateDelegate()->navigateToViewController(QStringLiteral("WkSendFaxConfiguration"), false, true);
}
