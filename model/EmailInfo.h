#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One e-mail address with the user's name for it (EmailBC).
class EmailInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "EmailInfo";

    QString emailAddress() const { return text("emailAddress"); }
    void setEmailAddress(const QString& v) { setText("emailAddress", v); }
    qint32 emailInfoId() const { return int32("emailInfoId"); }
    void setEmailInfoId(qint32 v) { setInt32("emailInfoId", v); }
    QString emailTitle() const { return text("emailTitle"); }
    void setEmailTitle(const QString& v) { setText("emailTitle", v); }
};

using EmailInfoPtr = std::shared_ptr<EmailInfo>;
