/*
 * Locates, blanks and refills the CVV2 and expiry inside the "#"-joined parameters of an interbank
 * card transfer. hasCardSecretFields() is the gate the other public functions pass before they
 * index those fields. LogBC stores the blanked copy, and secrets held elsewhere can go back into a
 * request rebuilt from it.
 */
#include "protocol/InterbankTransfer.h"

#include <QStringList>

#include "protocol/CommandCode.h"

namespace InterbankTransfer
{

namespace
{

// Indexes the fields without a check, so the caller must have had true from hasCardSecretFields().
void setFields(CommandRequestInfo& request, const QString& cvv2, const QString& expiry)
{
    QStringList fields = request.parameters().split(request.chrSpltr());
    fields[cvv2Parameter] = cvv2;
    fields[expiryParameter] = expiry;
    request.setParameters(fields.join(request.chrSpltr()));
}

} // namespace

bool hasCardSecretFields(const CommandRequestInfo& request)
{
    const quint8 command = request.command();
    if (command != CommandCode::fundrequestverify && command != CommandCode::fundrequest)
        return false;
    const QString type = request.destinationType();
    if (type == QLatin1String(DestinationType::satnaDestination) ||
        type == QLatin1String(DestinationType::payaDestination))
        return false;
    // Index 4 needs at least five fields; the form's trailing "#" makes six, the last one empty.
    return request.parameters().split(request.chrSpltr()).size() > expiryParameter;
}

InterbankSecrets::Secrets secretsOf(const CommandRequestInfo& request)
{
    if (!hasCardSecretFields(request))
        return {};
    // The fields as written: the request's own split reads an empty field as " ".
    const QStringList fields = request.parameters().split(request.chrSpltr());
    return {fields.at(cvv2Parameter), fields.at(expiryParameter)};
}

CommandRequestInfo withoutCardSecrets(const CommandRequestInfo& request)
{
    CommandRequestInfo logged = request;
    // Blanking keeps the delimiters: "d#a#t#1#2#" becomes "d#a#t###", so the places still exist
    // for restoreCardSecrets().
    if (hasCardSecretFields(logged))
        setFields(logged, QString(), QString());
    logged.setCvv2(QString());
    logged.setExpireDate(QString());
    return logged;
}

void restoreCardSecrets(CommandRequestInfo& request, const InterbankSecrets::Secrets& secrets)
{
    if (!hasCardSecretFields(request))
        return;
    setFields(request, secrets.cvv2, secrets.expireDate);
    request.setExpireDate(secrets.expireDate);
}

} // namespace InterbankTransfer
