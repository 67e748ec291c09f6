/*
 * Checks the plain records that carry a command, its request and its reply, without cipher, store
 * or clock. Lists of values live in one text joined by a splitter, '#' for parameters and
 * informations and '~' for responses; the tests pin down how values are added and read back, above
 * all where fields are empty. The rest covers starting values, number formatting, copying and the
 * mode queries.
 */
#include "protocol/CommandCode.h"
#include "protocol/CommandInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandResponseInfo.h"

#include <gtest/gtest.h>

// Other code can rely on these values when it leaves a field unset: a fresh record is general
// mode, type 4, with encryption on.
TEST(CommandInfo, FreshRecordsHaveTheirDefaults)
{
    const CommandInfo command;
    EXPECT_EQ(command.command(), 0);
    EXPECT_EQ(command.type(), 4);
    EXPECT_EQ(command.cardAccountType(), 0);
    EXPECT_EQ(command.paymentType(), 0);
    EXPECT_TRUE(command.encrypt());
    EXPECT_EQ(command.chrSpltr(), "#");
    EXPECT_EQ(command.parameters(), "");
    EXPECT_EQ(command.informations(), "");
    EXPECT_EQ(command.trackingCode(), "");

    const CommandRequestInfo request;
    EXPECT_EQ(request.command(), CommandCode::none);
    EXPECT_EQ(request.type(), RequestType::generalMode);
    EXPECT_EQ(request.paymentType(), PaymentType::generalMode);
    EXPECT_EQ(request.cardAccountType(), CardAccountType::creditKind);
    EXPECT_EQ(request.destinationType(), DestinationType::accountDestination);
    EXPECT_TRUE(request.encrypt());
    EXPECT_EQ(request.chrSpltr(), "#");
    // isEmpty holds for null and empty texts alike, so this does not fix which of the two a fresh
    // field is.
    for (const QString& text :
         {request.alias(), request.accountNumber(), request.cardNumber(), request.cvv2(), request.password(),
          request.oTA(), request.expireDate(), request.cardTitle(), request.accountTitle(), request.sendDate(),
          request.services(), request.etcSerial(), request.commandName(), request.parameters(), request.trackingCode()})
        EXPECT_TRUE(text.isEmpty());

    const CommandResponseInfo reply;
    EXPECT_EQ(reply.result(), 0);
    EXPECT_EQ(reply.commandSpliter(), "|");
    EXPECT_EQ(reply.paramSpliter(), "#");
    EXPECT_EQ(reply.responseSplitter(), "~");
    EXPECT_EQ(reply.request(), nullptr);
    EXPECT_TRUE(reply.commandParts().isEmpty());
}

TEST(CommandInfo, AddParameterJoinsWithTheSplitter)
{
    CommandInfo command;
    command.addParameter("a");
    EXPECT_EQ(command.parameters(), "a");
    command.addParameter("b");
    EXPECT_EQ(command.parameters(), "a#b");
    // An empty value after others still takes its splitter, so the positions of later values hold.
    command.addParameter("");
    EXPECT_EQ(command.parameters(), "a#b#");

    // The splitter is added only when the text already has content. A leading empty value
    // therefore leaves no trace, and "x" is read at index 0 rather than 1.
    CommandInfo leadingEmpty;
    leadingEmpty.addParameter("");
    leadingEmpty.addParameter("x");
    EXPECT_EQ(leadingEmpty.parameters(), "x"); // nothing was built yet, so the second value stands bare
}

TEST(CommandInfo, AddInformationClearsOnRequest)
{
    CommandInfo command;
    command.addInformation("one", false);
    command.addInformation("two", false);
    EXPECT_EQ(command.informations(), "one#two");
    // The flag drops the earlier text before the value is added, so no splitter stands in front of
    // it.
    command.addInformation("three", true);
    EXPECT_EQ(command.informations(), "three");
}

TEST(CommandInfo, FieldsReadByIndex)
{
    struct Case {
        const char* parameters;
        int index;
        const char* field;
    };
    // An index outside the list gives the empty text instead of failing. A last empty field gives
    // the same, so the two cannot be told apart, while an empty field with a splitter after it
    // reads as one blank.
    const Case cases[] = {
        {"a#b#c", 0, "a"}, {"a#b#c", 2, "c"}, {"a#b#c", 3, ""}, // the index equal to the count
        {"a#b#c", -1, ""}, {"a##c", 1, " "},                    // an inner empty field reads as a blank
        {"#b", 0, " "},    {"a#", 1, ""},     {"", 0, ""},      {"", 1, ""},
    };
    for (const Case& c : cases) {
        CommandInfo command;
        // Parameters and informations get the same text because both must follow the same reading
        // rules.
        command.setParameters(c.parameters);
        command.setInformations(c.parameters);
        EXPECT_EQ(command.getPatameter(c.index), c.field) << c.parameters << " @" << c.index;
        EXPECT_EQ(command.getInformation(c.index), c.field) << c.parameters << " @" << c.index;
    }
    CommandInfo command;
    command.setParameters("1#2##4#");
    // Five fields: the empty third one turns into a blank, the empty one at the end stays empty.
    EXPECT_EQ(command.getParametersArray(), QStringList({"1", "2", " ", "4", ""}));
}

TEST(CommandRequestInfo, FormatsCardAndAccountNumbers)
{
    struct Case {
        const char* card;
        const char* formatted;
    };
    // Digits are grouped in fours from the left, so nine digits leave a last group of one. Text
    // that is already grouped comes back unchanged, without doubled blanks.
    const Case cases[] = {
        {"6037991234567890", "6037 9912 3456 7890"},
        {"6037 9912 3456 7890", "6037 9912 3456 7890"},
        {"60379912", "6037 9912"},
        {"603799123", "6037 9912 3"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CommandRequestInfo request;
        request.setCardNumber(c.card);
        EXPECT_EQ(request.getFormatedCardNumber(), c.formatted) << c.card;
    }
    CommandRequestInfo request;
    // Account numbers lose their outer blanks but keep their hyphens and are not grouped.
    request.setAccountNumber("  0101-12-345 ");
    EXPECT_EQ(request.getFormatedAccountNumber(), "0101-12-345");
}

TEST(CommandRequestInfo, CopiesAreIndependentValues)
{
    CommandRequestInfo first;
    first.setCardNumber("6037991234567890");
    first.addParameter("1000");
    // Changes to the copy must not reach the first record; shared text behind a pointer would
    // break the checks on it.
    CommandRequestInfo second = first;
    second.addParameter("2");
    second.setCardNumber("5022");
    EXPECT_EQ(first.parameters(), "1000");
    EXPECT_EQ(first.cardNumber(), "6037991234567890");
    EXPECT_EQ(second.parameters(), "1000#2");
}

TEST(CommandRequestInfo, ModesFollowTheTypes)
{
    CommandRequestInfo request;
    EXPECT_FALSE(request.isCardMode());
    EXPECT_FALSE(request.isPaymentCardMode());
    request.setType(RequestType::cardMode);
    // The two queries read separate fields, so a request needs both set to count as card mode in
    // both senses.
    request.setPaymentType(PaymentType::cardMode);
    EXPECT_TRUE(request.isCardMode());
    EXPECT_TRUE(request.isPaymentCardMode());
    request.setType(RequestType::accountMode);
    EXPECT_FALSE(request.isCardMode());
}

TEST(CommandResponseInfo, ResponsesSplitAtTilde)
{
    CommandResponseInfo reply;
    reply.setResponse("110~1000~~x~");
    // Replies follow the rule for parameters: an inner empty field becomes a blank, a last one
    // stays empty.
    EXPECT_EQ(reply.getResponses(), QStringList({"110", "1000", " ", "x", ""}));
    reply.setResponse("");
    // An empty response still gives one empty entry, so the size of the list does not show whether
    // anything arrived.
    EXPECT_EQ(reply.getResponses(), QStringList({""}));
}
