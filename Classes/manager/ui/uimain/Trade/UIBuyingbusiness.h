#pragma once
// The player-to-player trade window. For now it has no layout: it is the
// window the HUD shows and hides, linked with its controller.
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"

class UIBuyingbusiness : public engine::Layer {
public:
    static UIBuyingbusiness* create() { return engine::createNode<UIBuyingbusiness>(); }
    ~UIBuyingbusiness() override;

    // Creates the controller and links window and controller both ways.
    void initLogic();
    UIBuyingbusinessLogic* getLogic() const { return m_pLogic.get(); }

private:
    engine::RefPtr<UIBuyingbusinessLogic> m_pLogic;
};

UI_LAYOUT_LOADER(UIBuyingbusiness, engine::LayerLoader)
