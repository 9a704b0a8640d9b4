#pragma once
// Lazy creation of the registry windows. The loader listens for the events
// bound to each registry window and, since it registers before every window
// logic (the bus calls one id's listeners in registration order), makes sure
// the window exists, hidden and bound, before the logic's own listener runs.
// A few HUD-owned windows are made the same way through the HUD controller.
#include <map>
#include <vector>

#include "common/Event/EventDefine.h"
#include "common/UIWindow/WindowID.h"
#include "engine/base/Ref.h"

// One row of the bind table.
struct UIBindEvent {
    Events::CallbackEventID nEventID;
    WindowID nWindowID;
    bool bSkip; // ignored: no listener, no creation
    bool bOnce; // the listener unregisters after its first event
};

// The 109 rows, in window order.
extern const std::vector<UIBindEvent> g_arrUIBindEvent;

class UIFirstLoad : public engine::Ref {
public:
    // The singleton, created and initialised on first use.
    static UIFirstLoad* getInstance();
    // Removes the singleton's listeners and destroys it.
    static void destroyInstance();

    bool init();
    // Listens for every bound event in table order, then for the HUD
    // windows' events.
    void registerEvent();
    // 0 handled and unregister, 1 handled and keep.
    int onEvent(Events::EventInfo& info);

    // The ids registerEvent adds after the table's, in their order.
    static const std::vector<Events::CallbackEventID>& hudEventIDs();

private:
    std::map<Events::CallbackEventID, const UIBindEvent*> m_mapBindEvent;
};
