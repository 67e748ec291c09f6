/*
 * Gives typed access to the attributes of the settings record, each getter and setter passing its
 * descriptor from F to the matching accessor of StoredObject. The setters do not save: UserBC
 * fills a new record through them and then saves the context. No setter here checks its value, so
 * callers must pass one that the readers understand.
 */
#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// The settings record (UserBC).
class UserInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "UserInfo";

    // The record's attributes, each declared once: the store's model is built from this list.
    struct F {
        // UserBC's defaults put the edition's version text here.
        static constexpr StoredField::Text configs{"configs"};
        static constexpr StoredField::Integer fontSize{"fontSize"};
        static constexpr StoredField::Text language{"language"};
        // The default is the hex text of an MD5 digest, so a typed password has to be digested the
        // same way before it is compared with it.
        static constexpr StoredField::Text pass{"pass"};
        // Starts with the same digest as pass; setting one does not change the other.
        static constexpr StoredField::Text rePass{"rePass"};
        static constexpr StoredField::Text sendType{"sendType"};
        static constexpr StoredField::Text url{"url"};
        static constexpr StoredField::Integer userInfoId{"userInfoId"};
        // Left untouched by UserBC::setDefaults, so writing the defaults again keeps the value.
        static constexpr StoredField::Text nationalCode{"nationalCode"};
    };
    // A descriptor added to F must be added here too, or the store's model will not have the
    // attribute.
    static constexpr StoredField::Info fields[] = {F::configs,  F::fontSize, F::language,   F::pass,        F::rePass,
                                                   F::sendType, F::url,      F::userInfoId, F::nationalCode};

    QString configs() const { return text(F::configs); }
    void setConfigs(const QString& v) { setText(F::configs, v); }
    qint32 fontSize() const { return int32(F::fontSize); }
    void setFontSize(qint32 v) { setInt32(F::fontSize, v); }
    QString language() const { return text(F::language); }
    void setLanguage(const QString& v) { setText(F::language, v); }
    QString pass() const { return text(F::pass); }
    void setPass(const QString& v) { setText(F::pass, v); }
    QString rePass() const { return text(F::rePass); }
    void setRePass(const QString& v) { setText(F::rePass, v); }
    QString sendType() const { return text(F::sendType); }
    void setSendType(const QString& v) { setText(F::sendType, v); }
    QString url() const { return text(F::url); }
    void setUrl(const QString& v) { setText(F::url, v); }
    qint32 userInfoId() const { return int32(F::userInfoId); }
    void setUserInfoId(qint32 v) { setInt32(F::userInfoId, v); }
    QString nationalCode() const { return text(F::nationalCode); }
    void setNationalCode(const QString& v) { setText(F::nationalCode, v); }
};

using UserInfoPtr = std::shared_ptr<UserInfo>;
