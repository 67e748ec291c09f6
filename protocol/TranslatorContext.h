#pragma once

#include <QString>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "edition/ResourceSource.h"
#include "model/ApplicationContext.h"

// What the request and reply translators read besides the record: the user's language, the
// edition and version they lay the lines out for, and the dictionaries the labels come from.
// Passed by value so that one program can lay out lines for any edition and version; the program
// takes both from its application context (of()). The settings and the dictionaries must outlive it.
struct TranslatorContext {
    QString language;
    const EditionSettings& settings;
    ResourceSource& texts;

    // The application's edition and dictionaries.
    static TranslatorContext of(const ApplicationContext& app, const QString& language)
    {
        return TranslatorContext{language, app.settings, app.texts};
    }

    // A key's text in the command-and-reply dictionary; the empty text when it has none.
    QString text(const char* key) const
    {
        const QString value = ResourceManager::getResourceName(texts, QLatin1String(key), language);
        return value.isNull() ? QString(QLatin1String("")) : value;
    }
    // The same from the UI dictionary.
    QString uiText(const char* key) const
    {
        const QString value = ResourceManager::getUIResourceName(texts, QLatin1String(key), language);
        return value.isNull() ? QString(QLatin1String("")) : value;
    }

    // Whether the lines are laid out for that edition; a key that names no edition is none of them.
    bool isEdition(Edition e) const { return settings.is(e); }
    int versionMajor() const { return HlvInfo::getVersionMajor(settings); }
};
