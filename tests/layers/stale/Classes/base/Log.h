/*
 * Declares logLine() and includes nothing, so it can be used alone.
 */
#pragma once
int logLine();
