#pragma once
// The HUD controller's closing sets as data: each set is an ordered list of
// steps, a step closes hosted windows (rows of the hosted-window table, by
// name) and then does the rest of its work. A step that needs a class or
// function of a feature not built yet names it in waitsFor; the change that
// builds it completes the step and takes the name off.
#include <vector>

class UIMainLogic;

struct UIMainClosingStep {
    const char* what;
    // Hosted windows the step closes, in order.
    std::vector<const char*> hosted;
    // The rest of the step, after the hosted windows; may be null.
    void (*run)(UIMainLogic& hud);
    // What part of the step still waits for; null when the step is complete.
    const char* waitsFor;
};

struct UIMainClosingSet {
    const char* name;
    // Safe-close (only a window that is visible) instead of hiding.
    bool safe;
    std::vector<UIMainClosingStep> steps;
};

// closeAllUI, closeAllForGuide and closeStopActionHandler, in that order.
const std::vector<UIMainClosingSet>& uiMainClosingSets();
// Runs the steps of the named set; an unknown name does nothing.
void runUIMainClosingSet(UIMainLogic& hud, const char* name);
