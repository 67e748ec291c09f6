/*
 * Builds the store's object model: each record type contributes one entity, made by entityOf from
 * the type itself, and then two indexes go on the request log. The model is assembled anew on
 * every call and returned by value, so this code keeps no state between calls.
 */
#include "model/HalvoraModel.h"

#include "model/AccountInfo.h"
#include "model/CardInfo.h"
#include "model/EmailInfo.h"
#include "model/EtcInfo.h"
#include "model/FaxInfo.h"
#include "model/KeyInfo.h"
#include "model/LogInfo.h"
#include "model/MerchantInfo.h"
#include "model/SmsCenterPhoneInfo.h"
#include "model/UserInfo.h"

using StoredField::entityOf;

ObjectModel HalvoraModel::model()
{
    ObjectModel model;
    model.addEntity(entityOf<CardInfo>());
    model.addEntity(entityOf<AccountInfo>());
    model.addEntity(entityOf<KeyInfo>());
    model.addEntity(entityOf<UserInfo>());
    model.addEntity(entityOf<LogInfo>());
    model.addEntity(entityOf<SmsCenterPhoneInfo>());
    model.addEntity(entityOf<EmailInfo>());
    model.addEntity(entityOf<FaxInfo>());
    model.addEntity(entityOf<MerchantInfo>());
    model.addEntity(entityOf<EtcInfo>());
    // The request log is looked up by tracking code on every reply, and by id for the next id.
    model.addIndex(QLatin1String(LogInfo::entityName), QLatin1String(LogInfo::F::trackingCode.name));
    // The names come from the LogInfo constants, so an attribute renamed there is followed here.
    model.addIndex(QLatin1String(LogInfo::entityName), QLatin1String(LogInfo::F::logInfoId.name));
    return model;
}
