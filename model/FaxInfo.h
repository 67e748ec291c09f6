#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One fax number with the user's name for it (FaxBC).
class FaxInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "FaxInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Integer faxInfoId{"faxInfoId"};
        static constexpr StoredField::Text faxNumber{"faxNumber"};
        static constexpr StoredField::Text faxTitle{"faxTitle"};
    };
    static constexpr StoredField::Info fields[] = {F::faxInfoId, F::faxNumber, F::faxTitle};

    qint32 faxInfoId() const { return int32(F::faxInfoId); }
    void setFaxInfoId(qint32 v) { setInt32(F::faxInfoId, v); }
    QString faxNumber() const { return text(F::faxNumber); }
    void setFaxNumber(const QString& v) { setText(F::faxNumber, v); }
    QString faxTitle() const { return text(F::faxTitle); }
    void setFaxTitle(const QString& v) { setText(F::faxTitle, v); }
};

using FaxInfoPtr = std::shared_ptr<FaxInfo>;
