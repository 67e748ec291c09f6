#pragma once

#include "model/BaseBC.h"
#include "model/EmailInfo.h"

// E-mail addresses the statements and reports are sent to.
class EmailBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // A record with the next id, the address and the title, saved at once; nothing when the save fails.
    [[nodiscard]] EmailInfoPtr saveNewEmailInfoByEmailTitle(const QString& emailTitle, const QString& emailAddress);
    QList<EmailInfoPtr> emailInfoList();
    // Exact comparison (letter case counts); nothing for an empty text, without asking the store.
    QList<EmailInfoPtr> emailInfoListByEmailAddress(const QString& emailAddress);
};
