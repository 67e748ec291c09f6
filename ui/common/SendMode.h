#pragma once

#include <QVariantMap>

#include "ui/common/NavigateParamKey.h"

// A list opened as the picker of a send command gets "issendmode" "yes" in its parameters. An empty
// text, another text or no parameters at all count as "no".
namespace SendMode
{

inline bool isSendMode(const QVariantMap* params)
{
    return params && params->value(QLatin1String(NavigateParamKey::issendmode)).toString() == QLatin1String("yes");
}

inline QVariantMap sendModeParams()
{
    return {{QLatin1String(NavigateParamKey::issendmode), QStringLiteral("yes")}};
}

} // namespace SendMode
