#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One fax number with the user's name for it (FaxBC).
class FaxInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "FaxInfo";

    qint32 faxInfoId() const { return int32("faxInfoId"); }
    void setFaxInfoId(qint32 v) { setInt32("faxInfoId", v); }
    QString faxNumber() const { return text("faxNumber"); }
    void setFaxNumber(const QString& v) { setText("faxNumber", v); }
    QString faxTitle() const { return text("faxTitle"); }
    void setFaxTitle(const QString& v) { setText("faxTitle", v); }
};

using FaxInfoPtr = std::shared_ptr<FaxInfo>;
