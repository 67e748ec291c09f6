/*
 * Offers each edition's help topics as a menu and, on a tap, puts the chosen topic's paragraphs
 * together for the text screen. The menu and the paragraph tables are tied by title keys alone, so
 * a topic added to one needs its row in the other. A tap goes from didSelectRow() to
 * helpKeysFor(), which finds the topic again by its displayed title, and on to
 * createTextFromResource(); title and text then travel as navigation parameters.
 */
#include "ui/logs/HelpListViewController.h"

#include "edition/EditionSettings.h"
#include "edition/ResourceManager.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/logs/LogKeys.h"

#include <vector>

namespace
{

// One topic; its pointers refer to string literals, which last for the whole run. The order of
// helpKeys is the order of the paragraphs on screen.
struct Topic {
    const char* titleKey;
    std::vector<const char*> helpKeys;
};

QStringList keysOf(const Topic& topic)
{
    QStringList keys;
    for (const char* key : topic.helpKeys)
        keys.append(QLatin1String(key));
    return keys;
}

struct Item {
    const char* titleKey;
    const char* icon;
};

QList<QPair<QString, QString>> itemsOf(std::initializer_list<Item> items)
{
    QList<QPair<QString, QString>> out;
    for (const Item& item : items)
        out.append({QLatin1String(item.titleKey), QLatin1String(item.icon)});
    return out;
}

// In the order a tap compares them.
const QList<Topic>& topics()
{
    // Built on the first call and shared by later ones. If two titles read the same in a language,
    // helpKeysFor() takes the earlier row.
    static const QList<Topic> table = {
        {"balanceAccount",
         {"balanceAccounthelp", "accountHelp", "selectbalancehelp", "passAccounthelp", "confirmhelp"}},
        {"transferFundFromCard",
         {"transferhelp", "cardhelp", "selectfundhelp", "destcardhelp", "amounthelp", "pinhelp", "confirmhelp",
          "transferlastpin"}},
        {"balanceCard", {"balancehelp", "cardhelp", "selectbalancehelp", "pinhelp", "confirmhelp"}},
        {"paymentpay", {"choosePaymentCard", "paymentConfirmationCard", "enteryourPIN2", "receiveYourResponse"}},
        {"billFromCard",
         {"billcardhelp", "cardhelp", "selectpaybillhelp", "billhelp", "payhelp", "pinhelp", "confirmhelp"}},
        {"transferFundFromAccount",
         {"transferAccounthelp", "accountHelp", "selectfundhelp", "destaccounthelp", "amounthelp", "passAccounthelp",
          "confirmhelp"}},
        {"billFromAccount",
         {"billAccounthelp", "accountHelp", "selectpaybillhelp", "billhelp", "payhelp", "passAccounthelp",
          "confirmhelp"}},
    };
    return table;
}

// The password topics, which only welkarin lists.
const QList<Topic>& passwordTopics()
{
    static const QList<Topic> table = {
        {"typePins", {"Pinlogin", "ChangePinlogin", "Pin2", "ramz hesab"}},
        {"changeaccountpassword",
         {"chaccpinst1", "chaccpinstart", "chaccpinst2", "chaccpinst3", "chaccpinst4", "chaccpinst5"}},
    };
    return table;
}

} // namespace

HelpListViewController::HelpListViewController(const ApplicationContext& app, QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

QString HelpListViewController::titleKey() const
{
    return QLatin1String(LogKeys::TITLE_HELP);
}

QString HelpListViewController::resourceText(const QString& key)
{
    return ResourceManager::getResourceName(app().texts, key, language());
}

QList<QPair<QString, QString>> HelpListViewController::menuItems() const
{
    const EditionSettings& settings = edition();
    if (settings.is(Edition::tarvin))
        return itemsOf({{"balanceCard", "hbalance.png"},
                        {"transferFundFromCard", "hfund.png"},
                        {"billFromCard", "hbill.png"},
                        {"paymentpay", "hpayment.png"}});
    // The last two topics here have their paragraphs in passwordTopics(), not in topics().
    if (settings.is(Edition::welkarin))
        return itemsOf({{"balanceCard", "hbalance.png"},
                        {"transferFundFromCard", "hfund.png"},
                        {"billFromCard", "hbill.png"},
                        {"balanceAccount", "hbalance.png"},
                        {"transferFundFromAccount", "hfund.png"},
                        {"typePins", "hpin.png"},
                        {"changeaccountpassword", "mchangepassaccount.png"}});
    if (settings.is(Edition::kestrin))
        return itemsOf(
            {{"balanceCard", "hbalance.png"}, {"billFromCard", "hbill.png"}, {"transferFundFromCard", "hfund.png"}});
    // Editions not matched above get this list, the one that offers billFromAccount.
    return itemsOf({{"balanceAccount", "hbalance.png"},
                    {"balanceCard", "hbalance.png"},
                    {"transferFundFromAccount", "hfund.png"},
                    {"transferFundFromCard", "hfund.png"},
                    {"billFromAccount", "hbill.png"},
                    {"billFromCard", "hbill.png"}});
}

QStringList HelpListViewController::helpKeysFor(const QString& itemText)
{
    QStringList keys;
    for (const Topic& topic : topics()) {
        // Titles are compared as they read in the language in force now, not by key; a text in
        // another language matches nothing and gives an empty list.
        if (resourceText(QLatin1String(topic.titleKey)) == itemText) {
            keys = keysOf(topic);
            break;
        }
    }
    if (edition().is(Edition::welkarin)) {
        // Adds to the keys found above instead of replacing them. The title of typePins normally
        // matches no row of topics(), so its result is the four keys from Pinlogin to "ramz
        // hesab".
        for (const Topic& topic : passwordTopics()) {
            if (resourceText(QLatin1String(topic.titleKey)) == itemText)
                keys += keysOf(topic);
        }
    }
    return keys;
}

QString HelpListViewController::createTextFromResource(const QStringList& keys)
{
    // Texts A and B give "\n\rA\n\rB". The opening line start is what
    // HelpViewController::layParagraphs() later hides; no keys give an empty text.
    QString text;
    for (const QString& key : keys)
        text += QLatin1String("\n\r") + resourceText(key);
    return text;
}

void HelpListViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    // The section number is the item's index, checked here because at() requires a valid one.
    if (indexPath.section < 0 || indexPath.section >= listItem().size() || !navigateDelegate())
        return;
    const QString itemText = listItem().at(indexPath.section).key();
    navigateDelegate()->navigateToViewController(
        QStringLiteral("HelpViewController"), false, false,
        {{QLatin1String(NavigateParamKey::helpkey), itemText},
         {QLatin1String(NavigateParamKey::helpinfo), createTextFromResource(helpKeysFor(itemText))}});
}
