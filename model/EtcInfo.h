#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One toll-tag serial number (EtcBC).
class EtcInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "EtcInfo";

    qint32 etcSerialId() const { return int32("etcSerialId"); }
    void setEtcSerialId(qint32 v) { setInt32("etcSerialId", v); }
    QString etcSerialNumber() const { return text("etcSerialNumber"); }
    void setEtcSerialNumber(const QString& v) { setText("etcSerialNumber", v); }
};

using EtcInfoPtr = std::shared_ptr<EtcInfo>;
