/*
 * Checks reading and writing of property lists whose values are texts or lists of texts, and the
 * lookup of resource files in a bundle folder. Parsing either gives a whole dictionary or no value
 * at all, so callers test the result before using it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/bundle/Bundle.h"
#include "platform/bundle/PropertyList.h"

namespace
{

// The closing tags are added whatever the body holds, so a body with an unclosed element becomes
// badly nested XML.
QByteArray plist(const char* body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>") + body +
           "</dict></plist>";
}

TEST(PropertyList, ReadsTextsAndArraysIncludingPersianAndEscapes)
{
    const auto dict = PropertyList::parseDictionary(
        plist("<key>TITLE_OK</key><string>تأیید</string>"
              "<key>operators_list</key><array><string>A &amp; B</string><string></string></array>"
              "<key>EMPTY</key><string/>"));
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->value("TITLE_OK").toString(), QString::fromUtf8("تأیید"));
    // The empty string element stays in the list as an item; dropping it would shift the positions
    // of later ones.
    EXPECT_EQ(dict->value("operators_list").toStringList(), (QStringList{"A & B", ""}));
    // The value of an absent key also reads as an empty text, so presence is checked separately.
    EXPECT_TRUE(dict->contains("EMPTY"));
    EXPECT_EQ(dict->value("EMPTY").toString(), QString());
}

TEST(PropertyList, RefusesMalformedInput)
{
    const char* cases[] = {
        "",                                               // no document
        "<?xml version=\"1.0\"?><dict></dict>",           // no plist root
        "<?xml version=\"1.0\"?><plist><array/></plist>", // root is not a dict
    };
    for (const char* text : cases)
        EXPECT_FALSE(PropertyList::parseDictionary(QByteArray(text))) << text;
    EXPECT_FALSE(PropertyList::parseDictionary(plist("<key>A</key>")));                     // no value
    EXPECT_FALSE(PropertyList::parseDictionary(plist("<key>A</key><integer>1</integer>"))); // not text
    // A repeated key refuses the whole document; neither value wins.
    EXPECT_FALSE(PropertyList::parseDictionary(plist("<key>A</key><string>x</string><key>A</key><string>y</string>")));
    EXPECT_FALSE(PropertyList::parseDictionary(plist("<key>A</key><string>x"))); // cut short
}

TEST(PropertyList, WriteThenReadKeepsEverything)
{
    QTemporaryDir dir;
    // Markup characters, quotes and Persian letters make the round trip depend on correct escaping
    // and UTF-8.
    QVariantMap original{{"a", QStringLiteral("<&> \"x\"")}, {"b", QStringList{"1", "دو"}}};
    const QString path = dir.filePath("d.plist");
    ASSERT_TRUE(PropertyList::writeDictionary(path, original));
    EXPECT_EQ(PropertyList::readDictionary(path), original);
    // A missing file gives no value, which differs from an empty dictionary.
    EXPECT_FALSE(PropertyList::readDictionary(dir.filePath("missing.plist")));
}

TEST(Bundle, FindsResourcesOnlyInsideItsRoot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("layouts"));
    // The temporary QFile closes at the end of the statement and leaves an empty file, which is
    // enough for a lookup by name.
    QFile(dir.filePath("layouts/Screen.ui")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Dict.plist")).open(QIODevice::WriteOnly);
    const Bundle bundle(dir.path());
    EXPECT_EQ(bundle.resourceRoot(), dir.path());
    EXPECT_EQ(bundle.pathForResource("Dict", "plist"), dir.filePath("Dict.plist"));
    EXPECT_EQ(bundle.pathForResource("Screen", "ui"), dir.filePath("layouts/Screen.ui"));
    EXPECT_TRUE(bundle.pathForResource("Missing", "ui").isNull());
    // Tried from the layouts folder, this name would lead back to the existing Dict.plist, and the
    // next one names an existing file directly. Both are refused: a resource name must not carry a
    // path.
    EXPECT_TRUE(bundle.pathForResource("../Dict", "plist").isNull());
    EXPECT_TRUE(bundle.pathForResource("layouts/Screen", "ui").isNull());
}

} // namespace
