/*
 * Defines logLine() as a constant 0, needing nothing but its own header.
 */
#include "base/Log.h"

int logLine() {
    return 0;
}
