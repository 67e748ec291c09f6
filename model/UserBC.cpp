#include "model/UserBC.h"

#include "edition/HlvInfo.h"
#include "util/Helper.h"

UserInfoPtr UserBC::getUserInfo()
{
    ObjectContext* context = managedObjectContext();
    const ObjectContext::FetchResult result = context->fetch(requestFor<UserInfo>());
    if (!result.ok) {
        logFetchError(result.error);
        return nullptr;
    }
    // The newest record is the user's; asked for on every reply, so no list of them is made.
    if (UserInfoPtr record = lastOf<UserInfo>(result.objects))
        return record;
    UserInfoPtr info = insertWithNextId<UserInfo>(UserInfo::F::userInfoId);
    if (!info)
        return nullptr;
    setDefaults(*info);
    // A record whose save failed is not handed out as if it were kept.
    if (!saveCurrentContext())
        return nullptr;
    return info;
}

void UserBC::setDefaults(UserInfo& info)
{
    info.setConfigs(HlvInfo::getVersion(app().settings));
    info.setFontSize(2);
    info.setLanguage(QStringLiteral("fa_IR"));
    // The default application password is a deployment setting; only its digest is stored.
    const QString digest = Helper::byteToHex(Helper::md5ByteWithStringInput(app().settings.defaultApplicationPassword));
    info.setPass(digest);
    info.setRePass(digest);
    info.setSendType(QStringLiteral("webService"));
    info.setUrl(HlvInfo::getCurrentWebServiceURL(app().settings));
}
