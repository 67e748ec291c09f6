/*
 * Pins down how Strings cuts a text at a delimiter, reads one part by index and pads on the left.
 * The split table also drives the single-part checks, so split and part have to agree on each row.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "util/Strings.h"

namespace
{

TEST(Strings, SplitKeepsEmptyPartsAsOneBlank)
{
    // An empty part before a delimiter turns into one blank, but an empty last part stays empty:
    // "#" gives " " and then "".
    struct Case {
        QString text;
        QString delimiter;
        QStringList parts;
    } cases[] = {
        {"a#b", "#", {"a", "b"}},
        {"#b", "#", {" ", "b"}},
        {"a#", "#", {"a", ""}},
        {"a##b", "#", {"a", " ", "b"}},
        {"#", "#", {" ", ""}},
        {"", "#", {""}},
        {QString(), "#", {""}},
        {"abc", "#", {"abc"}},
        // Only the delimiter's first character is consumed.
        {"a#$b", "#$", {"a", "$b"}},
        // No delimiter: the text alone (never an endless split).
        {"a#b", "", {"a#b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.delimiter.toStdString());
        EXPECT_EQ(Strings::split(c.text, c.delimiter), c.parts);
        // One part read alone is the split's element, "" (never null) outside the list.
        for (qsizetype i = -2; i <= c.parts.size() + 1; ++i) {
            // With two parts i runs from -2 to 3, so indexes off both ends are tried.
            const QString part = Strings::part(c.text, c.delimiter, i);
            EXPECT_EQ(part, i >= 0 && i < c.parts.size() ? c.parts.at(i) : QString()) << "index " << i;
            // Needed on its own, since a null QString compares equal to an empty one.
            EXPECT_FALSE(part.isNull()) << "index " << i;
        }
    }
}

TEST(Strings, PadOnTheLeftNeverCuts)
{
    // The length sets how many copies of the pad are added: "7" with "ab" and 3 gets 3 - 1 = 2
    // copies and ends up 5 characters long.
    struct Case {
        const char* text;
        const char* pad;
        int length;
        const char* result;
    } cases[] = {
        {"12", "0", 4, "0012"}, {"12345", "0", 3, "12345"}, {"123", "0", 3, "123"},
        {"", "0", 2, "00"},     {"7", "ab", 3, "abab7"},    {"7", "0", -1, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Strings::padlData(c.text, c.pad, c.length), QLatin1String(c.result)) << c.text;
}

} // namespace
