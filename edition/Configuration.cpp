/*
 * Answers what differs between editions, mostly by reading a field of the edition's traits, with
 * sorbel's standing in for an unknown key.
 */
#include "edition/Configuration.h"

namespace
{

// A key that names no edition takes sorbel's values.
const EditionTraits& traitsOrSorbel(const EditionSettings& s)
{
    return traitsOr(s.editionKind(), Edition::sorbel);
}

} // namespace

QColor Configuration::getResponseTextColor(const EditionSettings& s)
{
    return traitsOrSorbel(s).lightResponseText ? QColor(Qt::white) : QColor(Qt::black);
}

bool Configuration::EnableReReadResponse(const EditionSettings& s)
{
    // This asks the settings directly, without the fallback to sorbel.
    return s.is(Edition::welkarin);
}

QString Configuration::getlistVendorsForBank(const EditionSettings& s)
{
    return QString(QLatin1String(traitsOrSorbel(s).vendorsList));
}

QString Configuration::getAboutImageforBank(const EditionSettings& s)
{
    return QLatin1String(traitsOrSorbel(s).aboutImage);
}

QString Configuration::getLoginLogoForBank(const EditionSettings& s)
{
    return QLatin1String(traitsOrSorbel(s).loginLogo);
}

int Configuration::getFontSize(const EditionSettings&)
{
    // The size is the same for every edition, so the settings are ignored.
    return 18;
}
