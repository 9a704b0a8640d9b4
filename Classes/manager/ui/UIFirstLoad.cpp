/*
 * Turns events into lazily made windows. A table pairs event ids with registry windows, and a
 * second list pairs other ids with creation calls on the HUD controller. getInstance builds the
 * one loader and fills its id map from the table; registerEvent then puts listeners on the bus for
 * both lists, and each event comes back through onEvent, which tries the map first and the HUD
 * list second. The map points into the table, so the table must not change while the loader lives.
 */
#include "manager/ui/UIFirstLoad.h"

#include <new>

#include "common/Event/EventInterface.h"
#include "common/UIWindow/UIResource.h"
#include "common/UIWindow/UIWindowCreateInterface.h"
#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {
UIFirstLoad* s_pUIFirstLoad = nullptr;

// Rows of one window: its events in table order, every row registered and kept.
void bindWindow(std::vector<UIBindEvent>& rows, WindowID window, std::initializer_list<int> events) {
    for (int event : events)
        rows.push_back({event, window, false, false});
}

// An event id may stand in one row only: init keys its map by id, so a later row with the same id
// would replace the earlier window's. Window 0 with {48, 49, 50} becomes three rows.
std::vector<UIBindEvent> makeBindTable() {
    std::vector<UIBindEvent> rows;
    bindWindow(rows, 0, {48, 49, 50});
    bindWindow(rows, 1, {51, 54, 52, 53});
    bindWindow(rows, 2, {55, 56});
    bindWindow(rows, 3, {57, 58});
    bindWindow(rows, 4, {61, 62});
    bindWindow(rows, 5, {63, 64, 65});
    bindWindow(rows, 6, {68, 69});
    bindWindow(rows, 7, {70, 71, 72, 73});
    bindWindow(rows, 8, {74, 75});
    bindWindow(rows, 9, {76, 77, 78});
    bindWindow(rows, 10, {79, 80, 81});
    bindWindow(rows, 11, {82, 83, 84, 85});
    bindWindow(rows, 12, {87, 88, 89});
    bindWindow(rows, 13, {90, 91});
    bindWindow(rows, 14, {92, 93, 94, 95});
    // Window 15 shares the logic of 14 and is never created lazily.
    bindWindow(rows, 16, {96, 97});
    bindWindow(rows, 17, {98, 99});
    bindWindow(rows, 18, {100, 101});
    bindWindow(rows, 19, {102, 103});
    bindWindow(rows, 20, {104, 105});
    bindWindow(rows, 21, {106, 107, 108});
    bindWindow(rows, 22, {109, 110});
    bindWindow(rows, 23, {111, 112, 113});
    bindWindow(rows, 24, {114, 115});
    bindWindow(rows, 25, {116, 117});
    bindWindow(rows, 26, {118, 119});
    bindWindow(rows, 27, {120, 121});
    bindWindow(rows, 28, {130, 131, 132});
    bindWindow(rows, 29, {133, 134});
    bindWindow(rows, 30, {135, 136});
    bindWindow(rows, 31, {137, 138});
    bindWindow(rows, 32, {139, 140});
    bindWindow(rows, 33, {141, 142});
    bindWindow(rows, 34, {149, 150, 151});
    bindWindow(rows, 35, {155, 156, 157});
    bindWindow(rows, 36, {158, 159, 160});
    bindWindow(rows, 37, {143, 144, 145});
    bindWindow(rows, 38, {146, 147, 148});
    bindWindow(rows, 39, {26, 27, 28, 29});
    bindWindow(rows, 40, {38, 39});
    bindWindow(rows, 41, {40, 41});
    bindWindow(rows, 42, {201, 202});
    bindWindow(rows, 43, {203, 204});
    return rows;
}

// The HUD-owned windows' events: the controller call and the listener's result.
struct HudEvent {
    Events::CallbackEventID id;
    // Null for an id that is listened for but creates nothing.
    void (UIMainLogic::*create)();
    int result;
};

// Ids 194 to 196 have no creation call and answer 0, so the first event of each only ends its
// listening. 393 makes its window and also answers 0, so it acts once; the other ten rows stay.
const std::vector<HudEvent>& hudEvents() {
    // In registration order.
    static const std::vector<HudEvent> events = {
        {457, &UIMainLogic::initUIUpdateBulletin, 1},
        {194, nullptr, 0},
        {195, nullptr, 0},
        {196, nullptr, 0},
        {197, &UIMainLogic::initUIItemInfoNew, 1},
        {198, &UIMainLogic::initUIItemInfoNew, 1},
        {199, &UIMainLogic::initUIItemInfoNew, 1},
        {200, &UIMainLogic::initUIItemInfoNew, 1},
        {393, &UIMainLogic::initUIActivityCorvane, 0},
        {292, &UIMainLogic::initUIReborn2, 1},
        {262, &UIMainLogic::initUIDuel, 1},
        {280, &UIMainLogic::initUIDuel, 1},
        {267, &UIMainLogic::initAttributeUi, 1},
        {281, &UIMainLogic::initAttributeUi, 1},
    };
    return events;
}
} // namespace

// Filled during static initialisation, so static initialisers in other sources cannot count on its
// rows being there. Being const, it never reallocates, which keeps the loader's row pointers
// valid.
const std::vector<UIBindEvent> g_arrUIBindEvent = makeBindTable();

const std::vector<Events::CallbackEventID>& UIFirstLoad::hudEventIDs() {
    static const std::vector<Events::CallbackEventID> ids = [] {
        std::vector<Events::CallbackEventID> list;
        for (const HudEvent& event : hudEvents())
            list.push_back(event.id);
        return list;
    }();
    return ids;
}

// Gives null when the allocation fails, and the next call tries again. No listener is placed here;
// registerEvent is a separate step.
UIFirstLoad* UIFirstLoad::getInstance() {
    if (!s_pUIFirstLoad) {
        auto* loader = new (std::nothrow) UIFirstLoad();
        if (!loader)
            return nullptr;
        loader->init();
        s_pUIFirstLoad = loader;
    }
    return s_pUIFirstLoad;
}

void UIFirstLoad::destroyInstance() {
    UIFirstLoad* loader = s_pUIFirstLoad;
    s_pUIFirstLoad = nullptr;
    if (!loader)
        return;
    // Must come before the release: the listeners were pushed with this object as receiver, and
    // the release can destroy it.
    Events::EventInterface::DelCallbackEventByObject(loader);
    loader->release();
}

bool UIFirstLoad::init() {
    for (const UIBindEvent& row : g_arrUIBindEvent)
        if (!row.bSkip)
            m_mapBindEvent[row.nEventID] = &row;
    return true;
}

// Relies on the map that init filled; with an empty map only the HUD events would get a listener.
void UIFirstLoad::registerEvent() {
    const auto listener = static_cast<Events::EVENT_EXE>(&UIFirstLoad::onEvent);
    for (const UIBindEvent& row : g_arrUIBindEvent)
        if (m_mapBindEvent.count(row.nEventID))
            Events::EventInterface::PushCallbackEvent(row.nEventID, this, listener);
    for (const HudEvent& event : hudEvents())
        Events::EventInterface::PushCallbackEvent(event.id, this, listener);
}

int UIFirstLoad::onEvent(Events::EventInfo& info) {
    // The controller is null when there is no HUD, and the HUD branch below makes its creation
    // call only when it has one.
    UIMain_0316* hud = UIMain_0316::getInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    auto bound = m_mapBindEvent.find(info.eventID);
    if (bound != m_mapBindEvent.end()) {
        const UIBindEvent& row = *bound->second;
        UIResource::preloadResourceByWindowID(row.nWindowID);
        UIWindowCreateInterface::GetMe()->CreateWindowSingleton(row.nWindowID, hud);
        return row.bOnce ? 0 : 1;
    }
    // Event 262, for example, is not in the map, so it gets here, matches its row, runs initUIDuel
    // and answers 1.
    for (const HudEvent& event : hudEvents()) {
        if (event.id != info.eventID)
            continue;
        if (event.create && logic)
            (logic->*event.create)();
        return event.result;
    }
    engine::checkLine("Classes/manager/ui/UIFirstLoad", "onEvent", __LINE__);
    return 0;
}
