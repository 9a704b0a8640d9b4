#pragma once
// The feature windows the HUD controller hosts itself (not through the
// window registry): one row per window with its layout, how the controller
// holds it, how it is set up and placed. The whole table is data from the
// start; the change that builds a window's class attaches its row (the class
// test, and the class-specific binding when the window needs more than its
// registry slot). An unattached row loads nothing and its operations do
// nothing.
#include "common/utils/ClassTable.h"

class UIBaseLayer;
class UIMainLogic;

// How the controller holds a window.
enum class HostKind {
    // Retained at creation; release removes it from its parent, drops the
    // reference and forgets it.
    Retained,
    // A child of the HUD layer only; closing itself, it asks the controller to forget it.
    SelfClosing,
    // Not retained; release, hide and forget remove it from its parent first.
    Detached,
    // Made once and kept as a child of the HUD layer for the controller's life.
    Kept,
};

// Where a window goes once made.
enum class HostPlace {
    None,
    Centre,       // centred on its parent
    ScreenCentre, // centred on the screen by hand
    LeftEdge,
    RightEdge,
    BesideBag,         // right of the bag window, at its height
    AtWarehouse,       // the warehouse window's position
    RightEdgeAfterBag, // right edge, the bag window made first
    ContentCentre,     // centred in the HUD layer's content size
    CentreDown20,      // centred, then 20 lower
    HudCentrePoint,    // the HUD's centre point minus half the window
    RewardTips,        // beside the HUD's reward-tips button, on the small-map layer
};

// What a window looks like right after it is made.
enum class HostShow {
    Hidden,  // hidden and off the UI stack
    Shown,   // shown and stacked
    Visible, // left as loaded
};

struct HostedWindowRow {
    const char* name;   // the window class
    ClassTest test;     // null while the class is not built
    const char* layout; // null for windows the class builds in code
    HostKind kind;
    bool hudOwner; // the HUD layer owns the layout's bindings instead of the controller
    HostPlace place;
    HostShow show;
    // The feature-logic slot handed to the window; -1 when the window binds
    // its own logic.
    int logicSlot;
    // The class-specific part of the set-up (binding the logic the window's
    // own way); null binds the slot's logic, if any, through setUILogic.
    void (*bind)(UIMainLogic& hud, UIBaseLayer& window);
    // The class-specific part of the controller's reset (OnReset); may be null.
    void (*reset)(UIMainLogic& hud, UIBaseLayer& window);
    // Makes the window of a row without a layout (the class builds itself in code).
    UIBaseLayer* (*make)(UIMainLogic& hud);
};

ClassTable<HostedWindowRow>& hostedWindowTable();
