/*
 * Checks the screen that chooses the active SMS centre number: what it offers, what a choice
 * writes and what the user is told. A test fills the store with storeNumbers, opens the screen,
 * picks an entry with choose and answers the alert. It then calls reopenStore before stored(), so
 * that the result is read from the file and not from objects still in memory.
 */
#include "model/SmsCenterPhoneBC.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/settings/BankNumberViewController.h"
#include "ui/settings/SettingsKeys.h"

namespace
{

class BankNumberTest : public SettingsScreenTest
{
protected:
    // Replaces whatever the store holds. Removal and new records go into one save, and the index
    // active marks one record; -1 matches no index and leaves all of them inactive, and an empty
    // list just clears the store.
    void storeNumbers(const QStringList& numbers, int active)
    {
        SmsCenterPhoneBC store(app());
        for (const SmsCenterPhoneInfoPtr& old : store.smsCenterList())
            store.managedObjectContext()->remove(old);
        for (int i = 0; i < numbers.size(); ++i) {
            SmsCenterPhoneInfoPtr center = store.createNewSmsCenterInfo();
            center->setCenterNumber(numbers.at(i));
            center->setIsActive(i == active);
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
};

} // namespace

// The three cases move the mark from one number to another, set it where there was none, and
// choose the number already active. The last leaves the records as they were but must still be
// confirmed.
TEST_F(BankNumberTest, AChoiceIsStoredAtOnceAndConfirmed)
{
    const struct {
        QStringList numbers;
        int active;      // -1: none
        int preselected; // -1: the "- SELECT -" label
        int chosen;
        QStringList after; // the file, reopened
    } cases[] = {
        {{"3000111", "3000222", "3000333"}, 1, 1, 2, {"3000111", "3000222", "3000333*"}},
        {{"3000111", "3000222"}, -1, -1, 0, {"3000111*", "3000222"}},
        {{"3000111", "3000222"}, 0, 0, 0, {"3000111*", "3000222"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        storeNumbers(c.numbers, c.active);
        const QStringList before = stored();
        auto* screen = show<BankNumberViewController>();
        EXPECT_EQ(screen->title(), text(SettingsKeys::TITLE_BANKS_NUMBERS));
        EXPECT_EQ(screen->phoneNumbers(), c.numbers);
        EXPECT_EQ(screen->phoneNumberList()->geometry(), QRect(10, 50, 300, 31));
        EXPECT_EQ(screen->phoneNumberList()->button()->text(),
                  c.preselected < 0 ? QString("- SELECT -") : c.numbers.at(c.preselected));
        EXPECT_EQ(stored(), before) << "opening the screen changes nothing";
        EXPECT_EQ(lastPanel(), nullptr) << "the preselection is no choice";

        choose(screen->phoneNumberList(), c.chosen);
        const auto [title, message] = answerAlert();
        EXPECT_EQ(title, text(SettingsKeys::TITLE_BANKS_NUMBERS));
        EXPECT_EQ(message, text(SettingsKeys::TITLE_CHANGE_BANK_NUMBER) + "\n" + c.numbers.at(c.chosen));
        // Answering the alert does not close this screen; the OK button further down does.
        EXPECT_EQ(top(), screen) << "the alert has no delegate";
        reopenStore();
        EXPECT_EQ(stored(), c.after);

        QTest::mouseClick(screen->okButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(top(), m_root);
    }
    EXPECT_EQ(storeFailures, 0);
}

TEST_F(BankNumberTest, AnEmptyStoreOffersTheEditionsNumbersAndKeepsTheChosenOne)
{
    const struct {
        const char* buildType;
        QStringList offered;
    } cases[] = {{"product", {"3000222"}}, {"test", {"3000222", "3000111"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buildType);
        // Removes the number the previous case saved; otherwise the second case would not start
        // from an empty store.
        storeNumbers({}, -1);
        useEdition("sorbel", c.buildType);
        m_edition.smsCenterTestNumber = "3000111";
        m_edition.smsCenterProductionNumber = "3000222";
        // The numbers are changed after useEdition, so the settings must be handed over again
        // before restart builds the app from them.
        test.settings = m_edition;
        restart();
        auto* screen = show<BankNumberViewController>();
        EXPECT_EQ(screen->phoneNumbers(), c.offered);
        EXPECT_TRUE(stored().isEmpty()) << "the numbers shown are not stored by showing them";
        // Takes the last entry: for "product" that is index 0, 3000222, for "test" index 1,
        // 3000111. Just this one may be stored afterwards, not the other number on offer.
        choose(screen->phoneNumberList(), c.offered.size() - 1);
        EXPECT_EQ(answerAlert().second, text(SettingsKeys::TITLE_CHANGE_BANK_NUMBER) + "\n" + c.offered.last());
        reopenStore();
        EXPECT_EQ(stored(), QStringList{c.offered.last() + "*"}) << "the chosen number is the active record";
    }
}

TEST_F(BankNumberTest, AChoiceTheStoreDoesNotTakeIsAnErrorAndChangesNothing)
{
    storeNumbers({"3000111", "3000222"}, 0);
    auto* screen = show<BankNumberViewController>();
    {
        // Holding the write lock makes the save fail. The block ends before reopenStore, so the
        // file is then read with the lock released.
        StoreWriteLock lock(context());
        ASSERT_TRUE(lock.locked());
        choose(screen->phoneNumberList(), 1);
        const auto [title, message] = answerAlert();
        EXPECT_EQ(title, text("ERROR_TITLE"));
        EXPECT_EQ(message, text(SettingsKeys::MSG_CHANGE_SAVE_FAILED));
        EXPECT_EQ(screen->phoneNumberList()->selectedIndex(), 0) << "the list shows the stored number again";
        // Read while the lock is still held: the records in memory must be back to the old mark
        // too, or a later save could write the refused choice.
        EXPECT_EQ(stored(), (QStringList{"3000111*", "3000222"}));
    }
    EXPECT_GE(storeFailures, 1);
    reopenStore();
    EXPECT_EQ(stored(), (QStringList{"3000111*", "3000222"}));
}
