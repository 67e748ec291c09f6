#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One SMS-centre number of the bank; at most one is active (SmsCenterPhoneBC).
class SmsCenterPhoneInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "SmsCenterPhoneInfo";

    QString centerNumber() const { return text("centerNumber"); }
    void setCenterNumber(const QString& v) { setText("centerNumber", v); }
    bool isActive() const { return flag("isActive"); }
    void setIsActive(bool v) { setFlag("isActive", v); }
    qint32 smsCenterPhoneInfoId() const { return int32("smsCenterPhoneInfoId"); }
    void setSmsCenterPhoneInfoId(qint32 v) { setInt32("smsCenterPhoneInfoId", v); }
};

using SmsCenterPhoneInfoPtr = std::shared_ptr<SmsCenterPhoneInfo>;
