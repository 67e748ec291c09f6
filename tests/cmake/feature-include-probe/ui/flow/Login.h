#pragma once
#include "ui/common/Base.h"
#include "app/Client.h"
