#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One SMS-centre number of the bank; at most one is active (SmsCenterPhoneBC).
class SmsCenterPhoneInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "SmsCenterPhoneInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Text centerNumber{"centerNumber"};
        static constexpr StoredField::Flag isActive{"isActive"};
        static constexpr StoredField::Integer smsCenterPhoneInfoId{"smsCenterPhoneInfoId"};
    };
    static constexpr StoredField::Info fields[] = {F::centerNumber, F::isActive, F::smsCenterPhoneInfoId};

    QString centerNumber() const { return text(F::centerNumber); }
    void setCenterNumber(const QString& v) { setText(F::centerNumber, v); }
    bool isActive() const { return flag(F::isActive); }
    void setIsActive(bool v) { setFlag(F::isActive, v); }
    qint32 smsCenterPhoneInfoId() const { return int32(F::smsCenterPhoneInfoId); }
    void setSmsCenterPhoneInfoId(qint32 v) { setInt32(F::smsCenterPhoneInfoId, v); }
};

using SmsCenterPhoneInfoPtr = std::shared_ptr<SmsCenterPhoneInfo>;
