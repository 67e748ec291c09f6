#pragma once

#include <QColor>
#include <QString>

#include "edition/EditionSettings.h"

// Presentation settings of the edition: pure answers from one settings value.
class Configuration
{
public:
    // Colour of the value texts on the confirm, result, payment, log and help screens.
    static QColor getResponseTextColor(const EditionSettings& s);
    // Whether a log entry without a reply may ask the bank to send it again.
    static bool EnableReReadResponse(const EditionSettings& s);
    // The UI resource list of transaction counts; the empty text where the edition has none.
    static QString getlistVendorsForBank(const EditionSettings& s);
    static QString getAboutImageforBank(const EditionSettings& s);
    // The logo of the password screens (first run and login).
    static QString getLoginLogoForBank(const EditionSettings& s);
    // The base point size that the font scale multiplies.
    static int getFontSize(const EditionSettings& s);
};
