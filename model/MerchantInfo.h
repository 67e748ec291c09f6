#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One merchant id (MerchantBC).
class MerchantInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "MerchantInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Text merchantId{"merchantId"};
        static constexpr StoredField::Integer merchantInfoId{"merchantInfoId"};
    };
    static constexpr StoredField::Info fields[] = {F::merchantId, F::merchantInfoId};

    QString merchantId() const { return text(F::merchantId); }
    void setMerchantId(const QString& v) { setText(F::merchantId, v); }
    qint32 merchantInfoId() const { return int32(F::merchantInfoId); }
    void setMerchantInfoId(qint32 v) { setInt32(F::merchantInfoId, v); }
};

using MerchantInfoPtr = std::shared_ptr<MerchantInfo>;
