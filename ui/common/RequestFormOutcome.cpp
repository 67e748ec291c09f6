/*
 * Builds the possible results of a form's OK and writes an accepted one into the request.
 */
#include "ui/common/RequestFormOutcome.h"

#include "protocol/CommandRequestInfo.h"

RequestFormOutcome RequestFormOutcome::refuse(const QString& alertKey, const QString& focusField)
{
    RequestFormOutcome outcome;
    outcome.alertKey = alertKey;
    outcome.focusField = focusField;
    return outcome;
}

RequestFormOutcome RequestFormOutcome::handOver(const QString& parameters)
{
    RequestFormOutcome outcome;
    outcome.parameters = parameters;
    return outcome;
}

RequestFormOutcome RequestFormOutcome::nothing()
{
    RequestFormOutcome outcome;
    outcome.ignored = true;
    return outcome;
}

// Check refused() and ignored first: this tests neither, and would replace the request's
// parameters with an empty text. An unset optional keeps the request's old value, while one set to
// an empty text overwrites it.
void RequestFormOutcome::writeInto(CommandRequestInfo& request) const
{
    if (command)
        request.setCommand(*command);
    request.setParameters(parameters);
    if (informations)
        request.setInformations(*informations);
    if (cardNumber)
        request.setCardNumber(*cardNumber);
    if (etcSerial)
        request.setEtcSerial(*etcSerial);
    if (type)
        request.setType(*type);
}
