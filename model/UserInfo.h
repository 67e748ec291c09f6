#pragma once

#include <memory>

#include "platform/store/StoredObject.h"

// The settings record (UserBC).
class UserInfo : public StoredObject
{
public:
    static constexpr const char* entityName = "UserInfo";

    QString configs() const { return text("configs"); }
    void setConfigs(const QString& v) { setText("configs", v); }
    qint32 fontSize() const { return int32("fontSize"); }
    void setFontSize(qint32 v) { setInt32("fontSize", v); }
    QString language() const { return text("language"); }
    void setLanguage(const QString& v) { setText("language", v); }
    QString pass() const { return text("pass"); }
    void setPass(const QString& v) { setText("pass", v); }
    QString rePass() const { return text("rePass"); }
    void setRePass(const QString& v) { setText("rePass", v); }
    QString sendType() const { return text("sendType"); }
    void setSendType(const QString& v) { setText("sendType", v); }
    QString url() const { return text("url"); }
    void setUrl(const QString& v) { setText("url", v); }
    qint32 userInfoId() const { return int32("userInfoId"); }
    void setUserInfoId(qint32 v) { setInt32("userInfoId", v); }
    QString nationalCode() const { return text("nationalCode"); }
    void setNationalCode(const QString& v) { setText("nationalCode", v); }
};

using UserInfoPtr = std::shared_ptr<UserInfo>;
