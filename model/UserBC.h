#pragma once

#include "model/BaseBC.h"
#include "model/UserInfo.h"

// The settings record: one UserInfo, created with its defaults the first time anyone asks.
class UserBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // The settings record, created (id 1, defaults) and saved when the store has none; nothing when
    // the fetch or that save fails.
    UserInfoPtr getUserInfo();
    // Writes the defaults into the record (all but userInfoId and nationalCode).
    void setDefaults(UserInfo& info);
};
