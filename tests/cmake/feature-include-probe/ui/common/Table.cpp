#include "ui/common/Base.h"
#include "ui/flow/Login.h"
