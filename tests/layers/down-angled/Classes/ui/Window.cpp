/*
 * Defines windowLine() through logLine(), whose declaration must arrive by way of Window.h.
 */
#include "Window.h"

int windowLine() {
    return logLine();
}
