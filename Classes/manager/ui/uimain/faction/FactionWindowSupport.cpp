#include "manager/ui/uimain/faction/FactionWindowSupport.h"

#include "engine/scene/actions/PropertyActions.h"

namespace faction_ui {

void zoomListRow(engine::Node* row, bool highlighted) {
    if (!row)
        return;
    row->stopActionByTag(kListRowZoomTag);
    engine::Action* zoom = engine::ScaleTo::create(0.05f, highlighted ? 1.05f : 1.0f);
    zoom->setTag(kListRowZoomTag);
    row->runAction(zoom);
}

} // namespace faction_ui
