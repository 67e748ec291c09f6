#pragma once
#include "model/Record.h"
#include <QtWidgets/QWidget>
