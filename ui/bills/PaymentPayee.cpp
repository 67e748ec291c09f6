/*
 * Writes a payee into a request and keeps typed payees as card or account records. save follows
 * the same steps for both kinds: look for a kept payee, create a record, fill it, encrypt the
 * number, commit, and drop the record if that fails.
 */
#include "ui/bills/PaymentPayee.h"

#include <QDebug>

#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/RecordStore.h"
#include "protocol/CommandRequestInfo.h"

namespace
{

QString withoutBlanks(QString number)
{
    return number.remove(QLatin1Char(' '));
}

template <class T> void dropIfPending(const ApplicationContext& app, const std::shared_ptr<T>& record)
{
    // A record still waiting to be inserted would be written by the next save of the same context,
    // so it is taken out.
    if (record && record->isInserted())
        app.store.managedObjectContext()->remove(record);
}

} // namespace

namespace PaymentPayee
{

QString kindOf(quint8 paymentType)
{
    return paymentType == 8 ? QStringLiteral("1") : QStringLiteral("2");
}

void writeParameters(CommandRequestInfo& request, const QString& number, const QString& kind)
{
    // Cleared first because addParameter adds to what is there. "12 34" with kind "1" leaves
    // "1234" and "1" as parameters 0 and 1, where PaymentViewController reads them.
    request.setParameters(QString());
    request.addParameter(withoutBlanks(number));
    request.addParameter(kind);
}

bool save(const ApplicationContext& app, const QString& number, bool card)
{
    const QByteArray type = StoredObject::oneByte(payeeType);
    if (card) {
        CardBC cards(app);
        for (const CardInfoPtr& kept : cards.cardInfoListByCardNumber(number)) {
            // A record with the same number but another type does not count, so one of the user's
            // own cards does not stop the payee from being stored.
            if (kept->cardType() == type)
                return true;
        }
        CardInfoPtr payee = cards.createNewCardInfo();
        payee->setCardTitle(number);
        payee->setCvv2(QString());
        payee->setExpireDate(QString());
        payee->setCardType(payeeType);
        payee->setSaveFromCards(false);
        payee->setCardNumber(cards.getEncryptedCardNumber(number));
        // An empty encrypted number counts as a failure, and the short circuit then keeps the
        // context from being saved.
        if (!payee->cardNumber().isEmpty() && cards.saveCurrentContext())
            return true;
        dropIfPending(app, payee);
    } else {
        AccountBC accounts(app);
        for (const AccountInfoPtr& kept : accounts.accountInfoListByAccountNumber(number)) {
            if (kept->accountType() == type)
                return true;
        }
        AccountInfoPtr payee = accounts.createNewAccountInfo();
        payee->setAccountTitle(number);
        payee->setAccountType(payeeType);
        payee->setSaveFromAccounts(false);
        payee->setAccountNumber(accounts.getEncryptedAccountNumber(number));
        if (!payee->accountNumber().isEmpty() && accounts.saveCurrentContext())
            return true;
        dropIfPending(app, payee);
    }
    qWarning().noquote() << "error is"
                         << "the payee could not be saved"
                         << "savePayment";
    return false;
}

} // namespace PaymentPayee
