/*
 * Declares logLine() and pulls in ui/Window.h through an angle-bracket include.
 */
#pragma once

#include <ui/Window.h>
int logLine();
