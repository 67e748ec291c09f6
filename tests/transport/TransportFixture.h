#pragma once

#include <gtest/gtest.h>

#include "edition/EditionSettings.h"
#include "edition/ResourceManager.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/LogBC.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/bank/TestBank.h"
#include "transport/MessageHandler.h"

// A real store with the default key record, the settings record on the given send type and one active
// SMS-centre number (the edition's test number), a recording navigator and the test bank on this
// build's cipher and default keys.
class TransportFixture : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        KeyBC keys; // stores the default key record
        setSendType(QStringLiteral("sms"));
        if (!centreNumber().isEmpty())
            addCentre(centreNumber(), true);
    }
    void TearDown() override
    {
        EXPECT_EQ(fatalCount, 0);
        StoreFixture::TearDown();
    }

    static const EditionSettings& settings() { return EditionSettings::current(); }
    static QString centreNumber() { return settings().smsCenterTestNumber; }
    static bool aesBuild() { return buildEncryptionType() == aesType; }

    static TestBank::Settings bankSettings()
    {
        TestBank::Settings bank;
        bank.aes = aesBuild();
        bank.defaultAesKeyText = KeyBC::defaultAesKeyText();
        bank.defaultTripleDesKey = settings().tripleDesKey;
        bank.activationKey = QStringLiteral("AB12CD3");
        return bank;
    }

    void setSendType(const QString& sendType)
    {
        UserBC users;
        users.getUserInfo()->setSendType(sendType);
        ASSERT_TRUE(users.saveCurrentContext());
    }
    void addCentre(const QString& number, bool active)
    {
        SmsCenterPhoneBC numbers;
        SmsCenterPhoneInfoPtr record = numbers.createNewSmsCenterInfo();
        record->setCenterNumber(number);
        record->setIsActive(active);
        ASSERT_TRUE(numbers.saveCurrentContext());
    }
    void clearCentres()
    {
        SmsCenterPhoneBC numbers;
        for (const SmsCenterPhoneInfoPtr& record : numbers.smsCenterList())
            numbers.managedObjectContext()->remove(record);
        ASSERT_TRUE(numbers.saveCurrentContext());
    }

    // A request as the confirm screen hands it on: a fresh tracking code.
    static CommandRequestInfo request(quint8 command, quint8 type = 4, const QString& parameters = QString())
    {
        CommandRequestInfo r;
        r.setCommand(command);
        r.setType(type);
        r.setParameters(parameters);
        r.setTrackingCode(LogBC().getNewTrackingCode());
        return r;
    }
    static CommandRequestInfo cardRequest(quint8 command, const QString& card, const QString& pin)
    {
        CommandRequestInfo r = request(command, 8);
        r.setCardNumber(card);
        r.setPassword(pin);
        return r;
    }

    static QString text(const char* key, const QString& language = QString())
    {
        return ResourceManager::getResourceName(QLatin1String(key), language);
    }

    LogInfoPtr logged(const QString& trackingCode) { return LogBC().getLogInfoByTrackNumber(trackingCode); }
    // A logged entry still without its reply.
    bool waiting(const QString& trackingCode)
    {
        const LogInfoPtr entry = logged(trackingCode);
        return entry && LogBC().getCommandResponseInfoByLogInfo(entry)->result() == 0;
    }

    RecordingNavigator navigator;
};
