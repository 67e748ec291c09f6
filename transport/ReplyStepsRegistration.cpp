// The four editions' readings of a successful card or account registration reply (command 105).
#include "transport/ReplySteps.h"

#include "edition/HlvInfo.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "protocol/LogBC.h"

namespace
{

// Any other code makes a reading return true at once, with nothing stored and m_request left as it
// was: a refusal is an outcome of the command, not a failed step.
constexpr quint8 success = 10;

QString servicesOf(const QStringList& fields)
{
    // The third field exists only when the reply has at least three; a shorter one gives the fixed
    // fallback. Callers write the result either way, so it also replaces the services of a reused
    // record.
    return fields.size() >= 3 ? fields.at(2) : QString(QLatin1String(""));
}

bool startsWithPrefix(const QString& number, const QString& prefix)
{
    // The length test matters because startsWith() is true for an empty prefix: without it, an
    // edition with no prefix set would count each card as its own.
    return prefix.size() == 6 && number.startsWith(prefix);
}

} // namespace

namespace
{

// The shared building blocks of the four readings.
class Registrar
{
public:
    // Keeps references only, so the request and both stores must outlive the registrar. Each
    // reading declares its local request before the registrar for that reason.
    Registrar(CardBC& cards, AccountBC& accounts, const CommandRequestInfo& request)
        : m_cards(cards), m_accounts(accounts), m_request(request)
    {
    }

    CardInfoPtr newCard()
    {
        CardInfoPtr card = m_cards.createNewCardInfo();
        if (!card)
            return nullptr;
        card->setCardTitle(m_request.cardTitle());
        // The record gets the number as the card store encrypts it, while reuseCard() searches
        // with the request's number as it stands.
        card->setCardNumber(m_cards.getEncryptedCardNumber(m_request.cardNumber()));
        card->setCvv2(QLatin1String(""));
        card->setExpireDate(QLatin1String(""));
        card->setSaveFromCards(true);
        return card;
    }
    // The unregistered card of the type saved from the payment screens, now registered; else a new one.
    CardInfoPtr reuseCard(quint8 type)
    {
        // When several records match, the first is taken. A reused card keeps its stored number,
        // CVV2 and expiry date; only its title and flag change here.
        const QList<CardInfoPtr> found = m_cards.cardInfoListByCardNumber(m_request.cardNumber(), false, type);
        if (found.isEmpty())
            return newCard();
        const CardInfoPtr& card = found.constFirst();
        card->setSaveFromCards(true);
        card->setCardTitle(m_request.cardTitle());
        return card;
    }
    AccountInfoPtr newAccount()
    {
        AccountInfoPtr account = m_accounts.createNewAccountInfo();
        if (!account)
            return nullptr;
        account->setAccountTitle(m_request.accountTitle());
        account->setAccountNumber(m_accounts.getEncryptedAccountNumber(m_request.accountNumber()));
        account->setSaveFromAccounts(true);
        return account;
    }
    // Works like reuseCard(): the first account of that number and type, still without the flag,
    // is taken over, and the fallback is newAccount(). The caller sets the type afterwards.
    AccountInfoPtr reuseAccount(quint8 type)
    {
        const QList<AccountInfoPtr> found =
            m_accounts.accountInfoListByAccountNumber(m_request.accountNumber(), false, type);
        if (found.isEmpty())
            return newAccount();
        const AccountInfoPtr& account = found.constFirst();
        account->setSaveFromAccounts(true);
        account->setAccountTitle(m_request.accountTitle());
        return account;
    }
    // The one save for cards and accounts alike, so an account change also goes through the card
    // store's current context.
    bool save() { return m_cards.saveCurrentContext(); }

private:
    CardBC& m_cards;
    AccountBC& m_accounts;
    const CommandRequestInfo& m_request;
};

} // namespace

// Accounts are read from field 0, cards from field 1. With fields "2" and "1", account mode stores
// account type 2, while card mode stores a new card of type 1. With "1" and "3", card mode looks
// for a type 2 card to reuse.
bool ReplySteps::SorbelValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply)
{
    if (result != success)
        return true;
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(logInfo);
    const QStringList f = reply.getResponses();
    Registrar registrar(cardBC(), accountBC(), request);
    if (request.type() == RequestType::accountMode) {
        if (AccountInfoPtr account = registrar.newAccount()) {
            if (f.size() >= 2)
                account->setAccountType(f.at(0) == QLatin1String("2") ? 2 : 1);
            else
                account->setAccountType(QByteArray()); // the reply says nothing of the type
        }
    } else if (f.size() >= 2 && f.at(1) != QLatin1String("1")) {
        if (CardInfoPtr card = registrar.reuseCard(2))
            card->setCardType(quint8(2));
    } else if (CardInfoPtr card = registrar.newCard()) {
        card->setCardType(quint8(1));
    }
    if (!registrar.save())
        return false;
    // Set only after the save succeeded, so a failed save leaves the next screen's request
    // unchanged.
    m_request = request;
    return true;
}

bool ReplySteps::TarvinValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply)
{
    if (result != success)
        return true;
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(logInfo);
    const QStringList f = reply.getResponses();
    const QString services = servicesOf(f);
    Registrar registrar(cardBC(), accountBC(), request);
    if (request.type() == RequestType::accountMode) {
        const QString kind = f.size() >= 2 ? f.at(0) : QString();
        AccountInfoPtr account;
        quint8 type = 1;
        if (kind == QLatin1String("2") || kind == QLatin1String("3")) {
            // The type is settled before the search because reuseAccount() looks for exactly that
            // type. Any other kind, or a reply with fewer than two fields, keeps type 1 and gets a
            // new account.
            type = kind == QLatin1String("2") ? 2 : 3;
            account = registrar.reuseAccount(type);
        } else {
            account = registrar.newAccount();
        }
        if (account) {
            account->setAccountType(type);
            account->setServices(services);
        }
    } else {
        const QString kind = f.size() >= 2 ? f.at(1) : QString();
        CardInfoPtr card;
        quint8 type = 1;
        if (kind == QLatin1String("1") || kind == QLatin1String("2")) {
            // The reply's card codes are not the stored types: "1" becomes type 3 and "2" stays 2,
            // while anything else is a new card of type 1.
            type = kind == QLatin1String("1") ? 3 : 2;
            card = registrar.reuseCard(type);
        } else {
            card = registrar.newCard();
        }
        if (card) {
            card->setCardType(type);
            card->setServices(services);
        }
    }
    if (!registrar.save())
        return false;
    m_request = request;
    return true;
}

bool ReplySteps::WkBankValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply)
{
    if (result != success)
        return true;
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(logInfo);
    const QStringList f = reply.getResponses();
    const QString services = servicesOf(f);
    Registrar registrar(cardBC(), accountBC(), request);
    if (request.type() == RequestType::accountMode) {
        // Only an exact "2" in a reply of two or more fields reuses an account; everything else, a
        // short reply included, creates one of type 1.
        const bool second = f.size() >= 2 && f.at(0) == QLatin1String("2");
        if (AccountInfoPtr account = second ? registrar.reuseAccount(2) : registrar.newAccount()) {
            account->setAccountType(second ? 2 : 1);
            account->setServices(services);
        }
    } else if (f.size() >= 2 && f.at(1) != QLatin1String("1")) {
        if (CardInfoPtr card = registrar.reuseCard(2)) {
            card->setCardType(quint8(2));
            card->setServices(services);
        }
    } else if (CardInfoPtr card = registrar.newCard()) {
        // Reached when field 1 is "1" or the reply has fewer than two fields. With a prefix of
        // 123456, card 1234567890 gets type 1 and card 6543210000 type 4; a prefix that is not six
        // characters long gives type 4 throughout.
        card->setCardType(startsWithPrefix(request.cardNumber(), m_settings.ownCardIssuerPrefix) ? 1 : 4);
        card->setServices(services);
    }
    if (!registrar.save())
        return false;
    m_request = request;
    return true;
}

// Decides by the request's card number alone and reads no field of the reply. No existing record
// is looked for, so each success asks for a new card.
bool ReplySteps::KestrinValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply)
{
    Q_UNUSED(reply);
    if (result != success)
        return true;
    const CommandRequestInfo request = *logBC().getCommandRequestInfoByLogInfo(logInfo);
    Registrar registrar(cardBC(), accountBC(), request);
    if (CardInfoPtr card = registrar.newCard())
        card->setCardType(startsWithPrefix(request.cardNumber(), m_settings.kestrinOwnIssuerPrefix) ? 1 : 4);
    if (!registrar.save())
        return false;
    m_request = request;
    return true;
}
