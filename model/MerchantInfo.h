#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One merchant id (MerchantBC).
class MerchantInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "MerchantInfo";

    QString merchantId() const { return text("merchantId"); }
    void setMerchantId(const QString& v) { setText("merchantId", v); }
    qint32 merchantInfoId() const { return int32("merchantInfoId"); }
    void setMerchantInfoId(qint32 v) { setInt32("merchantInfoId", v); }
};

using MerchantInfoPtr = std::shared_ptr<MerchantInfo>;
