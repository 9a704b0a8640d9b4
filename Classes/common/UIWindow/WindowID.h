#pragma once
// The registry windows: their ids, classes and layout folders, one table.
#include <string>
#include <vector>

using WindowID = int;

// Number of registry windows; ids run from 0 to WINDOWID_COUNT - 1.
constexpr int WINDOWID_COUNT = 44;

struct WindowRow {
    WindowID id;
    const char* name;   // the window class the layout names
    const char* folder; // under "20130603/Files/"
};

// The 44 rows in id order.
const std::vector<WindowRow>& windowRows();

// "20130603/Files/" + folder + "/" + class + ".ccbi".
std::string windowLayoutPath(const WindowRow& row);
