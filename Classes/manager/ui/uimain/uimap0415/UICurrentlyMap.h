#pragma once
// The current-map tab: the map picture with the player, walk-target, boss and
// team-mate markers, the NPC list and two number boxes to walk to a cell.
#include <array>

#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoader.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/uimap0415/UICurrentMapClick.h"

class UICurrentlyMap : public UILayoutWindow<UICurrentlyMap, UIMapLogic>,
                       public engine::NodeLoaderListener,
                       public engine::EditBoxDelegate {
public:
    static constexpr int kTeamMarkers = 3;
    UI_LAYOUT_CREATOR(UICurrentlyMap)
    ~UICurrentlyMap() override;
    static const UILayoutMembers<UICurrentlyMap>& layoutMembers();
    static const UILayoutButtons<UICurrentlyMap>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    UI_BUTTON_HANDLER(CurrentlyMapBtn)
    UI_BUTTON_HANDLER(Map)
    void setLogic(UIMapLogic* logic) { m_pLogic = logic; }

    // A number box finished: its text becomes its value clamped to the grid.
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    // The clamp of a typed coordinate: text that is no number counts as 0.
    static int clampCoordinate(const std::string& text);
    // A tap: inside the picture the player walks there.
    void touch(engine::Touch* touch);
    // Places and blinks the walk-target marker at the end of the own path.
    void setDestinationPosition();
    void setBossPosition(bool visible, const engine::Point& gridPoint);

    engine::Sprite* getPicture() const { return m_pCurrentlyMapSprite.get(); }
    CustomScrollView* getScroll() const { return m_pScrollCurrentlyMap.get(); }
    CustomEditBox* getInputX() const { return m_pCurrentlyMapInputboxX.get(); }
    CustomEditBox* getInputY() const { return m_pCurrentlyMapInputboxY.get(); }
    engine::Sprite* getPlayer() const { return m_pPlayer.get(); }
    engine::Sprite* getDestination() const { return m_pDestination.get(); }
    engine::Sprite* getBoss() const { return m_pCurrentlyMapBoss.get(); }
    UICurrentMapClick* getClick() const { return m_pClickMap.get(); }
    engine::Sprite* getTeamMarker(int index) const;

private:
    engine::RefPtr<engine::Sprite> m_pCurrentlyMapSprite;
    engine::RefPtr<CustomScrollView> m_pScrollCurrentlyMap;
    engine::RefPtr<CustomEditBox> m_pCurrentlyMapInputboxX;
    engine::RefPtr<CustomEditBox> m_pCurrentlyMapInputboxY;
    engine::RefPtr<engine::Sprite> m_pPlayer;
    engine::RefPtr<engine::Sprite> m_pDestination;
    engine::RefPtr<engine::Sprite> m_pCurrentlyMapBoss;
    engine::RefPtr<UICurrentMapClick> m_pClickMap;
    std::array<engine::RefPtr<engine::Sprite>, kTeamMarkers> m_arrTeam;
};
UI_LAYOUT_LOADER(UICurrentlyMap, engine::LayerLoader)
