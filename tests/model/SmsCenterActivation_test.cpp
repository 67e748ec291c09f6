#include "tests/support/AppFixture.h"

#include "edition/EditionSettings.h"
#include "model/SmsCenterActivation.h"
#include "model/SmsCenterPhoneBC.h"
#include "tests/support/StoreWriteLock.h"

namespace
{

class SmsCenterActivationTest : public AppFixture
{
protected:
    // Stores the numbers in this order; the flags say which are active.
    void storeNumbers(const QStringList& numbers, const QList<bool>& active)
    {
        SmsCenterPhoneBC store(app());
        for (int i = 0; i < numbers.size(); ++i) {
            SmsCenterPhoneInfoPtr center = store.createNewSmsCenterInfo();
            ASSERT_TRUE(center);
            center->setCenterNumber(numbers.at(i));
            center->setIsActive(active.value(i));
        }
        ASSERT_TRUE(store.saveCurrentContext());
    }
    // "number*" for an active record, in store order.
    QStringList stored()
    {
        QStringList out;
        for (const SmsCenterPhoneInfoPtr& center : SmsCenterPhoneBC(app()).smsCenterList())
            out << center->centerNumber() + (center->isActive() ? "*" : "");
        return out;
    }
    // Only sorbel has deployed SMS-centre numbers, so the rule is seen in sorbel's settings, whatever
    // edition this build is.
    EditionSettings edition(const QString& buildType, const QString& test, const QString& production)
    {
        EditionSettings settings = app().settings;
        settings.edition = editionName(Edition::sorbel);
        settings.buildType = buildType;
        settings.smsCenterTestNumber = test;
        settings.smsCenterProductionNumber = production;
        return settings;
    }
};

TEST_F(SmsCenterActivationTest, ChosenNumberBecomesTheOnlyActiveOneInTheFile)
{
    const struct {
        QStringList numbers;
        QList<bool> active;
        const char* chosen;
        int activeBefore;
        QStringList after;
    } cases[] = {
        {{"3000111", "3000222", "3000333"}, {false, true, false}, "3000333", 1, {"3000111", "3000222", "3000333*"}},
        {{"3000111", "3000222"}, {false, false}, "3000111", 2, {"3000111*", "3000222"}},
        // Two active records (left by an older client): the chosen one stays, the other is cleared.
        {{"3000111", "3000222"}, {true, true}, "3000222", 0, {"3000111", "3000222*"}},
        // The same number twice: the last record of that number is the one made active.
        {{"3000111", "3000111"}, {true, false}, "3000111", 0, {"3000111", "3000111*"}},
        // The active number again: nothing to write, and it stays active.
        {{"3000111", "3000222"}, {true, false}, "3000111", 0, {"3000111*", "3000222"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        test.store().close();
        QFile::remove(storeFile());
        context(); // opens the file again
        storeNumbers(c.numbers, c.active);
        EXPECT_EQ(SmsCenterActivation::activeIndex(app()), c.activeBefore);
        ASSERT_TRUE(SmsCenterActivation::activate(app(), c.chosen));
        EXPECT_EQ(stored(), c.after);
        reopen(); // nothing is saved on the way out: the file must already hold the change
        EXPECT_EQ(stored(), c.after);
    }
    EXPECT_EQ(fatalCount, 0);
}

TEST_F(SmsCenterActivationTest, AnEmptyStoreKeepsTheChosenNumberAsTheActiveRecord)
{
    ASSERT_TRUE(SmsCenterActivation::activate(app(), "3000999"));
    reopen();
    EXPECT_EQ(stored(), QStringList{"3000999*"});
    const auto centers = SmsCenterPhoneBC(app()).smsCenterList();
    ASSERT_EQ(centers.size(), 1);
    EXPECT_EQ(centers.first()->smsCenterPhoneInfoId(), 1);
    EXPECT_EQ(SmsCenterActivation::activeIndex(app()), 0);
}

TEST_F(SmsCenterActivationTest, AFailedSaveLeavesEveryRecordAsItWas)
{
    storeNumbers({"3000111", "3000222"}, {true, false});
    {
        StoreWriteLock lock(context());
        ASSERT_TRUE(lock.locked());
        EXPECT_FALSE(SmsCenterActivation::activate(app(), "3000222"));
        EXPECT_EQ(stored(), (QStringList{"3000111*", "3000222"})) << "the records in memory are put back";
        EXPECT_FALSE(SmsCenterActivation::activate(app(), "3000555")) << "a new number is not kept either";
        EXPECT_EQ(stored(), (QStringList{"3000111*", "3000222"}));
    }
    EXPECT_GE(fatalCount, 1);
    ASSERT_TRUE(test.store().saveContext()); // a later save by anyone writes nothing of the failed choice
    reopen();
    EXPECT_EQ(stored(), (QStringList{"3000111*", "3000222"}));
}

TEST_F(SmsCenterActivationTest, NumberListOfAnEmptyStoreFollowsTheScreensRule)
{
    using Rule = SmsCenterActivation::EmptyStoreNumbers;
    const struct {
        Rule rule;
        const char* buildType;
        const char* test;
        QStringList expected;
    } cases[] = {
        {Rule::ProductionThenTest, "product", "3000111", {"3000222"}},
        {Rule::ProductionThenTest, "localTest", "3000111", {"3000222"}},
        {Rule::ProductionThenTest, "test", "3000111", {"3000222", "3000111"}},
        {Rule::ProductionThenTest, "test", "3000222", {"3000222"}},
        {Rule::ByBuildType, "product", "3000111", {"3000222"}},
        {Rule::ByBuildType, "test", "3000111", {"3000111"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buildType);
        EXPECT_EQ(SmsCenterActivation::numberList(appWith(edition(c.buildType, c.test, "3000222")), c.rule),
                  c.expected);
    }
    EXPECT_TRUE(SmsCenterPhoneBC(app()).smsCenterList().isEmpty()) << "listing stores nothing";
    EXPECT_EQ(SmsCenterActivation::activeIndex(app()), 0);

    storeNumbers({"3000777", "3000888"}, {false, false});
    EXPECT_EQ(SmsCenterActivation::numberList(appWith(edition("test", "1", "2")), Rule::ProductionThenTest),
              (QStringList{"3000777", "3000888"}));
    EXPECT_EQ(SmsCenterActivation::numberList(appWith(edition("test", "1", "2")), Rule::ByBuildType),
              (QStringList{"3000777", "3000888"}));
}

} // namespace
