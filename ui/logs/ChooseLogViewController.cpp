#include "ui/logs/ChooseLogViewController.h"

#include "edition/EditionSettings.h"
#include "ui/logs/LogKeys.h"

ChooseLogViewController::ChooseLogViewController(const ApplicationContext& app, QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

QString ChooseLogViewController::titleKey() const
{
    return QLatin1String(LogKeys::TITLE_CHOOSE_LOG);
}

QList<QPair<QString, QString>> ChooseLogViewController::menuItems() const
{
    QList<QPair<QString, QString>> items{
        {QLatin1String(LogKeys::LIST_VIEW_CHOOSE_LOG_ALL_LOG), QStringLiteral("mhistory.png")}};
    if (edition().is(Edition::tarvin) || edition().is(Edition::welkarin))
        items.append({QLatin1String(LogKeys::LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER), QStringLiteral("mevoucher.png")});
    return items;
}

QList<ServiceMenuScreen::Action> ChooseLogViewController::actions()
{
    return {
        {QLatin1String(LogKeys::LIST_VIEW_CHOOSE_LOG_ALL_LOG),
         [this]() { open(QStringLiteral("LogListViewController")); }},
        {QLatin1String(LogKeys::LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER),
         [this]() { open(QStringLiteral("EvoucherLogListViewController")); }},
    };
}

void ChooseLogViewController::open(const QString& className)
{
    if (navigateDelegate())
        navigateDelegate()->navigateToViewController(className, false, false);
}
