#pragma once
#include "base/Log.h"

int windowLine();
