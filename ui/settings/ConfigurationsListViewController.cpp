#include "ui/settings/ConfigurationsListViewController.h"

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/settings/SettingsKeys.h"

namespace
{

// One row of the menu with a flag for each edition. The flags are set by position in the table
// below, so their order here must match its columns.
struct Item {
    const char* key;
    const char* icon;
    bool sorbel, kestrin, tarvin, welkarin;
};

// The table order is the order on screen. The flag columns are sorbel, kestrin, tarvin, welkarin:
// TITLE_MERCHANT has true only in the third, so tarvin alone lists it. Counted down the columns,
// sorbel gets 5 items, kestrin 4, tarvin 8 and welkarin 7.
constexpr Item items[] = {
    {SettingsKeys::TITLE_BANKS_NUMBERS, "mbanknumber.png", true, false, false, false},
    {SettingsKeys::CHANGE_LANGUAGE, "mlanguage.png", true, true, true, true},
    {SettingsKeys::TITLE_CHANGE_FONT_SIZE, "mfont.png", true, true, true, true},
    {SettingsKeys::TITLE_CHANGE_PASSWORD, "mpin.png", true, true, true, true},
    {SettingsKeys::TITLE_SMSSendType, "msettings.png", true, true, true, true},
    {SettingsKeys::TITLE_EMAIL, "memail.png", false, false, true, true},
    {SettingsKeys::TITLE_FAX, "mfax.png", false, false, true, true},
    {SettingsKeys::TITLE_MERCHANT, "mmechant.png", false, false, true, false},
    {SettingsKeys::TITLE_CHECK_VERSION, "mcheckversion.png", false, false, true, true},
};

// A key that names no edition lists sorbel's items.
bool listedIn(const Item& item, std::optional<Edition> edition)
{
    switch (edition.value_or(Edition::sorbel)) {
    case Edition::kestrin:
        return item.kestrin;
    case Edition::tarvin:
        return item.tarvin;
    case Edition::welkarin:
        return item.welkarin;
    // Leaves the switch for the return below it, so the function returns a value on every path.
    case Edition::sorbel:
        break;
    }
    return item.sorbel;
}

} // namespace

ConfigurationsListViewController::ConfigurationsListViewController(const ApplicationContext& app, QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

QString ConfigurationsListViewController::titleKey() const
{
    return QLatin1String(SettingsKeys::TITLE_CONFIGURATION_LIST);
}

QList<QPair<QString, QString>> ConfigurationsListViewController::menuItems() const
{
    // Empty when the edition is not recognised; listedIn() handles that case.
    const std::optional<Edition> bank = edition().editionKind();
    QList<QPair<QString, QString>> listed;
    for (const Item& item : items) {
        if (listedIn(item, bank))
            listed.append({QLatin1String(item.key), QLatin1String(item.icon)});
    }
    return listed;
}

QList<ServiceMenuScreen::Action> ConfigurationsListViewController::actions()
{
    const bool welkarin = edition().is(Edition::welkarin);
    const QString sendType = welkarin ? QStringLiteral("WKChooseSMSSendTypeViewController")
                                      : QStringLiteral("ChooseSMSSendTypeViewController");
    return {
        {QLatin1String(SettingsKeys::TITLE_BANKS_NUMBERS),
         [this]() { open(QStringLiteral("BankNumberViewController")); }},
        {QLatin1String(SettingsKeys::TITLE_EMAIL),
         [this]() {
             const QVariantMap params{{QLatin1String(NavigateParamKey::issendmode), QStringLiteral("no")}};
             open(QStringLiteral("EmailListViewController"), &params);
         }},
        {QLatin1String(SettingsKeys::TITLE_CHANGE_FONT_SIZE),
         [this]() { open(QStringLiteral("ChangeFontSizeViewController")); }},
        {QLatin1String(SettingsKeys::TITLE_FAX), [this]() { open(QStringLiteral("FaxListViewController")); }},
        {QLatin1String(SettingsKeys::TITLE_MERCHANT), [this]() { open(QStringLiteral("MerchantListViewController")); }},
        {QLatin1String(SettingsKeys::TITLE_CHANGE_PASSWORD),
         [this]() { open(QStringLiteral("ProgramChangePasswordViewController")); }},
        {QLatin1String(SettingsKeys::CHANGE_LANGUAGE),
         [this]() { open(QStringLiteral("ChangeLanguageViewController")); }},
        // Settings mode: no parameter dictionary.
        {QLatin1String(SettingsKeys::TITLE_SMSSendType), [this, sendType]() { open(sendType); }},
        {QLatin1String(SettingsKeys::TITLE_CHECK_VERSION), [this]() { checkVersion(); }},
    };
}

// A null params selects the navigation call without a dictionary, which the opened screen can tell
// apart from an empty one.
void ConfigurationsListViewController::open(const QString& className, const QVariantMap* params)
{
    if (!navigateDelegate())
        return;
    if (params)
        navigateDelegate()->navigateToViewController(className, false, false, *params);
    else
        navigateDelegate()->navigateToViewController(className, false, false);
}

void ConfigurationsListViewController::checkVersion()
{
    if (!navigateDelegate())
        return;
    // A reference to the delegate's own request, so the changes below are made in place and must
    // be complete before the navigation.
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    request.setType(4);
    request.setCommand(123);
    // Emptied first, so that parameters of an earlier command do not precede the two added below:
    // the version, then "4".
    request.setParameters(QString());
    request.addParameter(HlvInfo::getVersion(edition()));
    request.addParameter(QStringLiteral("4"));
    // The last argument is true, unlike in open(), because the confirm screen needs the request
    // prepared here.
    navigateDelegate()->navigateToViewController(QStringLiteral("ConfirmSendViewController"), false, true);
}
