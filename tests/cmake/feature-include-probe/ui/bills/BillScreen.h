#pragma once
#include "ui/common/Base.h"
#include "ui/bills/BillForm.h"
