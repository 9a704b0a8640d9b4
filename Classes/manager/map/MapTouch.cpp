#include "manager/map/MapTouch.h"

#include "engine/base/Array.h"
#include "manager/sprite/BaseSprite.h"

namespace {

// Drawn after (over) `other` among the children of one parent: a higher z-order, or the same one and later
// arrival, as the parent sorts its children for drawing.
bool drawnOver(const engine::Node* node, const engine::Node* other) {
    if (node->getZOrder() != other->getZOrder())
        return node->getZOrder() > other->getZOrder();
    return node->getOrderOfArrival() > other->getOrderOfArrival();
}

} // namespace

bool figurePicksTouch(const BaseSprite* figure, const engine::Point& location) {
    if (!figure)
        return false;
    const BaseSprite::TouchHit own = figure->touchHitAt(location);
    if (own == BaseSprite::TouchHit::None)
        return false;
    const engine::Node* parent = figure->getParent();
    if (!parent)
        return true;
    for (engine::Ref* child : parent->getChildren()->data()) {
        const auto* other = dynamic_cast<const BaseSprite*>(child);
        if (!other || other == figure)
            continue;
        const BaseSprite::TouchHit hit = other->touchHitAt(location);
        if (hit > own || (hit == own && drawnOver(other, figure)))
            return false;
    }
    return true;
}
