#pragma once
#include "common/UIWindow/WindowID.h"

class UIWindowStaticInterface {
public:
    // Whether the id has an open window whose layer is visible.
    static bool isVisibleByWindowID(WindowID id);
};
