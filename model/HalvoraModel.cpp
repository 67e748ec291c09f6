#include "model/HalvoraModel.h"

#include "model/AccountInfo.h"
#include "model/CardInfo.h"
#include "model/EmailInfo.h"
#include "model/EtcInfo.h"
#include "model/FaxInfo.h"
#include "model/KeyInfo.h"
#include "model/LogInfo.h"
#include "model/MerchantInfo.h"
#include "model/SmsCenterPhoneInfo.h"
#include "model/UserInfo.h"

ObjectModel HalvoraModel::model()
{
    ObjectModel model;
    model.addEntity({QStringLiteral("CardInfo"),
                     {{QStringLiteral("cardInfoId"), AttributeKind::Integer},
                      {QStringLiteral("cardNumber"), AttributeKind::Bytes},
                      {QStringLiteral("cardTitle"), AttributeKind::Text},
                      {QStringLiteral("cardType"), AttributeKind::Bytes},
                      {QStringLiteral("cvv2"), AttributeKind::SealedText},
                      {QStringLiteral("expireDate"), AttributeKind::Text},
                      {QStringLiteral("saveFromCards"), AttributeKind::Boolean},
                      {QStringLiteral("services"), AttributeKind::Text}},
                     [] { return std::make_shared<CardInfo>(); }});
    model.addEntity({QStringLiteral("AccountInfo"),
                     {{QStringLiteral("accountInfoId"), AttributeKind::Integer},
                      {QStringLiteral("accountNumber"), AttributeKind::Bytes},
                      {QStringLiteral("accountTitle"), AttributeKind::Text},
                      {QStringLiteral("accountType"), AttributeKind::Bytes},
                      {QStringLiteral("saveFromAccounts"), AttributeKind::Boolean},
                      {QStringLiteral("services"), AttributeKind::Text}},
                     [] { return std::make_shared<AccountInfo>(); }});
    model.addEntity({QStringLiteral("KeyInfo"),
                     {{QStringLiteral("encKey"), AttributeKind::SealedText},
                      {QStringLiteral("keyInfoId"), AttributeKind::Integer},
                      {QStringLiteral("macKey"), AttributeKind::SealedText},
                      {QStringLiteral("aesKey"), AttributeKind::SealedText},
                      {QStringLiteral("mobileNumber"), AttributeKind::Bytes},
                      {QStringLiteral("actKey"), AttributeKind::Boolean},
                      {QStringLiteral("deviceId"), AttributeKind::Text}},
                     [] { return std::make_shared<KeyInfo>(); }});
    model.addEntity({QStringLiteral("UserInfo"),
                     {{QStringLiteral("configs"), AttributeKind::Text},
                      {QStringLiteral("fontSize"), AttributeKind::Integer},
                      {QStringLiteral("language"), AttributeKind::Text},
                      {QStringLiteral("pass"), AttributeKind::Text},
                      {QStringLiteral("rePass"), AttributeKind::Text},
                      {QStringLiteral("sendType"), AttributeKind::Text},
                      {QStringLiteral("url"), AttributeKind::Text},
                      {QStringLiteral("userInfoId"), AttributeKind::Integer},
                      {QStringLiteral("nationalCode"), AttributeKind::Text}},
                     [] { return std::make_shared<UserInfo>(); }});
    model.addEntity({QStringLiteral("LogInfo"),
                     {{QStringLiteral("accountNumber"), AttributeKind::SealedText},
                      {QStringLiteral("cardNumber"), AttributeKind::SealedText},
                      {QStringLiteral("chrSpltr"), AttributeKind::Text},
                      {QStringLiteral("command"), AttributeKind::Bytes},
                      {QStringLiteral("commandName"), AttributeKind::Text},
                      {QStringLiteral("descriptionField"), AttributeKind::Text},
                      {QStringLiteral("destinationType"), AttributeKind::Text},
                      {QStringLiteral("information"), AttributeKind::SealedText},
                      {QStringLiteral("logInfoId"), AttributeKind::Integer},
                      {QStringLiteral("parameters"), AttributeKind::SealedText},
                      {QStringLiteral("password"), AttributeKind::Text},
                      {QStringLiteral("receivedDate"), AttributeKind::Text},
                      {QStringLiteral("response"), AttributeKind::Text},
                      {QStringLiteral("result"), AttributeKind::Bytes},
                      {QStringLiteral("trackingCode"), AttributeKind::Text},
                      {QStringLiteral("type"), AttributeKind::Bytes},
                      {QStringLiteral("paymentType"), AttributeKind::Bytes}},
                     [] { return std::make_shared<LogInfo>(); }});
    model.addEntity({QStringLiteral("SmsCenterPhoneInfo"),
                     {{QStringLiteral("centerNumber"), AttributeKind::Text},
                      {QStringLiteral("isActive"), AttributeKind::Boolean},
                      {QStringLiteral("smsCenterPhoneInfoId"), AttributeKind::Integer}},
                     [] { return std::make_shared<SmsCenterPhoneInfo>(); }});
    model.addEntity({QStringLiteral("EmailInfo"),
                     {{QStringLiteral("emailAddress"), AttributeKind::Text},
                      {QStringLiteral("emailInfoId"), AttributeKind::Integer},
                      {QStringLiteral("emailTitle"), AttributeKind::Text}},
                     [] { return std::make_shared<EmailInfo>(); }});
    model.addEntity({QStringLiteral("FaxInfo"),
                     {{QStringLiteral("faxInfoId"), AttributeKind::Integer},
                      {QStringLiteral("faxNumber"), AttributeKind::Text},
                      {QStringLiteral("faxTitle"), AttributeKind::Text}},
                     [] { return std::make_shared<FaxInfo>(); }});
    model.addEntity({QStringLiteral("MerchantInfo"),
                     {{QStringLiteral("merchantId"), AttributeKind::Text},
                      {QStringLiteral("merchantInfoId"), AttributeKind::Integer}},
                     [] { return std::make_shared<MerchantInfo>(); }});
    model.addEntity({QStringLiteral("EtcInfo"),
                     {{QStringLiteral("etcSerialId"), AttributeKind::Integer},
                      {QStringLiteral("etcSerialNumber"), AttributeKind::Text}},
                     [] { return std::make_shared<EtcInfo>(); }});
    // The request log is looked up by tracking code on every reply, and by id for the next id.
    model.addIndex(QStringLiteral("LogInfo"), QStringLiteral("trackingCode"));
    model.addIndex(QStringLiteral("LogInfo"), QStringLiteral("logInfoId"));
    return model;
}
