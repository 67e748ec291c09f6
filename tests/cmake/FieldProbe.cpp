// Built like the model floor: a look-up by a record's attribute. With HLV_MISSPELT the attribute's name
// is misspelt, and the source must not compile; without it, it must.
#include "model/UserInfo.h"
#include "platform/store/FetchRequest.h"

FetchRequest probeLookUp()
{
    FetchRequest request{QLatin1String(UserInfo::entityName), {}, 0};
#ifdef HLV_MISSPELT
    return request.where(UserInfo::F::langauge, QStringLiteral("fa_IR"));
#else
    return request.where(UserInfo::F::language, QStringLiteral("fa_IR"));
#endif
}
