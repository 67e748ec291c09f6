#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One toll-tag serial number (EtcBC).
class EtcInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "EtcInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Integer etcSerialId{"etcSerialId"};
        static constexpr StoredField::Text etcSerialNumber{"etcSerialNumber"};
    };
    static constexpr StoredField::Info fields[] = {F::etcSerialId, F::etcSerialNumber};

    qint32 etcSerialId() const { return int32(F::etcSerialId); }
    void setEtcSerialId(qint32 v) { setInt32(F::etcSerialId, v); }
    QString etcSerialNumber() const { return text(F::etcSerialNumber); }
    void setEtcSerialNumber(const QString& v) { setText(F::etcSerialNumber, v); }
};

using EtcInfoPtr = std::shared_ptr<EtcInfo>;
