#include "edition/DeploymentCheck.h"

#include "edition/HlvInfo.h"

namespace
{

bool lettersAndDigits(const QString& text)
{
    for (const QChar c : text) {
        if (!(c.unicode() < 128 && c.isLetterOrNumber()))
            return false;
    }
    return true;
}

} // namespace

QStringList DeploymentCheck::problems(const EditionSettings& s)
{
    QStringList out;
    if (!s.deploymentFileProblem.isEmpty()) {
        // Nothing in a file that is missing or cannot be read is worth checking one by one.
        out << s.deploymentFileProblem;
        return out;
    }
    // Whether the edition has a default AES key at all is the edition table's answer.
    EditionSettings probe = s;
    probe.defaultAesKey = QStringLiteral("probe");
    const bool editionHasAesKey = HlvInfo::GetDefaultAESkey(probe).has_value();
    if (editionHasAesKey) {
        if (!s.defaultAesKey || s.defaultAesKey->isEmpty())
            out << QStringLiteral("defaultAesKey: missing");
        else if (s.defaultAesKey->size() != 15 || !lettersAndDigits(*s.defaultAesKey))
            out << QStringLiteral("defaultAesKey: must be 15 letters and digits");
    } else if (HlvInfo::GetEncriptionType(s) == aesType) {
        out << QStringLiteral(
                   "defaultAesKey: the %1 edition has none, so an AES build has no key for its first message")
                   .arg(s.edition);
    }
    if (s.tripleDesKey.size() != 16)
        out << QStringLiteral("tripleDesKey: must be 32 hexadecimal digits");
    else if (s.tripleDesKey.left(8) == s.tripleDesKey.mid(8))
        out << QStringLiteral("tripleDesKey: its two halves are equal (single-DES strength)");
    if (s.defaultApplicationPassword.isEmpty())
        out << QStringLiteral("defaultApplicationPassword: missing");
    return out;
}

QString DeploymentCheck::refusal(const QStringList& problems)
{
    // Printed before any dictionary is in use: a fixed text in both languages.
    return QStringLiteral("Halvora cannot start: its deployment settings are missing or invalid.\n"
                          "هالورا اجرا نمی‌شود: تنظیمات استقرار آن ناقص یا نادرست است.\n "
                          " ") +
           problems.join(QStringLiteral("\n  "));
}
