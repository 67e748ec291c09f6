#include "edition/Configuration.h"

namespace
{

bool is(const EditionSettings& s, const char* edition)
{
    return s.edition == QLatin1String(edition);
}

} // namespace

QColor Configuration::getResponseTextColor(const EditionSettings& s)
{
    return is(s, "welkarin") ? QColor(Qt::white) : QColor(Qt::black);
}

bool Configuration::EnableReReadResponse(const EditionSettings& s)
{
    return is(s, "welkarin");
}

QString Configuration::getlistVendorsForBank(const EditionSettings& s)
{
    if (is(s, "welkarin"))
        return QStringLiteral("transnumbers_list");
    if (is(s, "kestrin"))
        return QStringLiteral("transnumbers_list_kestrin");
    return QString(QLatin1String(""));
}

QString Configuration::getAboutImageforBank(const EditionSettings& s)
{
    if (is(s, "welkarin"))
        return QStringLiteral("mabout_wkbank.png");
    if (is(s, "tarvin"))
        return QStringLiteral("mabout_tarvin.png");
    if (is(s, "kestrin"))
        return QStringLiteral("mabout_kestrin");
    return QStringLiteral("mabout_sorbel.png");
}

int Configuration::getFontSize(const EditionSettings&)
{
    return 18;
}
