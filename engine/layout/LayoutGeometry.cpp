/*
 * Resolves stored values by a switch on their type id, keeping no state, so the same inputs give
 * the same result.
 */
#include "engine/layout/LayoutGeometry.h"

#include <cmath>

#include "engine/layout/LayoutDocument.h"

namespace engine {

namespace {

// std::trunc rather than an int cast: a huge stored value must not overflow.
float percentOf(float whole, float percent) {
    // A whole of 320 at 33 percent is 105.6 and gives 105; at -33 percent it gives -105, where
    // rounding down would give -106.
    return std::trunc(whole * percent / 100.0f);
}

} // namespace

Point layoutAbsolutePosition(const Point& p, uint32_t type, const Size& c, float s) {
    switch (type) {
    case kLayoutPositionTopLeft:
        // The stored y counts down from the top edge: (10, 20) in a 480 by 320 container becomes
        // (10, 300).
        return Point(p.x, c.height - p.y);
    case kLayoutPositionTopRight:
        return Point(c.width - p.x, c.height - p.y);
    case kLayoutPositionBottomRight:
        return Point(c.width - p.x, p.y);
    case kLayoutPositionPercent:
        return Point(percentOf(c.width, p.x), percentOf(c.height, p.y));
    case kLayoutPositionMultiplyResolution:
        return Point(p.x * s, p.y * s);
    default:
        return p;
    }
}

Size layoutAbsoluteSize(const Size& z, uint32_t type, const Size& c, float s) {
    switch (type) {
    case kLayoutSizePercent:
        return Size(percentOf(c.width, z.width), percentOf(c.height, z.height));
    case kLayoutSizeRelativeContainer:
        // The stored size is what is left free: 40 by 20 in a 480 by 320 container gives 440 by
        // 300.
        return Size(c.width - z.width, c.height - z.height);
    case kLayoutSizeHorizontalPercent:
        return Size(percentOf(c.width, z.width), z.height);
    case kLayoutSizeVerticalPercent:
        return Size(z.width, percentOf(c.height, z.height));
    case kLayoutSizeMultiplyResolution:
        return Size(z.width * s, z.height * s);
    default:
        return z;
    }
}

float layoutScaledValue(float v, uint32_t type, float s) {
    return type == kLayoutScaleMultiplyResolution ? v * s : v;
}

} // namespace engine
