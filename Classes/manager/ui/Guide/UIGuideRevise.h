#pragma once
// An older layout of the guide's steps: it binds its step nodes and resolves
// no button. No layout registration names it, so nothing in the client
// creates it.
#include <array>
#include <cstddef>
#include <utility>

#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIGuideRevise : public UILayoutWindow<UIGuideRevise> {
public:
    UI_LAYOUT_CREATOR(UIGuideRevise)
    static constexpr std::size_t kNodeCount = 36;
    // The bound node names, in binding order.
    static const std::array<const char*, kNodeCount>& nodeNames();
    static const UILayoutMembers<UIGuideRevise>& layoutMembers();
    static const UILayoutButtons<UIGuideRevise>& layoutButtons();

    engine::Node* getNode(std::size_t index) const {
        return index < kNodeCount ? m_nodes[index].get() : nullptr;
    }

private:
    template <std::size_t... I> static UILayoutMembers<UIGuideRevise> bindingRows(std::index_sequence<I...>);
    std::array<engine::RefPtr<engine::Node>, kNodeCount> m_nodes;
};
UI_LAYOUT_LOADER(UIGuideRevise, engine::LayerLoader)
