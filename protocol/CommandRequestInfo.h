#pragma once

#include "model/ApplicationContext.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandInfo.h"

#include <memory>

class KeyBC;

// The request being built across screens. Each screen's router holds its own copy; the texts are
// values, so a change on one screen never reaches another.
// Holds the PIN, CVV2 and expiry date while the request is built: never log the record as a whole.
class CommandRequestInfo : public CommandInfo
{
public:
    // A fresh request: command 0, type 4, paymentType 4, cardAccountType 1, destinationType "1",
    // encrypt on, chrSpltr "#", every other text "".
    CommandRequestInfo();

    // The card number in groups of four digits separated by one blank, trimmed.
    QString getFormatedCardNumber() const;
    // The account number trimmed.
    QString getFormatedAccountNumber() const;

    // The command message of this request under the current key record's keys, for the application's
    // edition; "" when `encrypt` is off or building fails.
    QString getRequestedString(const ApplicationContext& app) const;

    // The key store, created on first use (which stores the default key record into an empty store).
    std::shared_ptr<KeyBC> keyBC(const ApplicationContext& app) const;
    void setKeyBC(std::shared_ptr<KeyBC> keyBC) { m_keyBC = std::move(keyBC); }

    // A new tracking code from the clock; one that already keys a log entry is advanced until free.
    static QString getNewTrackingCode(const ApplicationContext& app);

    bool isCardMode() const { return type() == RequestType::cardMode; }
    bool isPaymentCardMode() const { return paymentType() == PaymentType::cardMode; }

    QString alias() const { return m_alias; }
    void setAlias(const QString& v) { m_alias = v; }
    QString accountNumber() const { return m_accountNumber; }
    void setAccountNumber(const QString& v) { m_accountNumber = v; }
    QString cardNumber() const { return m_cardNumber; }
    void setCardNumber(const QString& v) { m_cardNumber = v; }
    QString cvv2() const { return m_cvv2; }
    void setCvv2(const QString& v) { m_cvv2 = v; }
    QString password() const { return m_password; }
    void setPassword(const QString& v) { m_password = v; }
    QString oTA() const { return m_oTA; }
    void setOTA(const QString& v) { m_oTA = v; }
    QString expireDate() const { return m_expireDate; }
    void setExpireDate(const QString& v) { m_expireDate = v; }
    QString cardTitle() const { return m_cardTitle; }
    void setCardTitle(const QString& v) { m_cardTitle = v; }
    QString accountTitle() const { return m_accountTitle; }
    void setAccountTitle(const QString& v) { m_accountTitle = v; }
    QString destinationType() const { return m_destinationType; }
    void setDestinationType(const QString& v) { m_destinationType = v; }
    QString sendDate() const { return m_sendDate; }
    void setSendDate(const QString& v) { m_sendDate = v; }
    QString services() const { return m_services; }
    void setServices(const QString& v) { m_services = v; }
    QString etcSerial() const { return m_etcSerial; }
    void setEtcSerial(const QString& v) { m_etcSerial = v; }

private:
    QString m_alias;
    QString m_accountNumber;
    QString m_cardNumber;
    QString m_cvv2;
    QString m_password;
    QString m_oTA;
    QString m_expireDate;
    QString m_cardTitle;
    QString m_accountTitle;
    QString m_destinationType = QStringLiteral("1");
    QString m_sendDate;
    QString m_services;
    QString m_etcSerial;
    mutable std::shared_ptr<KeyBC> m_keyBC;
};
