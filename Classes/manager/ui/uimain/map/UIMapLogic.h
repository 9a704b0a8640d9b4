#pragma once
// The map window's controller: it owns the window's two tabs (the world map
// with its regions and the current map with its markers and NPC list) and the
// teleport popups, and it is what the HUD, the game scene, the world map node
// and the social handlers call into.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class ControlButton;
class Node;
class Touch;
} // namespace engine
namespace Packets {
class GCMarriageParPointResp;
} // namespace Packets
class CCSpriteButton;
class NpcItem;
class UICurrentlyMap;
class UIMap;
class UIMapDeliver;
class UIMapTransport;
class UIWorldMap;

class UIMapLogic : public UIBaseLogic {
public:
    // Region selectors and the scene each one asks about.
    struct Region {
        const char* selector;
        int sceneId;
    };
    static const std::vector<Region>& regions();
    // The grid range the typed coordinates are clamped to.
    static constexpr int kGridMax = 159;

    UIMapLogic();
    ~UIMapLogic() override;
    // Constructs and sets up the controller of a window; null when set-up fails.
    static UIMapLogic* createUIMapLogic(UIMap* window);
    bool init(UIMap* window);

    // ---- operations the rest of the game calls ----
    // Every walking step of the own player (the displacement is kept, not used).
    virtual void setPlayerPosition(const engine::Point& displacement);
    // The own player's path ended.
    virtual void closeMapdDstination();
    // Set at every map entry: the next opening rebuilds the NPC list and markers.
    virtual void setJump(bool on) { m_bJump = on; }
    virtual void refreshMapTransportUI();
    void refreshCurMap();
    void refreshBossPosition();
    // Grid points of far-away team-mates; null or empty hides every marker.
    virtual void updatePlayerFarawayPosition(const std::vector<engine::Point>* gridPoints);
    // The partner's position; null changes nothing.
    void updateMarriagePosition(const Packets::GCMarriageParPointResp* reply);
    // The visibility hook of the window's show-or-hide.
    void setIsClickAndVisible(bool visible);
    // Opens the paid line popup.
    void JumpFromJiaYuancheng();

    // ---- inner operations ----
    void setMap(bool world);
    void setDialog();
    // Places a child of the current-map view at a map point (pixels).
    void setNodePosition(engine::Node* node, const engine::Point& mapPoint);
    engine::Node* createOneNpc(NpcItem* npc);
    // Maps a map point into the current-map view; false while a size is zero.
    bool mapPointToView(const engine::Point& mapPoint, engine::Point& out) const;
    // Maps a touch in the picture back to a map point; false outside or while a size is zero.
    bool viewTouchToMapPoint(const engine::Point& worldPoint, engine::Point& mapPoint) const;
    void showDestination();
    // A region selector (the world map's buttons).
    void onClickRegion(int sceneId);
    // Selects a line on the paid line popup.
    void setLine(int line);

    // ---- buttons ----
    void onClickButtonCallBack_WorldMapBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_WorldMapBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MapCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_WorldMapOnLineTransBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_CurrentlyMapBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Map(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_NpcName(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MAPTransportCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MAPTransportPayBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MAPTransportOnfootBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MapDeliverCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MapDeliverPayBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MapDeliverOnfootBtn(engine::Ref* sender, engine::ControlEvent event);

    // ---- what tests and the HUD read ----
    UIMap* getWindow() const { return m_pWindow; }
    UICurrentlyMap* getCurrentlyMap() const { return m_pCurrentlyMap; }
    UIWorldMap* getWorldMap() const { return m_pWorldMap; }
    UIMapTransport* getTransport() const { return m_pTransport.get(); }
    UIMapDeliver* getDeliver() const { return m_pDeliver.get(); }
    engine::Node* getNpcContainer() const { return m_pNpcContainer; }
    engine::Array* getMarkers() const { return m_pMarkers.get(); }
    const engine::Point& getLastDisplacement() const { return m_lastDisplacement; }
    int getDestinationClosedCount() const { return m_nDestinationClosed; }
    bool getJump() const { return m_bJump; }
    // The transport popup's texts by label name, as last shown.
    const std::map<std::string, std::string>& getMapTransportTexts() const { return m_mapTransportTexts; }

private:
    void sendEmptyRequest(int id);
    void travelOnFoot();
    void payTravel();
    void applyVipCheck(engine::Node* cost, CCSpriteButton* pay);
    void rebuildMarkers();

    engine::Size m_rowSize;
    std::string m_strRowFont;
    float m_fRowFontSize = 0;
    engine::Colour3B m_rowColour;
    bool m_bJump = true;
    engine::Point m_centre;
    UIMap* m_pWindow = nullptr;
    UICurrentlyMap* m_pCurrentlyMap = nullptr;
    engine::Node* m_pNpcContainer = nullptr;
    UIWorldMap* m_pWorldMap = nullptr;
    engine::RefPtr<UIMapDeliver> m_pDeliver;
    engine::RefPtr<UIMapTransport> m_pTransport;
    engine::ControlButton* m_pSelectedNpc = nullptr;
    engine::RefPtr<engine::Array> m_pMarkers;

    std::map<std::string, std::string> m_mapTransportTexts;
    engine::Point m_lastDisplacement;
    int m_nDestinationClosed = 0;
};
