#pragma once
// The map window's frame: the two tab buttons, the close button and the two
// tab layers holding the world map and the current-map views.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/map/UIMapLogic.h"

class UIMainLogic;

class UIMap : public UILayoutWindow<UIMap, UIMapLogic>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIMap)
    ~UIMap() override;
    static const UILayoutMembers<UIMap>& layoutMembers();
    static const UILayoutButtons<UIMap>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    UI_BUTTON_HANDLER(WorldMapBtn1)
    UI_BUTTON_HANDLER(WorldMapBtn2)
    UI_BUTTON_HANDLER(MapCloseBtn)

    // Makes the controller once and keeps it.
    void initLogic();
    // The HUD's set-up of the hosted window.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);
    // The base window's show-or-hide, then the controller's hook.
    void setIsClickAndVisible(bool visible, bool registerWithStack) override;
    using UIBaseLayer::setIsClickAndVisible;

    CCSpriteButton* getWorldMapBtn1() const { return m_pWorldMapBtn1.get(); }
    CCSpriteButton* getWorldMapBtn2() const { return m_pWorldMapBtn2.get(); }
    engine::Layer* getWorldMapLayer() const { return m_pWorldMapLayer.get(); }
    engine::Layer* getCurrentlyMapLayer() const { return m_pCurrentlyMapLayer.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pWorldMapBtn1;
    engine::RefPtr<CCSpriteButton> m_pWorldMapBtn2;
    engine::RefPtr<engine::LabelTTF> m_pMapName;
    engine::RefPtr<CCSpriteButton> m_pMapCloseBtn;
    engine::RefPtr<engine::Layer> m_pWorldMapLayer;
    engine::RefPtr<engine::Layer> m_pCurrentlyMapLayer;
    engine::RefPtr<UIMapLogic> m_pHeld;
};
UI_LAYOUT_LOADER(UIMap, engine::LayerLoader)
