#pragma once

// What the form tests of the card, account, IBAN, password and count forms share: an edition's
// settings by name, the request fields a form may write as one comparable value, and a request as
// the lists hand it to a form.
#include <gtest/gtest.h>

#include <ostream>

#include "edition/EditionSettings.h"
#include "protocol/CommandRequestInfo.h"

namespace FormRequests
{

inline EditionSettings editionOf(const char* name)
{
    EditionSettings settings;
    settings.edition = QLatin1String(name);
    return settings;
}

// The fields a form may write, as one comparable value.
struct Written {
    int command;
    int type;
    QString parameters;
    QString cardNumber;
    QString cardTitle;
    QString accountNumber;
    QString accountTitle;
    QString cvv2;
    QString expireDate;
    QString password;
    bool operator==(const Written&) const = default;
};

inline Written written(const CommandRequestInfo& r)
{
    return {r.command(),       r.type(),         r.parameters(), r.cardNumber(), r.cardTitle(),
            r.accountNumber(), r.accountTitle(), r.cvv2(),       r.expireDate(), r.password()};
}

inline std::ostream& operator<<(std::ostream& out, const Written& w)
{
    return out << "command " << w.command << " type " << w.type << " parameters \"" << w.parameters.toStdString()
               << "\" card " << w.cardNumber.toStdString() << "/" << w.cardTitle.toStdString() << " account "
               << w.accountNumber.toStdString() << "/" << w.accountTitle.toStdString() << " cvv2 "
               << w.cvv2.toStdString() << " expiry " << w.expireDate.toStdString();
}

// A request as the lists hand it to an editor: something in every field a form must leave alone.
inline CommandRequestInfo arrivingRequest()
{
    CommandRequestInfo request;
    request.setCommand(0);
    request.setType(8);
    request.setParameters(QStringLiteral(""));
    request.setServices(QStringLiteral("BL;FU"));
    return request;
}

} // namespace FormRequests
