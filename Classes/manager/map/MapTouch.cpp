#include "manager/map/MapTouch.h"

#include "engine/base/Array.h"
#include "engine/scene/Touch.h"
#include "manager/sprite/BaseSprite.h"

namespace {

// Off-centre distances closer than this count as the same.
constexpr float kSameDistance = 0.05f;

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
    const float offCentre = figure->touchOffCentre(location);
    for (engine::Ref* child : parent->getChildren()->data()) {
        const auto* other = dynamic_cast<const BaseSprite*>(child);
        if (!other || other == figure)
            continue;
        const BaseSprite::TouchHit hit = other->touchHitAt(location);
        if (hit == BaseSprite::TouchHit::None || hit < own)
            continue;
        if (hit > own)
            return false;
        // Drawn boxes hold see-through corners: of two figures whose boxes meet under the finger, the one
        // whose middle is nearer is the one touched, and the one in front where both are as near.
        const float otherOffCentre = other->touchOffCentre(location);
        if (otherOffCentre < offCentre - kSameDistance)
            return false;
        if (otherOffCentre <= offCentre + kSameDistance && drawnOver(other, figure))
            return false;
    }
    return true;
}

bool figureTakesTouch(const BaseSprite* figure, const engine::Touch* touch) {
    return touch && !touchTakenAboveTheMap(touch) && figurePicksTouch(figure, touch->getLocation());
}
