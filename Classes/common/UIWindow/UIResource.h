#pragma once
// The sprite sheets bound to registry windows: loaded before a window is
// created, unloaded when it closes.
#include "common/UIWindow/WindowID.h"

struct UIBindResource {
    WindowID nWindowID;
    const char* szFile;
};

extern const UIBindResource g_arrUIBindResource[2];

class UIResource {
public:
    // Adds the frames of the id's sheets, in table order.
    static void preloadResourceByWindowID(WindowID id);
    // Removes the frames of the id's sheets, then drops every unused texture
    // (whatever the id).
    static void removeResourceByWindowID(WindowID id);
};
