#pragma once

#include <utility>
#include <vector>

#include "ui/flow/ScreenTable.h"

// The factories of the e-voucher, top-up, cheque and toll-tag screens, by class name, for the
// screen table.
namespace VoucherScreens
{

std::vector<std::pair<const char*, ScreenTable::Factory>> factories();

} // namespace VoucherScreens
