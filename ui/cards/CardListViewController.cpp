#include "ui/cards/CardListViewController.h"

#include <QDebug>
#include <QLabel>

#include "model/CardBC.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cards/CardsKeys.h"
#include "ui/cards/StoredRows.h"
#include "ui/common/ScreenLook.h"

namespace
{

constexpr quint8 cardRequest = 8;

} // namespace

CardListViewController::CardListViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemListScreen(app, parent)
{
}

QString CardListViewController::titleKey() const
{
    return QLatin1String(CardsKeys::TITLE_CARDS_LIST);
}

void CardListViewController::viewWillAppear(bool animated)
{
    // Cleared first: the list reloads below, and a request leaving it carries no card until one is picked.
    clearCardRequestInfo();
    StoredItemListScreen::viewWillAppear(animated);
}

void CardListViewController::clearCardRequestInfo()
{
    if (!navigateDelegate())
        return;
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    request.setCardNumber(QString());
    request.setCvv2(QString());
    request.setExpireDate(QString());
    request.setCardTitle(QString());
    request.setServices(QString());
    request.setType(cardRequest);
}

void CardListViewController::setCardRequestInfo(const CardInfoPtr& card)
{
    if (!card || !navigateDelegate())
        return;
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    request.setCardNumber(CardBC(app()).getDecryptedCardNO(card->cardNumber()));
    request.setCvv2(card->cvv2());
    request.setExpireDate(card->expireDate());
    request.setCardTitle(card->cardTitle());
    request.setServices(card->services());
    request.setType(cardRequest);
    const QByteArray type = card->cardType();
    if (!type.isEmpty())
        request.setCardAccountType(static_cast<quint8>(type.at(0)));
}

int CardListViewController::loadRecords()
{
    m_cardInfoList = CardBC(app()).cardInfoListBySaveFromCards(true);
    return static_cast<int>(m_cardInfoList.size());
}

QString CardListViewController::recordTitle(int position)
{
    const CardInfoPtr card = m_cardInfoList.value(position);
    return card ? card->cardTitle() : QString();
}

TableViewCell* CardListViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    TableViewCell* cell = StoredItemListScreen::cellForRow(table, indexPath);
    auto* row = qobject_cast<HalvoraTableViewCell*>(cell);
    if (!row || indexPath.section == 0)
        return cell;
    const CardInfoPtr card = m_cardInfoList.value(indexPath.section - 1);
    const QString icon = card ? StoredRows::cardIcon(card->cardType()) : QString();
    if (icon.isEmpty()) {
        // A card of an unknown type keeps its place but shows nothing.
        row->textLabel()->setText(QString());
        row->setImage(QPixmap());
    } else {
        row->setImage(ScreenLook::image(icon));
    }
    return cell;
}

StoredItemListScreen::RowTexts CardListViewController::rowTexts() const
{
    return {"mcards.png", CardsKeys::TITLE_ADD_CARD, CardsKeys::MENU_DELETE_CARD, CardsKeys::MENU_EDIT_CARD};
}

void CardListViewController::openEditor()
{
    if (!navigateDelegate())
        return;
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    request.setCardNumber(QString());
    request.setCardTitle(QString());
    navigateDelegate()->navigateToViewController(QStringLiteral("CardViewController"), false, true);
}

void CardListViewController::openRecord(int position)
{
    openWithRecord(position, "ServicesListViewController");
}

void CardListViewController::editRecord(int position)
{
    openWithRecord(position, "CardViewController");
}

void CardListViewController::openWithRecord(int position, const char* screen)
{
    const CardInfoPtr card = m_cardInfoList.value(position);
    if (!card || !navigateDelegate())
        return;
    setCardRequestInfo(card);
    navigateDelegate()->navigateToViewController(QLatin1String(screen), false, true);
}

bool CardListViewController::deleteRecord(int position)
{
    return removeAndSave(m_cardInfoList.value(position), "deleteCardInfo");
}
