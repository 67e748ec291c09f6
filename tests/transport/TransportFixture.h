#pragma once

#include <gtest/gtest.h>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "platform/bundle/Bundle.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/LogBC.h"
#include "tests/support/AppFixture.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/bank/TestBank.h"
#include "transport/MessageHandler.h"
#include "transport/ReplySteps.h"

// A real store with the default key record, the settings record on the given send type and one active
// SMS-centre number (the edition's test number), a recording navigator and the test bank on this
// build's cipher and default keys.
class TransportFixture : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        KeyBC keys(app()); // stores the default key record
        setSendType(QStringLiteral("sms"));
        addCentre(centreNumber(), true);
    }
    void TearDown() override
    {
        EXPECT_EQ(fatalCount, 0);
        AppFixture::TearDown();
    }

    const EditionSettings& settings() { return app().settings; }
    // The edition's test centre number; an edition without one gets a made-up number here.
    QString centreNumber()
    {
        const QString number = settings().smsCenterTestNumber;
        return number.isEmpty() ? QStringLiteral("300000009") : number;
    }
    bool aesBuild() { return buildEncryptionType() == aesType; }
    // This build's services, on a scheme in which its edition has a web-service address (tarvin and
    // kestrin have none over https, and the handler then starts no call): for tests of a started call.
    const ApplicationContext& appWithWebAddress(const QString& host)
    {
        if (!HlvInfo::getFullPathURL(host, settings()).isEmpty())
            return app();
        EditionSettings http = settings();
        http.urlScheme = QStringLiteral("http");
        return appWith(http);
    }

    // The build's settings as the bank knows them; read before any store exists (members made at
    // construction use it).
    static TestBank::Settings bankSettings()
    {
        const EditionSettings build = EditionSettings::forBuild(Bundle());
        TestBank::Settings bank;
        bank.aes = buildEncryptionType() == aesType;
        bank.defaultAesKeyText = HlvInfo::GetDefaultAESkey(build).value_or(QString());
        bank.defaultTripleDesKey = build.tripleDesKey;
        bank.activationKey = QStringLiteral("AB12CD3");
        return bank;
    }

    void setSendType(const QString& sendType)
    {
        UserBC users(app());
        users.getUserInfo()->setSendType(sendType);
        ASSERT_TRUE(users.saveCurrentContext());
    }
    void addCentre(const QString& number, bool active)
    {
        SmsCenterPhoneBC numbers(app());
        SmsCenterPhoneInfoPtr record = numbers.createNewSmsCenterInfo();
        record->setCenterNumber(number);
        record->setIsActive(active);
        ASSERT_TRUE(numbers.saveCurrentContext());
    }
    void clearCentres()
    {
        SmsCenterPhoneBC numbers(app());
        for (const SmsCenterPhoneInfoPtr& record : numbers.smsCenterList())
            numbers.managedObjectContext()->remove(record);
        ASSERT_TRUE(numbers.saveCurrentContext());
    }

    // A request as the confirm screen hands it on: a fresh tracking code.
    CommandRequestInfo request(quint8 command, quint8 type = 4, const QString& parameters = QString())
    {
        CommandRequestInfo r;
        r.setCommand(command);
        r.setType(type);
        r.setParameters(parameters);
        r.setTrackingCode(LogBC(app()).getNewTrackingCode());
        return r;
    }
    CommandRequestInfo cardRequest(quint8 command, const QString& card, const QString& pin)
    {
        CommandRequestInfo r = request(command, 8);
        r.setCardNumber(card);
        r.setPassword(pin);
        return r;
    }

    QString text(const char* key, const QString& language = QString())
    {
        return ResourceManager::getResourceName(app().texts, QLatin1String(key), language);
    }

    LogInfoPtr logged(const QString& trackingCode) { return LogBC(app()).getLogInfoByTrackNumber(trackingCode); }
    // A logged entry still without its reply.
    bool waiting(const QString& trackingCode)
    {
        const LogInfoPtr entry = logged(trackingCode);
        return entry && LogBC(app()).getCommandResponseInfoByLogInfo(entry)->result() == 0;
    }

    RecordingNavigator navigator;
};
