/*
 * Declares logLine() and includes ui/Window.h by a path starting at Classes.
 */
#pragma once

#include "Classes/ui/Window.h"
int logLine();
