#pragma once
// The NPC list's container: it carries the row template whose size and font
// the map controller copies, hidden once loaded.
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollCurrentlyMap : public UILayoutWindow<UIScrollCurrentlyMap>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIScrollCurrentlyMap)
    ~UIScrollCurrentlyMap() override;
    static const UILayoutMembers<UIScrollCurrentlyMap>& layoutMembers();
    static const UILayoutButtons<UIScrollCurrentlyMap>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::ControlButton* getTemplate() const { return m_pCurrentlyMapNPCBtn.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pCurrentlyMapNPCBtn;
    engine::RefPtr<engine::Node> m_pCurrentlyMapNPCNode;
};
UI_LAYOUT_LOADER(UIScrollCurrentlyMap, engine::LayerLoader)
