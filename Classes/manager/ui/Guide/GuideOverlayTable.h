#pragma once
// The guide's task overlays as data: per overlay class its layout and key,
// the nodes it binds (name and kind, in binding order) and its buttons (the
// selector the layout names, the handler's name and the controller
// operation a press leads to).
#include <string>
#include <vector>

class UIGuideLogic;

// The kind a bound node must be of.
enum class GuideNodeKind {
    Button,   // control button
    Sprite,   // arrows and decorations
    TextBack, // nine-slice text background
    Text,     // standard text label
    LinkText, // extended text label (with a link colour)
    Step,     // a step layer (plain node)
    Content,  // the overlay's content layer
};

struct GuideOverlayNode {
    std::string name;
    GuideNodeKind kind;
};

// The controller operation behind a button: a step operation with step and
// key, the wing guide's step operation, an ending operation, or none (the
// press only writes its debug line).
struct GuideOverlayRoute {
    void (UIGuideLogic::*withStepAndKey)(int step, int key) = nullptr;
    void (UIGuideLogic::*withStep)(int step) = nullptr;
    void (UIGuideLogic::*ending)() = nullptr;
    int step = 0;
    int key = 0;

    void call(UIGuideLogic& guide) const;
};

struct GuideOverlayButton {
    std::string node;
    std::string selector;
    std::string handler;
    GuideOverlayRoute route;
};

struct GuideOverlayClass {
    std::string className;
    // The layout the overlay registry loads, empty for overlays it never loads.
    std::string layout;
    // The registry key; 0 for overlays without a layout.
    int key = 0;
    std::vector<GuideOverlayNode> nodes;
    std::vector<GuideOverlayButton> buttons;
};

// The 22 overlay classes.
const std::vector<GuideOverlayClass>& guideOverlayClasses();
// The row of a class; null for a name that is not an overlay class.
const GuideOverlayClass* findGuideOverlay(const std::string& className);
