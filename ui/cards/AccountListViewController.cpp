/*
 * Shows the stored accounts below an add row and, in welkarin, one more row that changes the
 * account password. loadRecords() fills m_accountInfoList and sets m_wkMaxRow, and the other
 * methods map sections onto these: section 0 adds, section n shows account n - 1. Whatever row is
 * chosen, the account's data is written into the router's shared request before the next screen
 * opens.
 */
#include "ui/cards/AccountListViewController.h"

#include <QDebug>
#include <QLabel>

#include "edition/EditionSettings.h"
#include "model/AccountBC.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cards/CardsKeys.h"
#include "ui/cards/StoredRows.h"
#include "ui/common/ScreenLook.h"

namespace
{

constexpr quint8 passwordChangeCommand = 120;

} // namespace

AccountListViewController::AccountListViewController(const ApplicationContext& app, QObject* parent)
    : StoredItemListScreen(app, parent)
{
}

QString AccountListViewController::titleKey() const
{
    return QLatin1String(CardsKeys::TITLE_ACCOUNTS_LIST);
}

int AccountListViewController::loadRecords()
{
    AccountBC accounts(app());
    // Sorbel takes the list without a filter; the other editions ask for the accounts by their
    // saveFromAccounts mark.
    m_accountInfoList =
        edition().is(Edition::sorbel) ? accounts.accountInfoList() : accounts.accountInfoListBySaveFromAccounts(true);
    const int count = static_cast<int>(m_accountInfoList.size());
    // The two extra sections are the add row and the password row. Three accounts give 5: section
    // 0 adds, 1 to 3 are accounts, 4 changes the password. Zero stands for "no password row",
    // which also holds for welkarin while the list is empty.
    m_wkMaxRow = edition().is(Edition::welkarin) && count > 0 ? count + 2 : 0;
    return count;
}

int AccountListViewController::numberOfSections(TableView* table)
{
    // The base is asked before m_wkMaxRow is read, so a reload made inside that call already
    // counts.
    const int withAccounts = StoredItemListScreen::numberOfSections(table);
    return m_wkMaxRow > 0 ? m_wkMaxRow : withAccounts;
}

QString AccountListViewController::recordTitle(int position)
{
    const AccountInfoPtr account = m_accountInfoList.value(position);
    // value() gives a null pointer for a position outside the list, which ends here as an empty
    // title.
    return account ? account->accountTitle() : QString();
}

TableViewCell* AccountListViewController::cellForRow(TableView* table, const IndexPath& indexPath)
{
    if (isPasswordRow(indexPath.section)) {
        const QString identifier = QStringLiteral("PasswordCell");
        // The password row has its own identifier, so it never gets a recycled account cell with
        // its icon and delegate.
        auto* cell = qobject_cast<HalvoraTableViewCell*>(table->dequeueReusableCell(identifier));
        if (!cell)
            cell = new HalvoraTableViewCell(TableViewCell::Style::Subtitle, identifier, language(), indexPath.section);
        // A recycled cell may still carry the section it was last used for.
        cell->setIndex(indexPath.section);
        // This row stands for no record, so there is no one to receive its events.
        cell->setDelegate(nullptr);
        cell->textLabel()->setText(uiText(QLatin1String(CardsKeys::TITLE_CHANGE_WK_PASS_ACCOUNT)));
        cell->setImage(ScreenLook::image(QStringLiteral("mchangepassaccount.png")));
        if (navigateDelegate())
            cell->textLabel()->setFont(navigateDelegate()->retrieveFontForTableViewCell(3, true, false));
        cell->textLabel()->setWordWrap(true);
        cell->setAccessory(TableViewCell::Accessory::DisclosureIndicator);
        return cell;
    }
    // The base builds the complete row; below, account rows only have their icon replaced or their
    // content cleared.
    TableViewCell* cell = StoredItemListScreen::cellForRow(table, indexPath);
    auto* row = qobject_cast<HalvoraTableViewCell*>(cell);
    if (!row || indexPath.section == 0)
        return cell;
    const AccountInfoPtr account = m_accountInfoList.value(indexPath.section - 1);
    // Just the presence of saveFromAccounts is passed on, not its value: a stored false counts as
    // well.
    const QString icon = account ? StoredRows::accountIcon(edition(), account->accountType(),
                                                           account->value(QStringLiteral("saveFromAccounts")).isValid())
                                 : QString();
    if (icon.isEmpty()) {
        // An account of a type this edition does not show keeps its place but shows nothing.
        row->textLabel()->setText(QString());
        row->setImage(QPixmap());
    } else {
        row->setImage(ScreenLook::image(icon));
    }
    return cell;
}

double AccountListViewController::heightForRow(TableView* table, const IndexPath& indexPath)
{
    const double height = StoredItemListScreen::heightForRow(table, indexPath);
    if (indexPath.section == 0 || !navigateDelegate() || !table)
        return height;
    // The height has to be measured with the text the row shows. For the password row the font is
    // also the one set in cellForRow(), otherwise a wrapped title could be cut off.
    const QString title = isPasswordRow(indexPath.section)
                              ? uiText(QLatin1String(CardsKeys::TITLE_CHANGE_WK_PASS_ACCOUNT))
                              : recordTitle(indexPath.section - 1);
    return StoredRows::rowHeightFor(title, navigateDelegate()->retrieveFontForTableViewCell(3, true, false),
                                    table->width(), height);
}

void AccountListViewController::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    if (!isPasswordRow(indexPath.section)) {
        StoredItemListScreen::didSelectRow(table, indexPath);
        return;
    }
    // constFirst() must not be called on an empty list.
    if (!navigateDelegate() || m_accountInfoList.isEmpty())
        return;
    navigateDelegate()->getCommandRequestInfo().setCommand(passwordChangeCommand);
    // The row belongs to no single account, so the request takes the first one in the list.
    setAccountRequestInfo(m_accountInfoList.constFirst());
    navigateDelegate()->navigateToViewController(QStringLiteral("ChangeAccountPasswordViewController"), false, true);
}

void AccountListViewController::setAccountRequestInfo(const AccountInfoPtr& account)
{
    if (!account || !navigateDelegate())
        return;
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    // The list holds the number encrypted, while the request gets it decrypted.
    request.setAccountNumber(AccountBC(app()).getDecryptedAccountNO(account->accountNumber()));
    request.setAccountTitle(account->accountTitle());
    request.setServices(account->services());
    // The first byte goes in as its raw value, so the character '1' gives 49 and not 1. An empty
    // type has no byte to read, and the request then keeps the value it had.
    const QByteArray type = account->accountType();
    if (!type.isEmpty())
        request.setCardAccountType(static_cast<quint8>(type.at(0)));
}

StoredItemListScreen::RowTexts AccountListViewController::rowTexts() const
{
    return {"maccounts.png", CardsKeys::TITLE_ADD_ACCOUNT, CardsKeys::MENU_DELETE_ACCOUNT,
            CardsKeys::MENU_EDIT_ACCOUNT};
}

void AccountListViewController::openEditor()
{
    if (!navigateDelegate())
        return;
    CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    // Number and title are emptied because the request is shared and may still hold the account
    // opened last; the editor would otherwise not start blank.
    request.setAccountNumber(QString());
    request.setAccountTitle(QString());
    navigateDelegate()->navigateToViewController(QStringLiteral("AccountViewController"), false, true);
}

void AccountListViewController::openRecord(int position)
{
    openWithRecord(position, "ServicesListViewController");
}

void AccountListViewController::editRecord(int position)
{
    openWithRecord(position, "AccountViewController");
}

void AccountListViewController::openWithRecord(int position, const char* screen)
{
    // A position outside the list gives null, and the tap then does nothing.
    const AccountInfoPtr account = m_accountInfoList.value(position);
    if (!account || !navigateDelegate())
        return;
    // Fills the request first, since the screen opened next reads the account from there.
    setAccountRequestInfo(account);
    navigateDelegate()->navigateToViewController(QLatin1String(screen), false, true);
}

bool AccountListViewController::deleteRecord(int position)
{
    // An invalid position passes a null account on instead of reading past the end of the list.
    return removeAndSave(m_accountInfoList.value(position), "deleteAccountInfo");
}
