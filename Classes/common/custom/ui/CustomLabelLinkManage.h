#pragma once
// Walks the own player to a point on any map and then acts on what waits
// there: talks to an NPC, attacks the nearest monster of a model or switches
// automatic fighting on. A route across maps is a list of legs (the teleport
// points toward the target map, then the target point); only the leg on the
// current map is walked, and after each map transfer the route is planned
// again from the new map.
#include <climits>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class String;
}
class UIBaseLayer;

class CustomLabelLinkManage : public engine::Ref {
public:
    // A target id of a route of teleport points only: nothing on arrival.
    static constexpr int kTeleportOnly = INT_MAX;
    // Arriving for these quests shows the skill guide highlight.
    static constexpr int kGuideQuest = 20;
    static constexpr int kGuideQuestEveryTime = 115;
    static constexpr int kTaskLogWindow = 34;

    // The numbers of a map-link text; each is 0 where its marker is missing
    // or the text there is no number.
    struct MapLink {
        int scene = 0;
        int x = 0;
        int y = 0;
        int npc = 0;
    };
    static MapLink readMapLink(const std::string& text);

    static CustomLabelLinkManage* getInstance();
    // Drops the instance (tests start clean).
    static void purgeInstance();

    // Routes to point (x, y) of a scene and acts on the target there; scene 0
    // does nothing.
    void linkHandler(int x, int y, int sceneId, int targetId);
    // Walks the teleport points toward a scene; nothing on arrival.
    void linkHandler(int sceneId);
    // Routes to the point of a map-link text
    // "&{link#scene:S,x:X,y:Y,dis:D,npc:N}caption{/link}"; null does nothing.
    void linkHandler(engine::String* text);

    // The step: walks the leg on the current map, waits for a transfer or
    // acts on arrival. It is also the map's walk-end callback.
    void mapMoveHandler();
    // What every new route does first.
    void moveBefore();
    // Drops the route and switches the automatic-pathing state off.
    void moveListClear();
    int getMoveListNum() const;
    // Asks the server to start or stop automatic fighting when the own
    // player's automatic flag differs from the wish.
    void setAutoFight(bool on);
    // Plans again at the next step (after a map transfer) while legs remain.
    void resetRoute(bool reroute);
    void reset() { m_bGuide = true; }

    engine::Array* getMoveList() const { return m_pMoveList.get(); }
    int getTargetId() const { return m_nTargetId; }
    bool getReroute() const { return m_bReroute; }
    bool getGuide() const { return m_bGuide; }

private:
    CustomLabelLinkManage() = default;
    // A new move list with the chain toward the scene, the leg on the
    // current map first; false when no chain was found.
    bool buildMoveList(int sceneId);
    void appendFinalLeg(int x, int y, int sceneId);
    void arrive();
    void attackNearestMonster();
    // The HUD's NPC dialog when it is shown; null otherwise.
    static UIBaseLayer* visibleNPCDialog();

    engine::RefPtr<engine::Array> m_pMoveList;
    int m_nTargetId = kTeleportOnly;
    bool m_bReroute = false;
    bool m_bGuide = true;
};
