/*
 * Turns a numeric command code into its display name in the user's language, with the help of the
 * command held, if there is one. A code is mapped to a resource key, and the key is looked up in
 * the texts for the language taken at construction. For some codes the key also depends on the
 * edition or on the held command's type, card/account kind or parameter 2. A separate helper puts
 * a charge password into a voucher's charging text.
 */
#include "protocol/CommandTranslator.h"

#include "edition/ResourceManager.h"
#include "protocol/CommandCode.h"

// The language and edition are read from the context here, once, and serve each later lookup. The
// command may be null; the methods below check for that.
CommandTranslator::CommandTranslator(const TranslatorContext& context, std::shared_ptr<const CommandInfo> commandInfo)
    : m_commandInfo(std::move(commandInfo)), m_language(context.language), m_edition(context.settings.editionKind()),
      m_texts(context.texts)
{
}

QString CommandTranslator::getCommandName() const
{
    if (!m_commandInfo)
        return QString();
    return getCommandNameWithCommand(m_commandInfo->command());
}

// The code comes from the caller but the details come from the held command, so a code other than
// that command's own is named with the held command's details. Codes and keys share names such as
// balance, hence the K:: prefix on the keys.
QString CommandTranslator::getCommandNameWithCommand(quint8 code) const
{
    using namespace CommandCode;
    namespace K = CommandNameKey;
    // Without a command these fall back to 0 and an empty text, which select the account wording
    // and the general fund request name below.
    const quint8 type = m_commandInfo ? m_commandInfo->type() : 0;
    const quint8 kind = m_commandInfo ? m_commandInfo->cardAccountType() : 0;
    const QString destination = m_commandInfo ? m_commandInfo->getPatameter(2) : QString();
    const auto r = [this](const char* key) { return getResourceName(QLatin1String(key)); };

    switch (code) {
    case ActivationKeyExchange:
        return r(K::ActivationKeyExchange);
    case directevocher:
        return r(K::directevocher);
    case TITLE_UPDATE_SERVICE:
        return r(K::TITLE_UPDATE_SERVICE);
    case TITLE_PAY_TOLL_SERVICE_RELEASE:
        return r(K::TITLE_PAY_TOLL_SERVICE_RELEASE);
    case TITLE_PAY_TOLL_SERVICE_BLOCK:
        return r(K::TITLE_PAY_TOLL_SERVICE_BLOCK);
    case payastaus:
        return r(K::payastaus);
    case treelasttrasfer:
        return r(K::treelasttrasfer);
    case lastbillpayments:
        return r(K::lastbillpayments);
    case sendtofax:
        return r(K::sendtofax);
    case treelasttransaction:
        return r(K::treelasttransaction);
    case cmdchequestatus:
        return r(K::cmdchequestatus);
    case cmdchequeissuereport:
        return r(K::cmdchequeissuereport);
    case cmdchequeblock:
        return r(K::cmdchequeblock);
    case cmdchequeissuerequest:
        return r(K::cmdchequeissuerequest);
    case cmdchequeconfirmamount:
        return r(K::cmdchequeconfirmamount);
    case cmdsubcide:
        return r(K::cmdsubcide);
    case shebacode:
        return r(K::shebacode);
    case cmdthreelastevoucher:
        return r(K::cmdthreelastevoucher);
    case KeyExchange:
        return r(K::KeyExchange);
    case balance:
        return r(K::balance);
    // The match is on the exact text: "3" gives transfersatna and "4" transferpaia, while an empty
    // or unlisted destination ends at fundrequest.
    case fundrequest:
        if (destination == QLatin1String("1"))
            return r(K::fundrequestaccount);
        if (destination == QLatin1String("2"))
            return r(K::fundrequest);
        if (destination == QLatin1String("4"))
            return r(K::transferpaia);
        if (destination == QLatin1String("3"))
            return r(K::transfersatna);
        return r(K::fundrequest);
    case billrequest:
        return r(K::billrequest);
    case gettransactions:
        // This name comes from the UI resources, unlike the others, so its key must exist there.
        if (m_edition == Edition::tarvin && (kind == 3 || kind == 1))
            return getUIResourceName(QLatin1String(K::TITLE_GET_TRANSACTIONS));
        return r(K::treelasttransaction);
    case savecardaccountrequest:
        // Type 8 selects the card wording; any other type, including 0, the account wording.
        return r(type == 8 ? K::savecardrequest : K::saveaccountrequest);
    case fundrequestverify:
        // Only "1" is told apart here, so a verification with destination "3" is named fundrequest
        // although its request is named transfersatna.
        return r(destination == QLatin1String("1") ? K::fundrequestaccount : K::fundrequest);
    case updatephonessuccess:
        return r(K::updatephonessuccess);
    case cmdUpdateConfigs:
        return r(K::cmdUpdateConfigs);
    case purchaseverify:
        return r(K::purchaseverify);
    case purchase:
        return r(K::purchase);
    case paymentverify:
        return r(K::paymentverify);
    case payment:
        return r(K::payment);
    case sendtomail:
        return r(K::sendtomail);
    case blockcardaccount:
        return r(type == 8 ? K::lockcard : K::accountblock);
    case merchantconfirmation:
        return r(K::merchantconfirmation);
    case purchasepush:
        return r(K::purchase);
    case installmentstatus:
        return r(K::installmentstatus);
    case releasecardaccount:
        return r(type == 8 ? K::releasecard : K::accountrelease);
    case changepassword:
        return r(m_edition == Edition::welkarin ? K::changeaccountpassword : K::changepassword);
    case evoucher:
        return r(K::evoucher);
    case BillPaymentVerify:
        return r(K::BillPaymentVerify);
    case cmdCheckVersion:
        return r(K::cmdCheckVersion);
    case evoucherrfid:
        return r(K::evoucherrfid);
    case evoucherrfidbalance:
        return r(K::evoucherrfidbalance);
    case evoucherrfidserialbalance:
        return r(K::evoucherrfidbalance);
    default:
        return QLatin1String(""); // none, 70, 117 and every code not in the table
    }
}

QString CommandTranslator::getResourceName(const QString& key) const
{
    return ResourceManager::getResourceName(m_texts, key, m_language);
}

QString CommandTranslator::getUIResourceName(const QString& key) const
{
    return ResourceManager::getUIResourceName(m_texts, key, m_language);
}

// Works on a copy and replaces each capital P, leaving lower-case ones: "*1*P#" with "1234" gives
// "*1*1234#". A text without a P comes back unchanged.
QString CommandTranslator::getEVoucherChargeMethodWithResponse(const QString& text, const QString& chargePassword)
{
    return QString(text).replace(QLatin1Char('P'), chargePassword);
}
