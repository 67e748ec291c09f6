#include "ui/menus/OtherServiceViewController.h"

#include "edition/HlvInfo.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/ScreenLook.h"
#include "ui/menus/ServiceMenuKeys.h"

OtherServiceViewController::OtherServiceViewController(const ApplicationContext& app, QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

void OtherServiceViewController::viewDidLoad()
{
    ServiceMenuScreen::viewDidLoad();
    // The form screens' background, not the lists' one.
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
}

void OtherServiceViewController::viewWillAppear(bool animated)
{
    clearRequestInfo();
    setTitle(uiText(QLatin1String(ServiceMenuKeys::TITILE_OTHER_SERVICE)));
    rebuildListItem();
    ServiceMenuScreen::viewWillAppear(animated);
}

void OtherServiceViewController::clearRequestInfo()
{
    if (!navigateDelegate())
        return;
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    request.setCardNumber(QString());
    request.setAccountNumber(QString());
    request.setParameters(QString());
    request.setInformations(QString());
    request.setPassword(QString());
    request.setTrackingCode(QString());
    request.setCommand(CommandCode::shebacode);
}

QList<QPair<QString, QString>> OtherServiceViewController::menuItems() const
{
    return {{ServiceMenuKeys::TITLE_SHABA, ServiceMenuKeys::mshaba}};
}

QList<ServiceMenuScreen::Action> OtherServiceViewController::actions()
{
    return {{ServiceMenuKeys::TITLE_SHABA, [this]() {
                 if (!navigateDelegate())
                     return;
                 navigateDelegate()->getCommandRequestInfo().setType(RequestType::accountMode);
                 navigateDelegate()->navigateToViewController(QStringLiteral("GetShabaCodeViewController"), false,
                                                              true);
             }}};
}

QString OtherServiceViewController::cellIdentifier()
{
    // Cells made for the two languages are never mixed.
    return language() == QLatin1String("fa_IR") ? QStringLiteral("FarsiCell") : QStringLiteral("Cell");
}
