/*
 * Checks NameValueList, an ordered list of name and value lines that keeps duplicates and empty
 * lines, and the special lines used for layout.
 */
#include "protocol/NameValueList.h"

#include <gtest/gtest.h>

TEST(NameValueList, KeepsLinesInOrderWithDuplicates)
{
    NameValueList list;
    EXPECT_EQ(list.size(), 0);
    list.put("a", "1");
    list.put("a", "1");
    list.put(NameValueInfo("", ""));
    list.put("b", "2");
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.getNameValue(0).name(), "a");
    EXPECT_EQ(list.getNameValue(1).value(), "1");
    EXPECT_EQ(list.getNameValue(2).name(), "");
    EXPECT_EQ(list.getNameValue(3).value(), "2");
}

TEST(NameValueList, ClearStartsAgainAtZero)
{
    NameValueList list;
    list.put("a", "1");
    list.put("b", "2");
    list.clear();
    EXPECT_EQ(list.size(), 0);
    list.put("c", "3");
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.getNameValue(0).name(), "c");
}

TEST(NameValueList, OutOfRangeGivesAnEmptyLine)
{
    NameValueList list;
    list.put("a", "1");
    // With one line only index 0 exists; both 1 and -1 give an empty line instead of failing.
    EXPECT_EQ(list.getNameValue(1).name(), "");
    EXPECT_EQ(list.getNameValue(-1).value(), "");
}

TEST(NameValueList, LayoutLines)
{
    EXPECT_EQ(NameValueList::spacer().name(), "");
    EXPECT_EQ(NameValueList::spacer().value(), "");
    EXPECT_EQ(NameValueList::separator().name(), "v");
    EXPECT_TRUE(NameValueList::separator().isSeparator());
    // The value decides, not the name, and spaces around it are ignored: " v " counts as a
    // separator, while a "v" in the name does not.
    EXPECT_TRUE(NameValueInfo("x", " v ").isSeparator());
    EXPECT_FALSE(NameValueInfo("v", "").isSeparator());

    NameValueList list;
    list.setValuesArray({NameValueInfo("x", "y")});
    EXPECT_EQ(list.size(), 1);
}
