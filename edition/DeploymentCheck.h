#pragma once

#include <QStringList>

#include "edition/EditionSettings.h"

// The start-up check of a build's deployment settings: the client refuses to start while one is
// missing or invalid, so that no message is ever built or sent under an empty or absent key.
class DeploymentCheck
{
public:
    // One line per problem, each naming its setting; empty when the settings can be used.
    static QStringList problems(const EditionSettings& settings);
    // The refusal to show on the terminal (English, then Persian), naming every problem.
    static QString refusal(const QStringList& problems);
};
