#pragma once

#include "platform/store/ObjectModel.h"

// The ten record types of the client's store, attributes in their declared order. No version history
// and no migration: a store written for other record types does not open.
class HalvoraModel
{
public:
    static ObjectModel model();
};
