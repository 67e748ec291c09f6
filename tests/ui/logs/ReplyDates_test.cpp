// The date a reply is shown with, on every screen that shows it: the result screen, the request log's
// row and its entry screen. A reply that brings no date gets today's Persian date from the client,
// and that date is never converted again as if it were the bank's.
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "tests/support/bank/BankCodec.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/logs/LogRowPresenter.h"
#include "ui/logs/LogViewController.h"

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"

namespace
{

// 2026-12-19 08:30:00 UTC: 1405/09/28 in the Persian calendar.
constexpr qint64 testNow = 1797669000LL * 1000000LL;

class ReplyDatesTest : public SettingsScreenTest
{
protected:
    void SetUp() override
    {
        test.nowMicros = testNow;
        SettingsScreenTest::SetUp();
    }

    // A balance request answered by the bank's reply fields, read and logged as the client reads a
    // reply (under the stored key record, in the build's cipher).
    LogInfoPtr answered(const QString& fields)
    {
        CommandRequestInfo request;
        request.setCommand(CommandCode::balance);
        request.setType(8);
        request.setCardNumber(QStringLiteral("6037991234567890"));
        LogBC log(app());
        request.setTrackingCode(QStringLiteral("179766900000001"));
        EXPECT_TRUE(log.logRequest(request));
        KeyBC keys(app());
        const QString message =
            HlvInfo::GetEncriptionType(app().settings) == aesType
                ? BankCodec::encodeAesReply(fields, keys.getAesEncKey())
                : BankCodec::encodeTripleDesReply(fields, 0x01, QByteArray::fromHex(keys.getEncKey().toLatin1()),
                                                  QByteArray::fromHex(keys.getMacKey().toLatin1()));
        CommandResponseInfo reply;
        EXPECT_TRUE(reply.initWithResponseInfo(message, app(), nullptr));
        return log.logResponse(reply);
    }
    ResponseViewController* present(const LogInfoPtr& entry)
    {
        auto* root = new FirstLoginViewController(app());
        root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(root);
        auto* screen = new ResponseViewController(app());
        screen->setNavigateDelegate(std::make_shared<Navigate>(app()));
        screen->setLogInfo(entry);
        stack()->presentViewController(screen, false);
        settle();
        return screen;
    }
    // The value of the last row with the title.
    static QString valueOf(const QList<ListItemInfo>& items, const QString& title)
    {
        QString value = QStringLiteral("<none>");
        for (const ListItemInfo& item : items) {
            if (item.title() == title)
                value = item.value();
        }
        return value;
    }
};

TEST_F(ReplyDatesTest, AReplyWithoutADateShowsTheClientsDateOnEveryScreenInEveryEdition)
{
    struct Row {
        const char* edition;
        const char* version; // empty: the build's
        QString fields;
        QString date;
    };
    const Row rows[] = {
        // No date: today's Persian date, as the client wrote it.
        {"sorbel", "", QStringLiteral("179766900000001|10|5000"), QStringLiteral("1405/09/28")},
        {"kestrin", "4.0.0.1", QStringLiteral("179766900000001|10|5000"), QStringLiteral("1405/09/28")},
        {"tarvin", "", QStringLiteral("179766900000001|10|5000"), QStringLiteral("1405/09/28")},
        // The bank's own date-time is still read as the edition reads it.
        {"sorbel", "", QStringLiteral("179766900000001|10|5000|20261218101530"), QStringLiteral("1405/09/27")},
        {"tarvin", "", QStringLiteral("179766900000001|10|5000|14050926101530"), QStringLiteral("1405/09/26")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.edition) + " " + row.fields.toStdString());
        useEdition(QString::fromLatin1(row.edition));
        if (*row.version) {
            m_edition.version = QString::fromLatin1(row.version);
            test.settings = m_edition;
            restart();
        }
        setSettings("en_US");
        const LogInfoPtr entry = answered(row.fields);
        ASSERT_TRUE(entry);

        ResponseViewController* result = present(entry);
        EXPECT_EQ(valueOf(result->items(), text("DATE")), row.date) << "result screen";
        stack()->dismissViewController(false);
        settle();

        const LogRowPresenter presenter(app(), "en_US", LogRowPresenter::List::requestLog);
        EXPECT_EQ(presenter.date(entry), row.date) << "log list row";

        auto* screen = show<LogViewController>([&](Navigate& router) {
            router.setParams({{"logid", QString::number(entry->logInfoId())}});
        });
        EXPECT_EQ(valueOf(screen->items(), text("DATE")), row.date) << "log entry screen";

        // A later day: the entry keeps its own date on the list and the entry screen.
        test.nowMicros = testNow + 3LL * 24 * 3600 * 1000000LL;
        EXPECT_EQ(presenter.date(entry), row.date) << "log list row, three days later";
        auto* later = show<LogViewController>([&](Navigate& router) {
            router.setParams({{"logid", QString::number(entry->logInfoId())}});
        });
        EXPECT_EQ(valueOf(later->items(), text("DATE")), row.date) << "log entry screen, three days later";
        test.nowMicros = testNow;
        LogBC log(app());
        log.managedObjectContext()->remove(entry);
        ASSERT_TRUE(log.saveCurrentContext());
    }
}

} // namespace
