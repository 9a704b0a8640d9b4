/*
 * Declares logLine(), which ui/Window.h passes on by including this header.
 */
#pragma once
int logLine();
