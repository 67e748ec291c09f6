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
    // The dictionaries in use: what the application delegate installed, else the shipped
    // dictionaries of the build's edition.
    static ResourceSource* appDelegate();
    // Installs the program's dictionaries (the delegate at start-up, tests); nullptr goes back to
    // the shipped ones. The caller keeps ownership and must outlive its use.
    static void setSource(ResourceSource* source);

    static QString getResourceName(const QString& key, const QString& language);
    static QString getUIResourceName(const QString& key, const QString& language);
    static QStringList getUIArrayResourceName(const QString& key, const QString& language);

    // The same lookups in a given set of dictionaries.
    static QString getResourceName(ResourceSource& source, const QString& key, const QString& language);
    static QString getUIResourceName(ResourceSource& source, const QString& key, const QString& language);
    static QStringList getUIArrayResourceName(ResourceSource& source, const QString& key, const QString& language);

    static bool isEnglish(const QString& language) { return language == QLatin1String("en_US"); }
};
