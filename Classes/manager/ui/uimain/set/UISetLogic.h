#pragma once
// The settings' logic: every switch is stored and applied through it. For
// now it only stores the switches; applying them comes with the settings
// window.
class UISetLogic {
public:
    // Stores switch `type` of the current player as on or off and writes the
    // stored settings out.
    static void saveSystemSet(int type, bool on);
    // Applies the stored switches without the window; nothing is applied yet.
    static void initSetNotUI();
};
