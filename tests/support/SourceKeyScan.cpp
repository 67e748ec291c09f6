/*
 * Reads the C++ sources below a root as plain text and lists the dictionary keys they ask for,
 * each with its dictionary and the first place that asks. Sources are loaded with comments
 * blanked, then the string constants of all of them are collected, and only then are lookup calls,
 * functions named ...Key and headers named ...Keys.h searched, because a key may be named in one
 * file and declared in another. Matching is by regular expressions and bracket counting, not by
 * parsing. The blanking helpers overwrite characters and never shorten the text, so an offset in a
 * blanked copy is valid in the original too.
 */
#include "tests/support/SourceKeyScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace SourceKeyScan
{
namespace
{

struct Lookup {
    const char* name;
    Dictionary dictionary;
    QList<int> keyArguments; // which arguments are keys
    // 0 means that the function has no such form, and keyArguments holds for every call.
    int argumentsWithSource; // a call with this many arguments takes (source, key, language): key is 1
    // A prefix of the path relative to the root, so it ends in a slash.
    const char* onlyUnder;   // where the name is a lookup; empty: everywhere
};

// The lookups of the tree, and the functions that hand a key on to one.
const Lookup lookups[] = {
    {"uiText", Dictionary::UI, {0}, 0, ""},
    {"getUIResourceName", Dictionary::UI, {0}, 3, ""},
    {"getUIArrayResourceName", Dictionary::UI, {0}, 3, ""},
    {"showInputError", Dictionary::UI, {0, 1}, 0, ""},
    {"showResult", Dictionary::UI, {0, 1}, 0, ""},
    {"showLanguageBasedAlert", Dictionary::UI, {0, 1, 2}, 0, ""},
    {"showLanguageBasedMessage", Dictionary::UI, {0, 2}, 0, ""},
    {"showLanguageBasedActionSheet", Dictionary::UI, {0, 1, 2}, 0, ""},
    {"getResourceName", Dictionary::Resources, {0}, 3, ""},
    {"showFailureAlert", Dictionary::Resources, {1}, 0, ""},
    // The translators' own short names for a lookup (elsewhere the names mean other things).
    {"text", Dictionary::Resources, {0}, 0, "protocol/"},
    {"R", Dictionary::Resources, {0}, 0, "protocol/"},
    {"r", Dictionary::Resources, {0}, 0, "protocol/"},
    {"put", Dictionary::Resources, {0}, 0, "protocol/"},
    {"withRial", Dictionary::Resources, {0}, 0, "protocol/"},
};

// A string constant that an expression may name instead of spelling the key. The value is the text
// between the quotes as written, with escapes left undecoded.
struct Constant {
    QString value;
    QString nameSpace; // the innermost namespace it is declared in; empty at file level
    QString file;
};

struct Source {
    QString path; // relative to the root
    QString code; // comments blanked, texts kept, line breaks kept
    // Taken from the file's own "using namespace" lines, wherever they stand; keysIn() resolves
    // unqualified constants with them.
    QSet<QString> usedNamespaces;
};

// The code with its comments replaced by spaces, so that a key in a comment is not read as asked.
QString blankComments(const QString& text)
{
    // Only characters are replaced, so offsets and line numbers in the result are those of the
    // file.
    QString out = text;
    enum { Code, Line, Block, Text, Char } state = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/') {
                // Only the first slash is blanked here; the second goes in the next round, in the
                // Line state.
                state = Line;
                out[i] = u' ';
            } else if (c == u'/' && next == u'*') {
                state = Block;
                out[i] = u' ';
            } else if (c == u'"') {
                state = Text;
            } else if (c == u'\'') {
                state = Char;
            }
            break;
        case Line:
            if (c == u'\n')
                state = Code;
            else
                out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                out[i] = u' ';
                out[i + 1] = u' ';
                // The closing slash is already blanked and must be skipped, or it could be read as
                // the start of another comment.
                ++i;
                state = Code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        case Text:
        case Char:
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text. A line break does end it, which keeps an unpaired quote, such as a digit
            // separator, from swallowing the lines below.
            if (c == u'\\')
                ++i;
            else if ((state == Text && c == u'"') || (state == Char && c == u'\'') || c == u'\n')
                state = Code;
            break;
        }
    }
    return out;
}

// The end of the bracketed part that opens at `open` (the index of its closing bracket), or -1.
qsizetype matchingClose(const QString& code, qsizetype open)
{
    const QChar opening = code.at(open);
    const QChar closing = opening == u'(' ? u')' : opening == u'{' ? u'}' : u']';
    // Only brackets of the opening one's own kind are counted. In "f(a, g(b))" from index 1 the
    // depth goes 1, 2, 1, 0 and the answer is 9.
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // Texts and character literals are stepped over whole, since a bracket inside one closes
        // nothing.
        if (c == u'"' || c == u'\'') {
            for (++i; i < code.size() && code.at(i) != c; ++i)
                if (code.at(i) == u'\\')
                    ++i;
            continue;
        }
        if (c == opening)
            ++depth;
        else if (c == closing && --depth == 0)
            return i;
    }
    return -1;
}

// The top-level arguments of a call's bracketed text (without the brackets).
QStringList splitArguments(const QString& inside)
{
    QStringList arguments;
    // All three kinds of bracket share one depth, so only a comma outside them splits: "a, f(b,
    // c)" gives "a" and " f(b, c)", with the leading space kept.
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        const QChar c = inside.at(i);
        if (c == u'"' || c == u'\'') {
            for (++i; i < inside.size() && inside.at(i) != c; ++i)
                if (inside.at(i) == u'\\')
                    ++i;
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if (c == u')' || c == u'}' || c == u']')
            --depth;
        else if (c == u',' && depth == 0) {
            arguments << inside.mid(start, i - start);
            start = i + 1;
        }
    }
    // Blank text gives no arguments at all, so the size of the list can be compared with a call's
    // argument count.
    if (!inside.trimmed().isEmpty())
        arguments << inside.mid(start);
    return arguments;
}

int lineOf(const QString& code, qsizetype at)
{
    return int(code.left(at).count(u'\n')) + 1;
}

// Holds the state of one scan. The findings gather in m_found under key and dictionary, and run()
// turns them into the result.
class Scanner
{
public:
    explicit Scanner(const QString& root) : m_root(root) {}

    QList<AskedKey> run()
    {
        // All constants must be in place before the first lookup is read, since keysIn() resolves
        // names through m_constants.
        readSources();
        for (const Source& source : std::as_const(m_sources))
            readConstants(source);
        for (const Source& source : std::as_const(m_sources)) {
            readLookups(source);
            readKeyFunctions(source);
            if (source.path.endsWith(QLatin1String("Keys.h")))
                readKeyHeader(source);
        }
        QList<AskedKey> out;
        for (auto it = m_found.cbegin(); it != m_found.cend(); ++it) {
            // Either comes from key functions and key headers, which do not tell the dictionary.
            // It is dropped once a lookup has tied the key to UI or Resources; a key found in both
            // of those gives two entries.
            const bool known = it.value().contains(Dictionary::UI) || it.value().contains(Dictionary::Resources);
            for (auto d = it.value().cbegin(); d != it.value().cend(); ++d)
                if (!(known && d.key() == Dictionary::Either))
                    out.append({it.key(), d.key(), QStringLiteral("%1:%2").arg(d.value().first).arg(d.value().second)});
        }
        return out;
    }

private:
    void readSources()
    {
        const QDir root(m_root);
        for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            // Only a top-level folder with its own CMakeLists.txt is read, with everything below
            // it. Sources lying directly in the root are not visited.
            if (folder == QLatin1String("tests") ||
                !QFile::exists(root.filePath(folder + QStringLiteral("/CMakeLists.txt"))))
                continue;
            QDirIterator files(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                Source source{root.relativeFilePath(path), blankComments(QString::fromUtf8(file.readAll())), {}};
                static const QRegularExpression uses(QStringLiteral(R"re(using\s+namespace\s+(\w+)\s*;)re"));
                for (const auto& m : uses.globalMatch(source.code))
                    source.usedNamespaces.insert(m.captured(1));
                m_sources.append(source);
            }
        }
        // QDirIterator promises no order, so sorting makes each run walk the files alike.
        std::sort(m_sources.begin(), m_sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    }

    void readConstants(const Source& source)
    {
        // Three forms are matched: char name[] = "...", const char* name = "..." and QLatin1String
        // name{"..."}, each after constexpr. One of captures 1 to 3 holds the name, and capture 4
        // the value.
        static const QRegularExpression constant(QStringLiteral(
            R"re(constexpr\s+(?:(?:const\s+)?char\s+(\w+)\s*\[\s*\]\s*=|const\s+char\s*\*\s*(?:const\s+)?(\w+)\s*=|)re"
            R"re(QLatin1String\s+(\w+)\s*\{)\s*"((?:[^"\\]|\\.)*)")re"));
        static const QRegularExpression opening(QStringLiteral(R"re(\bnamespace\s+(\w+)\s*\{)re"));
        for (const auto& m : constant.globalMatch(source.code)) {
            const QString name = !m.captured(1).isEmpty()   ? m.captured(1)
                                 : !m.captured(2).isEmpty() ? m.captured(2)
                                                            : m.captured(3);
            QString nameSpace;
            for (const auto& n : opening.globalMatch(source.code.left(m.capturedStart()))) {
                const qsizetype open = n.capturedEnd() - 1;
                const qsizetype close = matchingClose(source.code, open);
                // A namespace that closes after the constant, or has no closing bracket, encloses
                // it. Openings come in source order, so the last one that qualifies is the
                // innermost: after "namespace A { namespace B { }" a constant belongs to A.
                if (close < 0 || close > m.capturedStart())
                    nameSpace = n.captured(1);
            }
            // The map keeps several entries per name, because different files or namespaces may
            // use the same one.
            m_constants.insert(name, {m.captured(4), nameSpace, source.path});
        }
    }

    // The keys an expression spells: its texts, and the key constants it names.
    QStringList keysIn(const Source& source, const QString& whole) const
    {
        // What a call inside the expression reads is that call's (a lookup there is found on its own).
        const QString expression = blankInnerCalls(whole);
        // Both searches below run over the whole expression, so each branch of a conditional
        // contributes: flag ? "a" : "b" gives both keys.
        QStringList keys;
        static const QRegularExpression text(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
        for (const auto& m : text.globalMatch(expression)) {
            const QString key = m.captured(1);
            // A text with a place-holder is a key put together at run time; a compared one is a value.
            if (!key.isEmpty() && !key.contains(u'%') && !compared(expression, m.capturedStart(), m.capturedEnd()))
                keys << key;
        }
        // The first capture is the qualifier with its "::", if there is one. A name followed by a
        // bracket is a call and one followed by "::" is itself a qualifier, so neither is taken as
        // a constant.
        static const QRegularExpression name(
            QStringLiteral(R"re(((?:\w+\s*::\s*)*)\b([A-Za-z_]\w*)\b(?!\s*(?:\(|::|")))re"));
        // Names are sought with the texts blanked, so that words inside a key are not taken for
        // constants; the offsets still fit the expression.
        for (const auto& m : name.globalMatch(blankTexts(expression))) {
            // A name right after "." or "->" is a member of some object, not a constant.
            const qsizetype before = m.capturedStart() - 1;
            if (before >= 0 && (expression.at(before) == u'.' || expression.at(before) == u'>'))
                continue;
            if (compared(expression, m.capturedStart(), m.capturedEnd()))
                continue;
            const bool qualified = !m.captured(1).isEmpty();
            for (const Constant& c : m_constants.values(m.captured(2))) {
                // An unqualified name reaches only constants of its own file or of a namespace
                // this file uses; a qualified one is accepted from any file.
                if (qualified || c.file == source.path || source.usedNamespaces.contains(c.nameSpace))
                    if (!c.value.isEmpty() && !keys.contains(c.value))
                        keys << c.value;
            }
        }
        return keys;
    }

    // The names that only wrap a text; any other call's arguments are blanked.
    static QString blankInnerCalls(const QString& expression)
    {
        // Arguments of these stay readable. In flag ? QStringLiteral("yes") : uiText("no") the
        // "yes" is kept and the "no" is blanked, because readLookups() meets the uiText call by
        // itself.
        static const QSet<QString> wrappers{QStringLiteral("QLatin1String"),     QStringLiteral("QStringLiteral"),
                                            QStringLiteral("QLatin1StringView"), QStringLiteral("QStringView"),
                                            QStringLiteral("QString"),           QStringLiteral("fromLatin1"),
                                            QStringLiteral("fromUtf8")};
        QString out = expression;
        static const QRegularExpression call(QStringLiteral(R"re(\b([A-Za-z_]\w*)\s*\()re"));
        // Calls are sought in a copy without texts, so that a bracket after a word inside a key
        // does not look like one.
        const QString scan = blankTexts(expression);
        for (const auto& m : call.globalMatch(scan)) {
            if (wrappers.contains(m.captured(1)))
                continue;
            const qsizetype open = m.capturedEnd() - 1;
            const qsizetype close = matchingClose(out, open);
            for (qsizetype i = open + 1; i < (close < 0 ? out.size() : close); ++i)
                if (out.at(i) != u'\n')
                    out[i] = u' ';
        }
        return out;
    }

    // Whether the part of the expression from start to end is an operand of == or !=.
    static bool compared(const QString& expression, qsizetype start, qsizetype end)
    {
        // The left pattern allows wrapper calls opened between the operator and the operand, the
        // right one their closing brackets. In kind == QLatin1String("a") ? "b" : "c" both kind
        // and "a" count as compared, while "b" and "c" stay keys.
        static const QRegularExpression left(QStringLiteral(R"re([!=]=\s*(?:\w+\s*(?:::\s*\w+\s*)*\(\s*)*$)re"));
        static const QRegularExpression right(QStringLiteral(R"re(^\s*(?:\)\s*)*[!=]=)re"));
        return left.match(expression.left(start)).hasMatch() || right.match(expression.mid(end)).hasMatch();
    }

    static QString blankTexts(const QString& expression)
    {
        // Blanks each text together with its quotes, and keeps the length.
        QString out = expression;
        static const QRegularExpression text(QStringLiteral(R"re("(?:[^"\\]|\\.)*")re"));
        for (const auto& m : text.globalMatch(expression))
            for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
                out[i] = u' ';
        return out;
    }

    void readLookups(const Source& source)
    {
        for (const Lookup& lookup : lookups) {
            if (*lookup.onlyUnder && !source.path.startsWith(QLatin1String(lookup.onlyUnder)))
                continue;
            // The look-behind demands a whole name: without it "text" would also match the end of
            // "uiText".
            const QRegularExpression call(QStringLiteral(R"re((?<![\w])%1\s*\()re").arg(QLatin1String(lookup.name)));
            for (const auto& m : call.globalMatch(source.code)) {
                const qsizetype open = m.capturedEnd() - 1;
                const qsizetype close = matchingClose(source.code, open);
                if (close < 0)
                    continue;
                const QStringList arguments = splitArguments(source.code.mid(open + 1, close - open - 1));
                QList<int> positions = lookup.keyArguments;
                // The overload with a source in front moves the key: getResourceName(key) is read
                // at argument 0, but with three arguments at argument 1.
                if (lookup.argumentsWithSource && arguments.size() == lookup.argumentsWithSource)
                    positions = {1};
                // A position beyond the arguments given is passed over, as when a call leaves out
                // a defaulted one. The place recorded is where the call's name starts, even if the
                // key stands some lines below.
                for (const int position : positions)
                    if (position < arguments.size())
                        for (const QString& key : keysIn(source, arguments.at(position)))
                            add(key, lookup.dictionary, source, m.capturedStart());
            }
        }
    }

    // What a function named ...Key returns is a key. Not in the store, platform and utility floors,
    // which ask no dictionary (their ...Key functions are about cipher keys and record fields).
    void readKeyFunctions(const Source& source)
    {
        for (const char* floor : {"model/", "platform/", "util/"})
            if (source.path.startsWith(QLatin1String(floor)))
                return;
        // The opening brace is required, so a mere declaration does not match and there is a body
        // to read.
        static const QRegularExpression definition(
            QStringLiteral(R"re(\b\w*Key\s*\([^()]*\)\s*(?:const\s*)?(?:override\s*)?(?:final\s*)?\{)re"));
        static const QRegularExpression returned(QStringLiteral(R"re(\breturn\b([^;]*);)re"));
        for (const auto& m : definition.globalMatch(source.code)) {
            const qsizetype open = m.capturedEnd() - 1;
            const qsizetype close = matchingClose(source.code, open);
            if (close < 0)
                continue;
            const QString body = source.code.mid(open, close - open);
            // The offset within the body is added to the body's start to get the place in the
            // file.
            for (const auto& r : returned.globalMatch(body))
                for (const QString& key : keysIn(source, r.captured(1)))
                    add(key, Dictionary::Either, source, open + r.capturedStart());
        }
    }

    // Every constant of a key header is a key; image names kept there beside their keys are not.
    void readKeyHeader(const Source& source)
    {
        // m_constants holds the constants of all files, hence the check of the file for each.
        for (auto it = m_constants.cbegin(); it != m_constants.cend(); ++it) {
            if (it.value().file != source.path || it.value().value.endsWith(QLatin1String(".png")))
                continue;
            // The place is found by searching for the quoted value, so a value spelled twice in
            // the header is reported at its first spelling.
            const qsizetype at = source.code.indexOf(QLatin1Char('"') + it.value().value + QLatin1Char('"'));
            add(it.value().value, Dictionary::Either, source, at < 0 ? 0 : at);
        }
    }

    void add(const QString& key, Dictionary dictionary, const Source& source, qsizetype at)
    {
        // The first place in the tree's order (files by path, then lines).
        QMap<Dictionary, QPair<QString, int>>& places = m_found[key];
        // Pairs compare by path and then by line, and the smaller one wins whatever the order of
        // the calls: b.cpp:4 gives way to a.cpp:9.
        const QPair<QString, int> place{source.path, lineOf(source.code, at)};
        if (!places.contains(dictionary) || place < places.value(dictionary))
            places.insert(dictionary, place);
    }

    QString m_root;
    QList<Source> m_sources;
    QMultiHash<QString, Constant> m_constants;
    // Both maps are sorted, so the result is ordered by key and then by dictionary.
    QMap<QString, QMap<Dictionary, QPair<QString, int>>> m_found;
};

} // namespace

// The root is the folder whose subfolders are the program's parts; a root without such folders
// gives an empty list.
QList<AskedKey> keysAskedIn(const QString& root)
{
    return Scanner(root).run();
}

QString sourceRoot()
{
    // QStringLiteral takes only a literal, so the build must define HLV_SOURCE_DIR with its
    // quotes.
    return QStringLiteral(HLV_SOURCE_DIR);
}

} // namespace SourceKeyScan
