#pragma once

#include <QString>
#include <QStringList>

// One command: its code, its request type and its '#'-joined parameters and display texts.
// A plain value class; the request and reply records derive from it.
class CommandInfo
{
public:
    CommandInfo() = default;
    virtual ~CommandInfo() = default;
    CommandInfo(const CommandInfo&) = default;
    CommandInfo& operator=(const CommandInfo&) = default;

    // Field `index` of getParametersArray(); "" when the index is out of range.
    QString getPatameter(int index) const;
    // Appends chrSpltr and the text to `parameters` (the text alone while `parameters` is "").
    void addParameter(const QString& text);
    // Field `index` of getInformationsArray(); "" when out of range.
    QString getInformation(int index) const;
    QStringList getInformationsArray() const;
    // As addParameter() on `informations`; with `clear` the texts are emptied first.
    void addInformation(const QString& text, bool clear);
    QStringList getParametersArray() const;

    quint8 command() const { return m_command; }
    void setCommand(quint8 command) { m_command = command; }
    QString commandName() const { return m_commandName; }
    void setCommandName(const QString& name) { m_commandName = name; }
    quint8 type() const { return m_type; }
    void setType(quint8 type) { m_type = type; }
    quint8 cardAccountType() const { return m_cardAccountType; }
    void setCardAccountType(quint8 kind) { m_cardAccountType = kind; }
    quint8 paymentType() const { return m_paymentType; }
    void setPaymentType(quint8 type) { m_paymentType = type; }
    QString parameters() const { return m_parameters; }
    void setParameters(const QString& parameters) { m_parameters = parameters; }
    QString trackingCode() const { return m_trackingCode; }
    void setTrackingCode(const QString& code) { m_trackingCode = code; }
    bool encrypt() const { return m_encrypt; }
    void setEncrypt(bool encrypt) { m_encrypt = encrypt; }
    QString informations() const { return m_informations; }
    void setInformations(const QString& informations) { m_informations = informations; }
    QString chrSpltr() const { return m_chrSpltr; }
    void setChrSpltr(const QString& splitter) { m_chrSpltr = splitter; }

private:
    quint8 m_command = 0;
    QString m_commandName;
    quint8 m_type = 4;
    quint8 m_cardAccountType = 0;
    quint8 m_paymentType = 0;
    QString m_parameters;
    QString m_trackingCode;
    bool m_encrypt = true;
    QString m_informations;
    QString m_chrSpltr = QStringLiteral("#");
};
