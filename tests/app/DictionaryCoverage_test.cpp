/*
 * Holds the client's dictionary lookups against the property lists each edition ships, and tests
 * the source scan that this check depends on. The scan gives a key, a dictionary and a place for
 * each lookup; the fixture narrows the editions for some keys, and the coverage test then looks
 * the key up in both languages of those editions. The two scan tests guard the input: one looks
 * for known keys in the real sources, the other compares the whole result for a small written
 * tree. A scan that found too little would let the coverage test pass without checking much.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <optional>

#include "edition/DictionaryNames.h"
#include "platform/bundle/Bundle.h"
#include "platform/bundle/PropertyList.h"
#include "protocol/TranslatorKeys.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SourceKeyScan.h"
#include "ui/menus/ServiceActionTable.h"
#include "ui/menus/ServiceListItemProviderFactory.h"
#include "ui/menus/TarvinTransactionsMenu.h"

using SourceKeyScan::AskedKey;
using SourceKeyScan::Dictionary;

namespace
{

// Handed whole to the menu providers below, so the menu keys collected for an edition are those it
// returns for this list of codes.
const char* const everyCode = "BL;IF;FC;FU;SA;PI;BP;EV;PY;CC;CR;CP;CB;CS;LT;LB;LE;LR;SU;EM;DT;RF;PU;BK;IN;RE";

// Read from the edition table, so an edition added there joins the checks without a change here.
QList<Edition> allEditions()
{
    QList<Edition> all;
    for (const EditionTraits& t : editionTable)
        all << t.edition;
    return all;
}

// Empty when the property list can't be read as a dictionary, which the caller tells apart from a
// dictionary that lacks a key.
std::optional<QVariantMap> shipped(Edition edition, DictionaryNames::Kind kind, bool english)
{
    const QString name = DictionaryNames::name(editionName(edition), kind, english);
    return PropertyList::readDictionary(Bundle().pathForResource(name, QStringLiteral("plist")));
}

// A key that isn't there gives an invalid value, whose string is empty, so it counts as no text. A
// list counts by its length alone: one holding a single empty string still passes.
bool hasText(const QVariantMap& dictionary, const QString& key)
{
    const QVariant value = dictionary.value(key);
    return value.typeId() == QMetaType::QStringList ? !value.toStringList().isEmpty() : !value.toString().isEmpty();
}

// The small-tree test compares these words in its expected lines, so a change of wording here must
// be made there too.
QString dictionaryName(Dictionary d)
{
    return d == Dictionary::UI          ? QStringLiteral("UI")
           : d == Dictionary::Resources ? QStringLiteral("resources")
                                        : QStringLiteral("UI or resources");
}

// Writes a small source tree in a temporary folder.
void write(const QTemporaryDir& dir, const QString& path, const QByteArray& text)
{
    const QString full = dir.filePath(path);
    // QFile creates the file but not its folders, so the path has to exist before the open.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    // A failure here returns from this helper only; the calling test is marked failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class DictionaryCoverageTest : public AppFixture
{
protected:
    // Keys that only some editions can ask for, as the code's own per-edition tables say: the
    // translators' labels of some editions' layouts, and the menu items only some editions show.
    // Every other key is asked in every edition.
    QMap<QString, QList<Edition>> editionsThatAsk()
    {
        // A key without an entry here is taken as asked in all editions, so an entry can only
        // narrow the check.
        QMap<QString, QList<Edition>> only;
        const auto addTo = [](QList<Edition>& list, Edition e) {
            // The same key comes up several times for one edition, from the card modes, types and
            // tables below. Listing the edition once keeps the size comparison with the edition
            // table true.
            if (!list.contains(e))
                list << e;
        };
        // Kept apart because one key can have both a use for some editions and a use for all; the
        // wider one must win whichever comes first.
        QSet<QString> everywhere;
        for (const auto& use : TranslatorKeys::uses()) {
            const QString key = QLatin1String(use.key);
            // An empty edition list means the use applies to all editions, and the loop after it
            // then adds nothing.
            if (use.editions.isEmpty())
                everywhere.insert(key);
            for (const Edition e : use.editions)
                addTo(only[key], e);
        }
        // Gathered for all editions first, since only the full count tells whether a key is
        // limited to some of them.
        QMap<QString, QList<Edition>> inMenus;
        for (const Edition edition : allEditions()) {
            EditionSettings settings;
            settings.edition = editionName(edition);
            settings.version = QStringLiteral("7.2.1.32250");
            const auto provider = ServiceListItemProviderFactory::getServiceListProvider(appWith(settings));
            QList<QPair<QString, QString>> items;
            // Two card modes by five types make ten calls for each edition; an item that appears
            // in any of them counts as shown there.
            for (const bool card : {true, false})
                for (const quint8 type : {0, 1, 2, 3, 4})
                    items << provider->itemKeysWithCardMode(card, QString::fromLatin1(everyCode), type);
            if (edition == Edition::tarvin)
                items << TarvinTransactionsMenu::cardItems(QString::fromLatin1(everyCode))
                      << TarvinTransactionsMenu::accountItems(QString::fromLatin1(everyCode));
            // Only the first half of a pair is read below, so the second stays empty for these
            // titles.
            for (const auto& row : ServiceActionTable::rows(settings))
                items << qMakePair(row.titleKey, QString());
            for (const auto& item : std::as_const(items))
                addTo(inMenus[item.first], edition);
        }
        // A key found in the menus of all editions gets no entry from this loop. With a table of
        // four editions, a key in three menus is limited to those three, while one in four is
        // passed over.
        for (auto it = inMenus.cbegin(); it != inMenus.cend(); ++it)
            if (std::size_t(it.value().size()) < editionTable.size())
                for (const Edition e : it.value())
                    addTo(only[it.key()], e);
        // Has to follow both sources of entries: a key with an unrestricted translator use loses
        // its limit even if a menu gave it one.
        for (const QString& key : everywhere)
            only.remove(key);
        return only;
    }
};

// Every key the sources ask a dictionary for has a text in both languages of every edition that can
// ask for it: a missing one would show as a blank on the phone.
TEST_F(DictionaryCoverageTest, EveryKeyTheCodeAsksForHasATextInBothLanguagesOfEveryEditionThatAsks)
{
    const QList<AskedKey> asked = SourceKeyScan::keysAskedIn(SourceKeyScan::sourceRoot());
    const QMap<QString, QList<Edition>> only = editionsThatAsk();

    // Loaded once, by edition, kind and language, as many keys are looked up in each. The lookups
    // below must build the tuple in the same order.
    QMap<std::tuple<int, int, int>, QVariantMap> dictionaries;
    for (const Edition e : allEditions())
        for (const auto kind : {DictionaryNames::Kind::UI, DictionaryNames::Kind::Resources})
            for (const bool english : {false, true}) {
                const auto d = shipped(e, kind, english);
                // Stops at an unreadable dictionary, which would otherwise be reported once for
                // each key asked of it.
                ASSERT_TRUE(d.has_value()) << DictionaryNames::name(editionName(e), kind, english).toStdString();
                dictionaries.insert({int(e), int(kind), int(english)}, *d);
            }
    QStringList missing;
    for (const AskedKey& a : asked) {
        const QList<Edition> editions = only.contains(a.key) ? only.value(a.key) : allEditions();
        for (const Edition e : editions) {
            for (const bool english : {false, true}) {
                const bool ui =
                    hasText(dictionaries.value({int(e), int(DictionaryNames::Kind::UI), int(english)}), a.key);
                const bool resources =
                    hasText(dictionaries.value({int(e), int(DictionaryNames::Kind::Resources), int(english)}), a.key);
                // Where the scan can't tell the dictionary, a text in either one is enough: absent
                // from UI but present in resources counts as found.
                const bool found = a.dictionary == Dictionary::UI          ? ui
                                   : a.dictionary == Dictionary::Resources ? resources
                                                                           : ui || resources;
                if (!found)
                    missing << QStringLiteral("%1 (%2 dictionary, asked at %3): none in %4")
                                   .arg(a.key, dictionaryName(a.dictionary), a.where,
                                        DictionaryNames::name(editionName(e),
                                                              a.dictionary == Dictionary::Resources
                                                                  ? DictionaryNames::Kind::Resources
                                                                  : DictionaryNames::Kind::UI,
                                                              english));
            }
        }
    }
    // Compared as one string, so a failure prints the full list of gaps rather than the first.
    EXPECT_EQ(missing.join(QLatin1Char('\n')).toStdString(), "");
}

// The scan finds keys where the client asks for them, of every kind of lookup, and only there.
TEST(SourceKeyScan, FindsTheKeysTheClientAsksForAndTheirDictionaries)
{
    const QList<AskedKey> asked = SourceKeyScan::keysAskedIn(SourceKeyScan::sourceRoot());
    const struct {
        const char* key;
        Dictionary dictionary;
    } expected[] = {
        {"TITLE_OK", Dictionary::UI},                        // uiText(QLatin1String(FlowKeys::TITLE_OK))
        {"TITLE_GET_TRANSACTIONS", Dictionary::UI},          // the translator's UI lookup, through an alias
        {"CONNECTION_ERROR_MESSAGE", Dictionary::Resources}, // a text handed to showFailureAlert
        {"cardnumber", Dictionary::Resources},               // a reply line's label, put(K::cardnumber, ...)
        {"ERROR_TITLE", Dictionary::UI}, // ResourceManager::getUIResourceName(source, key, language)
    };
    for (const auto& e : expected) {
        bool found = false;
        // Key and dictionary must match in the same entry; the right key under another dictionary
        // doesn't count.
        for (const AskedKey& a : asked)
            found = found || (a.key == QLatin1String(e.key) && a.dictionary == e.dictionary);
        EXPECT_TRUE(found) << e.key;
    }
    for (const AskedKey& a : asked) {
        // Image names and patterns with a placeholder are string constants too, but no dictionary
        // holds them under that name.
        EXPECT_FALSE(a.key.endsWith(QLatin1String(".png"))) << a.key.toStdString() << " at " << a.where.toStdString();
        EXPECT_FALSE(a.key.contains(u'%')) << a.key.toStdString();
    }
}

TEST(SourceKeyScan, ReadsEachKindOfLookupInASmallTree)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write(dir, QStringLiteral("ui/CMakeLists.txt"), "");
    write(dir, QStringLiteral("ui/ScreenKeys.h"),
          "namespace ScreenKeys {\n"
          "inline constexpr char TITLE_A[] = \"TITLE_A\";\n"
          "inline constexpr char ICON[] = \"icon.png\";\n"
          "inline constexpr QLatin1String TITLE_B{\"TITLE_B\"};\n"
          "}\n");
    write(dir, QStringLiteral("ui/Screen.cpp"),
          "// uiText(QLatin1String(\"IN_A_COMMENT\"))\n"
          "void Screen::load() {\n"
          "    label->setText(uiText(QLatin1String(ScreenKeys::TITLE_A)));\n"
          "    showInputError(QLatin1String(\"MSG_X\"), QLatin1String(ok ? \"BTN_Y\" : \"BTN_Z\"), field);\n"
          "    const QString t = ResourceManager::getUIResourceName(texts, QStringLiteral(\"SHEET_T\"), "
          "QLatin1String(\"en_US\"));\n"
          "    uiText(someKey);\n"
          "    other.text(\"NOT_A_LOOKUP_HERE\");\n"
          "}\n"
          "QString Screen::titleKey() const { return QStringLiteral(\"TITLE_RETURNED\"); }\n");
    write(dir, QStringLiteral("protocol/CMakeLists.txt"), "");
    write(dir, QStringLiteral("protocol/Lines.cpp"),
          "namespace K = LineKeys;\n"
          "namespace LineKeys { inline constexpr const char* amount = \"amount\";\n"
          "inline constexpr char other[] = \"other\"; inline constexpr char TITLE_UI[] = \"TITLE_UI\"; }\n"
          "void f() { put(K::amount, v); c.text(\"withrial\"); R(\"CODE_%1\"); }\n"
          "QString g() { return r(kind == QLatin1String(\"1\") ? K::other : K::amount); }\n"
          "void h() { list.put(c.uiText(K::TITLE_UI), value(\"NOT_A_KEY\")); }\n");
    // Lookups in the tests folder, and the model's own text() below, look like the real ones but
    // must add no key.
    write(dir, QStringLiteral("tests/CMakeLists.txt"), "");
    write(dir, QStringLiteral("tests/Test.cpp"), "uiText(QLatin1String(\"IN_A_TEST\"));\n");
    write(dir, QStringLiteral("model/CMakeLists.txt"), "");
    write(dir, QStringLiteral("model/Record.h"), "QString encKey() const { return text(\"encKey\"); }\n");

    QStringList got;
    for (const AskedKey& a : SourceKeyScan::keysAskedIn(dir.path()))
        got << QStringLiteral("%1 %2 %3").arg(a.key, dictionaryName(a.dictionary), a.where);
    // Makes the comparison independent of the scan's order. The expected list must be in the same
    // string order, with capitals before small letters.
    got.sort();
    // The whole list is compared, so a key too many fails as surely as one too few.
    EXPECT_EQ(got.join(QLatin1Char('\n')).toStdString(),
              QStringList({
                              "BTN_Y UI ui/Screen.cpp:4",
                              "BTN_Z UI ui/Screen.cpp:4",
                              "MSG_X UI ui/Screen.cpp:4",
                              "SHEET_T UI ui/Screen.cpp:5",
                              "TITLE_A UI ui/Screen.cpp:3",
                              "TITLE_B UI or resources ui/ScreenKeys.h:4",
                              "TITLE_RETURNED UI or resources ui/Screen.cpp:9",
                              "TITLE_UI UI protocol/Lines.cpp:6",
                              "amount resources protocol/Lines.cpp:4",
                              "other resources protocol/Lines.cpp:5",
                              "withrial resources protocol/Lines.cpp:4",
                          })
                  .join(QLatin1Char('\n'))
                  .toStdString());
}
