#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "edition/EditionSettings.h"
#include "model/ApplicationContext.h"
#include "model/LogInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/NameValueList.h"

class AccountBC;
class CardBC;
class EtcBC;
class KeyBC;
class LogBC;
class ScreenNavigator;
class SmsCenterPhoneBC;
class UserBC;

// What a matched reply does, one step per command: the keys, cards, accounts, SMS-centre numbers,
// toll-tag serials or settings it changes, the moves of the activation flow, and the screen it opens
// next with the request that screen is given. The message handler picks the step by the reply's
// command and runs it inside the reply's one unit of work, so a step's saves only gather there.
class ReplySteps
{
public:
    enum class Step { done, failed };

    static constexpr const char* resultScreen = "ResponseViewController";
    static constexpr const char* confirmScreen = "ConfirmSendViewController";

    // The context and the navigator must outlive the steps.
    ReplySteps(const ApplicationContext& app, ScreenNavigator& navigator);
    ~ReplySteps();

    // Before each reply: the result screen, unless its step names another.
    void openResultScreen() { m_clazz = QLatin1String(resultScreen); }
    // The class of the screen the last reply opens.
    QString clazz() const { return m_clazz; }
    // The request record the next screen is given a copy of.
    CommandRequestInfo& request() { return m_request; }

    // Activation (9) and key exchange (100): the keys stored, the flow moved on or back.
    Step stepActivation(bool success, const QStringList& fields);
    Step stepKeyExchange(bool success, const CommandResponseInfo& logged);
    // A successful service update: the card's or account's services.
    Step stepServiceUpdate(const LogInfoPtr& entry, const QStringList& fields);
    // A successful toll-tag command: its serial kept, once.
    Step stepTollTagSerial(const LogInfoPtr& entry, quint8 command);
    // A card or account registration (105), by the edition's rule.
    Step stepRegistration(quint8 result, const LogInfoPtr& entry, const CommandResponseInfo& logged);
    // An interbank inquiry: its transfer prepared with the held secrets, or, refused, the secrets gone.
    Step stepTransferVerify(const LogInfoPtr& entry, const QStringList& fields);
    Step stepTransferRefused(const LogInfoPtr& entry);
    // The bank's SMS-centre numbers (107): each new one kept, inactive.
    Step stepSmsCenterNumbers(const CommandResponseInfo& logged);
    // A successful configuration update: the settings record's configs.
    Step stepUpdateConfigs(const CommandResponseInfo& logged);
    // A successful purchase or payment inquiry: the request its next screen is given.
    Step stepPurchaseVerify(const LogInfoPtr& entry);
    Step stepPaymentVerify(const LogInfoPtr& entry, const QStringList& fields);
    // A successful release: the card's or account's records deleted.
    Step stepRelease(const LogInfoPtr& entry);
    // A successful bill inquiry: the bill payment prepared.
    Step stepBillInquiry(const LogInfoPtr& entry, const NameValueList& resMessages);

    // The registration replies (command 105), one per edition; each stores nothing unless the result
    // is 10. False when the reply lacks what the edition's rule reads.
    bool WkBankValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply);
    bool KestrinValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply);
    bool TarvinValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply);
    bool SorbelValidationCard(quint8 result, const LogInfoPtr& logInfo, const CommandResponseInfo& reply);

    bool isExitsEtcSerialNumber(const QString& serial);
    // The edition's send-type screen, where a refused or broken-off activation goes back to.
    QString sendTypeScreen() const;

private:
    // Puts the held secrets back into the transfer rebuilt from the log; false when a transfer to a
    // card of another issuer has none held.
    bool mergeCardSecrets(CommandRequestInfo& request);

    LogBC& logBC();
    KeyBC& keyBC();
    AccountBC& accountBC();
    SmsCenterPhoneBC& smsBC();
    UserBC& userBC();
    CardBC& cardBC();
    EtcBC& etcBC();

    const ApplicationContext& m_app;
    ScreenNavigator& m_navigator;
    const EditionSettings& m_settings;
    QString m_clazz = QLatin1String(resultScreen);
    CommandRequestInfo m_request;
    std::unique_ptr<LogBC> m_logBC;
    std::unique_ptr<KeyBC> m_keyBC;
    std::unique_ptr<AccountBC> m_accountBC;
    std::unique_ptr<SmsCenterPhoneBC> m_smsBC;
    std::unique_ptr<UserBC> m_userBC;
    std::unique_ptr<CardBC> m_cardBC;
    std::unique_ptr<EtcBC> m_etcBC;
};
