// The four editions' readings of a card or account registration reply (105), each on a real store.
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "tests/transport/TransportFixture.h"

namespace
{

// Holds raw string pointers, so whatever a row points at must outlive the table.
struct Row {
    const char* edition;
    bool account;
    const char* number;
    int result;
    const char* response;
    bool savedFromPaymentsBefore; // an unregistered record of type 2 with the number is there first
    int records;                  // records with the number afterwards
    // With -1 the type must be an empty byte array, not a byte of some value. Type and services
    // are compared only for result 10, so the 0 in the rows with result 11 is never looked at.
    int type;                     // the registered record's type; -1: absent
    const char* services;
};

class RegistrationRepliesTest : public TransportFixture
{
protected:
    // A failed ASSERT in here leaves only this function, so the test goes on with the next row.
    void run(const Row& row)
    {
        // A copy, so that switching the edition leaves the fixture's own settings as they are.
        EditionSettings edition = settings();
        edition.edition = QLatin1String(row.edition);
        // Takes the store and keychain from app(), which is why records saved by the steps can be
        // read back through app() further down.
        const ApplicationContext other{edition,     app().texts,  app().store,  app().keychain,
                                       app().clock, app().device, app().bundle, app().storeFailure};
        ReplySteps steps(other, navigator);

        if (row.savedFromPaymentsBefore) {
            if (row.account) {
                AccountBC accounts(app());
                AccountInfoPtr a = accounts.createNewAccountInfo();
                // The number goes in encrypted, while the lookups at the end are given the plain
                // one.
                a->setAccountNumber(accounts.getEncryptedAccountNumber(QLatin1String(row.number)));
                // The title differs from the request's "salary", so a record that is reused must
                // also have been retitled to pass.
                a->setAccountTitle(QStringLiteral("payee"));
                a->setAccountType(quint8(2));
                a->setSaveFromAccounts(false);
                ASSERT_TRUE(accounts.saveCurrentContext());
            } else {
                CardBC cards(app());
                CardInfoPtr c = cards.createNewCardInfo();
                c->setCardNumber(cards.getEncryptedCardNumber(QLatin1String(row.number)));
                c->setCardTitle(QStringLiteral("payee"));
                c->setCardType(quint8(2));
                c->setSaveFromCards(false);
                ASSERT_TRUE(cards.saveCurrentContext());
            }
        }
        CommandRequestInfo r = request(CommandCode::savecardaccountrequest, row.account ? 12 : 8);
        if (row.account) {
            r.setAccountNumber(QLatin1String(row.number));
            r.setAccountTitle(QStringLiteral("salary"));
        } else {
            r.setCardNumber(QLatin1String(row.number));
            r.setCardTitle(QStringLiteral("salary"));
        }
        // The steps receive no number or title directly; the reply has neither, so both have to
        // come from this log entry.
        LogInfoPtr entry = LogBC(app()).logRequest(r);
        ASSERT_TRUE(entry);
        CommandResponseInfo reply;
        reply.setResult(static_cast<quint8>(row.result));
        reply.setResponse(QLatin1String(row.response));
        // Any name other than the first three runs as kestrin, so a misspelt edition in a row
        // would not be reported here.
        const QString edition_ = QLatin1String(row.edition);
        if (edition_ == QLatin1String("sorbel"))
            steps.SorbelValidationCard(reply.result(), entry, reply);
        else if (edition_ == QLatin1String("tarvin"))
            steps.TarvinValidationCard(reply.result(), entry, reply);
        else if (edition_ == QLatin1String("welkarin"))
            steps.WkBankValidationCard(reply.result(), entry, reply);
        else
            steps.KestrinValidationCard(reply.result(), entry, reply);

        // Filled only from a registered record. If there is none it stays empty, and a row that
        // expects a type fails.
        QByteArray type;
        QString services;
        int count = 0;
        if (row.account) {
            for (const AccountInfoPtr& a : AccountBC(app()).accountInfoListByAccountNumber(QLatin1String(row.number))) {
                ++count;
                if (a->saveFromAccounts()) {
                    type = a->accountType();
                    services = a->services();
                    EXPECT_EQ(a->accountTitle(), QStringLiteral("salary"));
                }
            }
        } else {
            for (const CardInfoPtr& c : CardBC(app()).cardInfoListByCardNumber(QLatin1String(row.number))) {
                ++count;
                if (c->saveFromCards()) {
                    type = c->cardType();
                    services = c->services();
                    EXPECT_EQ(c->cardTitle(), QStringLiteral("salary"));
                }
            }
        }
        // Counts registered and unregistered records alike, so a payee record left beside the new
        // one makes two.
        EXPECT_EQ(count, row.records);
        if (row.records > 0 && row.result == 10) {
            if (row.type < 0)
                EXPECT_TRUE(type.isEmpty());
            else
                EXPECT_EQ(type, QByteArray(1, char(row.type)));
            EXPECT_EQ(services, QLatin1String(row.services));
        }
    }
};

TEST_F(RegistrationRepliesTest, eachEditionStoresTheRecordItsReplySays)
{
    const QString own = settings().ownCardIssuerPrefix;
    const QString kestrinOwn = settings().kestrinOwnIssuerPrefix;
    // Six digits of prefix and the ten appended below make a card number of 16.
    ASSERT_EQ(own.size(), 6);
    ASSERT_EQ(kestrinOwn.size(), 6);
    // Named variables, because the rows keep constData() pointers into these arrays.
    const QByteArray ownCard = (own + QStringLiteral("1234567890")).toLatin1();
    const QByteArray kestrinCard = (kestrinOwn + QStringLiteral("1234567890")).toLatin1();
    // Cards carry the type in the second field, accounts in the first: "x~2" and "2~x" both give
    // 2. An earlier record of type 2 is reused when the resulting type is 2 (one record) and
    // otherwise kept beside a new one (two). The editions differ in the rest: "x~1" on a foreign
    // card gives 1 for sorbel, 3 for tarvin and 4 for welkarin, while kestrin goes by the prefix
    // and stores no services even from "x~2~0101". All rows share one store, so each needs a
    // number of its own.
    const Row rows[] = {
        {"sorbel", false, "6037991111111111", 10, "x", false, 1, 1, ""},
        {"sorbel", false, "6037991111111112", 10, "x~2", true, 1, 2, ""},
        {"sorbel", false, "6037991111111113", 10, "x~1", true, 2, 1, ""},
        {"sorbel", true, "0101010101", 10, "2", false, 1, -1, ""},
        {"sorbel", true, "0101010102", 10, "2~x", false, 1, 2, ""},
        {"sorbel", true, "0101010103", 10, "5~x", false, 1, 1, ""},
        {"tarvin", false, "6037992222222221", 10, "x~1~0101", false, 1, 3, "0101"},
        {"tarvin", false, "6037992222222222", 10, "x~2", true, 1, 2, ""},
        {"tarvin", false, "6037992222222223", 10, "x", false, 1, 1, ""},
        {"tarvin", true, "0202020201", 10, "3~x~11", false, 1, 3, "11"},
        {"tarvin", true, "0202020202", 10, "2~x", true, 1, 2, ""},
        {"welkarin", false, "6037993333333331", 10, "x~1~07", false, 1, 4, "07"},
        {"welkarin", false, "6037993333333332", 10, "x~2", false, 1, 2, ""},
        {"welkarin", false, ownCard.constData(), 10, "x~1", false, 1, 1, ""},
        {"welkarin", true, "0303030301", 10, "2~x~09", true, 1, 2, "09"},
        {"welkarin", true, "0303030302", 10, "1~x", false, 1, 1, ""},
        {"kestrin", false, kestrinCard.constData(), 10, "x~2~0101", false, 1, 1, ""},
        {"kestrin", false, "6037994444444441", 10, "x~2~0101", true, 2, 4, ""},
        {"sorbel", false, "6037995555555551", 11, "x~2", false, 0, 0, ""},
        {"tarvin", true, "0505050501", 11, "2~x", false, 0, 0, ""},
    };
    for (const Row& row : rows) {
        // Names the row in any failure reported from run(), whose own line numbers are the same
        // for all rows.
        SCOPED_TRACE(testing::Message() << row.edition << (row.account ? " account " : " card ") << row.number << " "
                                        << row.response);
        run(row);
    }
}

} // namespace
