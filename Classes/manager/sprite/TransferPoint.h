#pragma once
// A portal on the map. For now it carries the teleport point it stands for
// and whether it shows its name; the portal's art comes with the portals.
#include "data/map/TransOutItem.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class TransferPoint : public engine::Node {
public:
    // Auto-released, holding the point; null without a point.
    static TransferPoint* createTransFerPoint(TransOutItem* item, bool showName) {
        if (!item)
            return nullptr;
        TransferPoint* point = engine::createNode<TransferPoint>();
        if (point) {
            point->m_pItem = item;
            point->m_bShowName = showName;
        }
        return point;
    }
    TransOutItem* getTransOutItem() const { return m_pItem.get(); }
    bool getShowName() const { return m_bShowName; }

private:
    engine::RefPtr<TransOutItem> m_pItem;
    bool m_bShowName = true;
};
