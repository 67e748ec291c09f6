#pragma once

#include <QString>
#include <QStringList>

#include "edition/ResourceSource.h"

// Text lookup by resource key and language. "en_US" (exactly) reads the English dictionaries, any
// other language (including none) the Farsi ones. A key the dictionary does not hold gives a null
// text (or an empty list): there is no fallback to the other language or to the key itself.
class ResourceManager
{
public:
    // The program's dictionaries are the application context's.
    static QString getResourceName(ResourceSource& source, const QString& key, const QString& language);
    static QString getUIResourceName(ResourceSource& source, const QString& key, const QString& language);
    static QStringList getUIArrayResourceName(ResourceSource& source, const QString& key, const QString& language);

    static bool isEnglish(const QString& language) { return language == QLatin1String("en_US"); }
};
