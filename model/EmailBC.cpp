/*
 * Adds e-mail records, saving each at once, and finds them by exact address or as a list.
 */
#include "model/EmailBC.h"

// Does not look for an existing record, so a repeated address gets a second one with its own id.
EmailInfoPtr EmailBC::saveNewEmailInfoByEmailTitle(const QString& emailTitle, const QString& emailAddress)
{
    EmailInfoPtr info = insertWithNextId<EmailInfo>(EmailInfo::F::emailInfoId);
    if (!info)
        return nullptr;
    // Both texts are set before the save so that they reach the file with the record.
    info->setEmailAddress(emailAddress);
    info->setEmailTitle(emailTitle);
    // A record whose save failed is not handed out as if it were kept.
    if (!saveCurrentContext())
        return nullptr;
    return info;
}

QList<EmailInfoPtr> EmailBC::emailInfoList()
{
    return fetchAll<EmailInfo>();
}

QList<EmailInfoPtr> EmailBC::emailInfoListByEmailAddress(const QString& emailAddress)
{
    if (emailAddress.isEmpty())
        return {};
    return fetch<EmailInfo>(requestFor<EmailInfo>().where(EmailInfo::F::emailAddress, emailAddress));
}
