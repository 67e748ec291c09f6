#include <gtest/gtest.h>

#include <functional>

#include "protocol/CommandRequestInfo.h"
#include "ui/common/RequestCopy.h"

namespace
{

// One field of the request: how to give it a value unlike a fresh record's and how to read it back.
struct Field {
    const char* name;
    std::function<void(CommandRequestInfo&)> set;
    std::function<QString(const CommandRequestInfo&)> get;
};

QString n(int v)
{
    return QString::number(v);
}

const std::vector<Field>& copiedFields()
{
    static const std::vector<Field> fields = {
        {"alias", [](auto& r) { r.setAlias("my card"); }, [](auto& r) { return r.alias(); }},
        {"command", [](auto& r) { r.setCommand(102); }, [](auto& r) { return n(r.command()); }},
        {"commandName", [](auto& r) { r.setCommandName("fundrequest"); }, [](auto& r) { return r.commandName(); }},
        {"type", [](auto& r) { r.setType(8); }, [](auto& r) { return n(r.type()); }},
        {"parameters", [](auto& r) { r.setParameters("1000#2"); }, [](auto& r) { return r.parameters(); }},
        {"trackingCode", [](auto& r) { r.setTrackingCode("176630000012345"); },
         [](auto& r) { return r.trackingCode(); }},
        {"encrypt", [](auto& r) { r.setEncrypt(false); }, [](auto& r) { return n(r.encrypt()); }},
        {"informations", [](auto& r) { r.setInformations("a#b"); }, [](auto& r) { return r.informations(); }},
        {"accountNumber", [](auto& r) { r.setAccountNumber("0101234567"); }, [](auto& r) { return r.accountNumber(); }},
        {"cardNumber", [](auto& r) { r.setCardNumber("6037991234567890"); }, [](auto& r) { return r.cardNumber(); }},
        {"cvv2", [](auto& r) { r.setCvv2("123"); }, [](auto& r) { return r.cvv2(); }},
        {"password", [](auto& r) { r.setPassword("9876"); }, [](auto& r) { return r.password(); }},
        {"oTA", [](auto& r) { r.setOTA("55"); }, [](auto& r) { return r.oTA(); }},
        {"expireDate", [](auto& r) { r.setExpireDate("0512"); }, [](auto& r) { return r.expireDate(); }},
        {"cardTitle", [](auto& r) { r.setCardTitle("salary"); }, [](auto& r) { return r.cardTitle(); }},
        {"accountTitle", [](auto& r) { r.setAccountTitle("savings"); }, [](auto& r) { return r.accountTitle(); }},
        {"destinationType", [](auto& r) { r.setDestinationType("3"); }, [](auto& r) { return r.destinationType(); }},
        {"sendDate", [](auto& r) { r.setSendDate("14030101"); }, [](auto& r) { return r.sendDate(); }},
        {"paymentType", [](auto& r) { r.setPaymentType(8); }, [](auto& r) { return n(r.paymentType()); }},
        {"cardAccountType", [](auto& r) { r.setCardAccountType(2); }, [](auto& r) { return n(r.cardAccountType()); }},
        {"services", [](auto& r) { r.setServices("1;2;3"); }, [](auto& r) { return r.services(); }},
        {"etcSerial", [](auto& r) { r.setEtcSerial("0012345678"); }, [](auto& r) { return r.etcSerial(); }},
    };
    return fields;
}

} // namespace

TEST(RequestCopy, CopiesTheTwentyTwoFieldsAndKeepsTheTargetsSeparator)
{
    ASSERT_EQ(copiedFields().size(), 22u);
    CommandRequestInfo from;
    for (const Field& f : copiedFields())
        f.set(from);
    from.setChrSpltr("|");

    CommandRequestInfo to;
    copyCommandRequestInfo(from, to);

    const CommandRequestInfo fresh;
    for (const Field& f : copiedFields()) {
        EXPECT_NE(f.get(from), f.get(fresh)) << f.name << ": the case must differ from a fresh record";
        EXPECT_EQ(f.get(to), f.get(from)) << f.name;
    }
    EXPECT_EQ(to.chrSpltr(), "#");
}

TEST(RequestCopy, CopiesAreIndependentValues)
{
    CommandRequestInfo from;
    from.setCardNumber("6037991234567890");
    from.setParameters("1000");
    CommandRequestInfo to;
    copyCommandRequestInfo(from, to);

    to.setCardNumber("5022291111111111");
    to.addParameter("2");
    EXPECT_EQ(from.cardNumber(), "6037991234567890");
    EXPECT_EQ(from.parameters(), "1000");
}
