#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// One e-mail address with the user's name for it (EmailBC).
class EmailInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "EmailInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        static constexpr StoredField::Text emailAddress{"emailAddress"};
        static constexpr StoredField::Integer emailInfoId{"emailInfoId"};
        static constexpr StoredField::Text emailTitle{"emailTitle"};
    };
    static constexpr StoredField::Info fields[] = {F::emailAddress, F::emailInfoId, F::emailTitle};

    QString emailAddress() const { return text(F::emailAddress); }
    void setEmailAddress(const QString& v) { setText(F::emailAddress, v); }
    qint32 emailInfoId() const { return int32(F::emailInfoId); }
    void setEmailInfoId(qint32 v) { setInt32(F::emailInfoId, v); }
    QString emailTitle() const { return text(F::emailTitle); }
    void setEmailTitle(const QString& v) { setText(F::emailTitle, v); }
};

using EmailInfoPtr = std::shared_ptr<EmailInfo>;
