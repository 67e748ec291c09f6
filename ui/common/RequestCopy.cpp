/*
 * Moves request fields between screens' requests and resets those of one operation.
 */
#include "ui/common/RequestCopy.h"

#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"

// Copies field by field, so a field added to CommandRequestInfo stays behind until it gets a line
// here. The password is copied too, which is why Navigate::forgetPins() has to visit every router
// and not just the current one.
void copyCommandRequestInfo(const CommandRequestInfo& from, CommandRequestInfo& to)
{
    to.setAlias(from.alias());
    to.setCommand(from.command());
    to.setCommandName(from.commandName());
    to.setType(from.type());
    to.setParameters(from.parameters());
    to.setTrackingCode(from.trackingCode());
    to.setEncrypt(from.encrypt());
    to.setInformations(from.informations());
    to.setAccountNumber(from.accountNumber());
    to.setCardNumber(from.cardNumber());
    to.setCvv2(from.cvv2());
    to.setPassword(from.password());
    to.setOTA(from.oTA());
    to.setExpireDate(from.expireDate());
    to.setCardTitle(from.cardTitle());
    to.setAccountTitle(from.accountTitle());
    to.setDestinationType(from.destinationType());
    to.setSendDate(from.sendDate());
    to.setPaymentType(from.paymentType());
    to.setCardAccountType(from.cardAccountType());
    to.setServices(from.services());
    to.setEtcSerial(from.etcSerial());
}

// An emptied request can be filled again for another operation on the same card or account.
void clearCommandFields(CommandRequestInfo& request)
{
    request.setParameters(QString());
    request.setInformations(QString());
    request.setPassword(QString());
    request.setTrackingCode(QString());
    request.setCommand(CommandCode::none);
}
