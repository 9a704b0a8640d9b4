#pragma once
// The open registry windows by window id. The windows' parents own them; the
// entries are plain pointers, and a window destroyed on any path erases its
// own entry (forgetDestroyedWindow, from the window base's destructor).
#include <map>
#include <vector>

#include "common/UIWindow/WindowID.h"

class UIWindow;

class UIWindowManager {
public:
    // The singleton, created on first use.
    static UIWindowManager* getInstance();
    // Detaches every open window and destroys the singleton.
    static void destroyInstance();
    // Erases the entries of a window that is being destroyed, without
    // touching it; nothing when the singleton does not exist.
    static void forgetDestroyedWindow(UIWindow* window);

    bool init() { return true; }

    // False, with a report, when the id already has a window.
    bool addUI(WindowID id, UIWindow* window);
    UIWindow* getUI(WindowID id) const;
    // Detaches and forgets the first entry, in id order, that holds `window`
    // (when not null) or has the id; false when none does.
    bool removeUI(WindowID id, UIWindow* window);
    // Detaches the window's layer from its parent.
    void releaseUI(UIWindow* window);
    void removeAllUI();
    std::vector<UIWindow*> getAllUI() const;

private:
    UIWindowManager() = default;
    ~UIWindowManager();
    UIWindowManager(const UIWindowManager&) = delete;
    UIWindowManager& operator=(const UIWindowManager&) = delete;

    std::map<WindowID, UIWindow*> m_mapUI;
};

extern UIWindowManager* s_pUIWindowManager;
