#pragma once
// Owns one factory per registry window, by window id.
#include <string>

#include "common/UIWindow/WindowID.h"

namespace engine {
class Ref;
}

class UIWindow;
class UIWindowFactory;

class UIWindowFactoryManager {
public:
    // The singleton, created and filled (Init) on first use.
    static UIWindowFactoryManager* GetMe();
    // Destroys the singleton with its factories; nothing when there is none.
    static void Release();

    // Registers the factories of the 44 rows in id order.
    bool Init();
    // Takes ownership. A factory whose id is outside the table is deleted and
    // false answered; one that replaces a registered factory deletes that one
    // after the repeat report.
    bool Register(UIWindowFactory* factory);
    bool CheckWindowID(WindowID id);
    // The factory's class name, "" for an id without one.
    std::string GetWindowName(WindowID id);
    // The id's factory builds the window; null with a report without one.
    UIWindow* CreateWindow1(WindowID id, const std::string& path, engine::Ref* owner);
    // Destroys the window through its virtual destructor.
    bool RemoveWindow(UIWindow* window);

private:
    UIWindowFactoryManager();
    ~UIWindowFactoryManager();
    UIWindowFactoryManager(const UIWindowFactoryManager&) = delete;
    UIWindowFactoryManager& operator=(const UIWindowFactoryManager&) = delete;

    UIWindowFactory* m_pWindowFactory[WINDOWID_COUNT];
    int m_nCount = WINDOWID_COUNT;
};

extern UIWindowFactoryManager* s_pUIWindowFactoryManager;
