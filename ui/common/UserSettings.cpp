#include "ui/common/UserSettings.h"

#include "model/UserBC.h"

namespace UserSettings
{

std::unique_ptr<UserBC> makeUserBC(const ApplicationContext& app)
{
    return std::make_unique<UserBC>(app);
}

QString language(UserBC& store)
{
    const UserInfoPtr user = store.getUserInfo();
    return user ? user->language() : QString();
}

int fontSize(UserBC& store)
{
    const UserInfoPtr user = store.getUserInfo();
    return user ? user->fontSize() : FontSize::normal;
}

double fontScale(int fontSize)
{
    if (fontSize == FontSize::large)
        return FontScale::large;
    if (fontSize == FontSize::small)
        return FontScale::small;
    return FontScale::normal;
}

bool setLanguage(UserBC& store, const QString& language)
{
    const UserInfoPtr user = store.getUserInfo();
    if (!user)
        return false;
    user->setLanguage(language);
    return store.saveCurrentContext();
}

} // namespace UserSettings
