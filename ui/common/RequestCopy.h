#pragma once

class CommandRequestInfo;

// A forward move with the copy flag hands the next screen these 22 fields of the request being
// built: alias, command, commandName, type, parameters, trackingCode, encrypt, informations,
// accountNumber, cardNumber, cvv2, password, oTA, expireDate, cardTitle, accountTitle,
// destinationType, sendDate, paymentType, cardAccountType, services and etcSerial. The separator
// chrSpltr stays the target's own (a fresh record's "#").
void copyCommandRequestInfo(const CommandRequestInfo& from, CommandRequestInfo& to);

// What a service menu forgets of an abandoned operation when it appears: parameters, informations,
// password and tracking code emptied, command 0. The card or account, its type and services stay.
void clearCommandFields(CommandRequestInfo& request);
