#pragma once
// The window registry: the layout path of each registry window, and the
// request that returns the open window of an id, creating it (hidden, centred
// on the HUD layer, bound to its logic) when there is none.
#include <map>
#include <string>

#include "common/UIWindow/WindowID.h"

class UIMain_0316;
class UIWindow;

class UIWindowCreateInterface {
public:
    // The singleton, created and filled (Init) on first use.
    static UIWindowCreateInterface* GetMe();
    // Destroys the singleton and the window factories with it; does nothing
    // when there is none.
    static void Release();

    // Fills the path map from the window table.
    bool Init();
    // The open window of the id, else a new one entered as open; null (with
    // a report) when the id has no path or the window cannot be built.
    UIWindow* CreateWindowSingleton(WindowID id, UIMain_0316* parent);
    // Builds the id's window from the layout, gives it its id, adds it hidden
    // and centred to the HUD layer and binds it to the HUD controller's logic
    // of its slot.
    static UIWindow* Create(WindowID id, const std::string& path, UIMain_0316* parent);

    // The layout path of the id; empty when the map has none.
    std::string getPath(WindowID id) const;

private:
    UIWindowCreateInterface() = default;
    ~UIWindowCreateInterface();
    UIWindowCreateInterface(const UIWindowCreateInterface&) = delete;
    UIWindowCreateInterface& operator=(const UIWindowCreateInterface&) = delete;

    std::map<WindowID, std::string> m_mapPath;
};

extern UIWindowCreateInterface* g_pUIWindowCreateInterface;
