#include "ui/cards/CardScreen.h"
#include "ui/bills/BillScreen.h"
#include "transport/Road.h"
