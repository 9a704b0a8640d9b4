/*
 * Exits with 0, since logLine() returns windowLine(): 1 - 1.
 */
#include "ui/Window.h"

#include <string>

int main() {
    return windowLine() - logLine();
}
