#pragma once
// The world-map tab: the world picture, one button per region and the
// partner's position with the button that transports the player there.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/map/UIMapLogic.h"

class UIWorldMap : public UILayoutWindow<UIWorldMap, UIMapLogic> {
public:
    static constexpr int kBoundRegions = 13;
    UI_LAYOUT_CREATOR(UIWorldMap)
    ~UIWorldMap() override;
    static const UILayoutMembers<UIWorldMap>& layoutMembers();
    static const UILayoutButtons<UIWorldMap>& layoutButtons();
    // Region button I asks about the scene of row I of the controller's region table.
    template <int I> void onClickRegion(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
        if (m_pLogic)
            m_pLogic->onClickRegion(UIMapLogic::regions()[I].sceneId);
    }
    UI_BUTTON_HANDLER(WorldMapOnLineTransBtn)
    void setLogic(UIMapLogic* logic) { m_pLogic = logic; }

    engine::Sprite* getBackground() const { return m_pUIWorldMapbg.get(); }
    engine::LabelTTF* getDirection() const { return m_pWorldMapOnLineDirection.get(); }
    engine::LabelTTF* getCoordinate() const { return m_pWorldMapOnLineCoordinate.get(); }
    engine::Node* getOnLineNode() const { return m_pWorldMapOnLineNode.get(); }
    engine::LabelTTF* getOffLineLabel() const { return m_pWorldMapOffLineLabel.get(); }
    CCSpriteButton* getRegionButton(int index) const;

private:
    engine::RefPtr<engine::Sprite> m_pUIWorldMapbg;
    std::array<engine::RefPtr<CCSpriteButton>, kBoundRegions> m_arrRegions;
    engine::RefPtr<engine::LabelTTF> m_pWorldMapOnLineText;
    engine::RefPtr<engine::LabelTTF> m_pWorldMapOnLineDirection;
    engine::RefPtr<engine::LabelTTF> m_pWorldMapOnLineCoordinate;
    engine::RefPtr<CCSpriteButton> m_pWorldMapOnLineTransBtn;
    engine::RefPtr<engine::Node> m_pWorldMapOnLineNode;
    engine::RefPtr<engine::LabelTTF> m_pWorldMapOffLineLabel;
};
UI_LAYOUT_LOADER(UIWorldMap, engine::LayerLoader)
