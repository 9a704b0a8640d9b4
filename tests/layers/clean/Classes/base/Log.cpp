/*
 * Returns windowLine() from ui/Window.h, which makes this base source depend on ui.
 */
#include "base/Log.h"

#include "ui/Window.h"

int logLine() {
    return windowLine();
}
