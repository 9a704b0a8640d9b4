#pragma once
// What the dungeon views share: the window pattern over their controller,
// one check line per member the layout lacks, and a controller kept only
// when one is given.
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutWindow.h"

template <class W, class Logic>
class DungeonView : public UILayoutWindow<W, Logic>, public engine::NodeLoaderListener {
public:
    void onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) override {
        uilayout::reportUnboundMembers(static_cast<const W&>(*this));
    }

protected:
    // Not held: the controller outlives its views.
    void keepLogic(Logic* logic) {
        if (logic)
            this->m_pLogic = logic;
    }
};
