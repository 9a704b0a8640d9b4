#pragma once
// Primitive drawing for a node's own draw step, in that node's space.
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

namespace engine {

// The filled rectangle between two opposite corners.
void drawSolidRect(const Point& origin, const Point& destination, const Colour4F& colour);

} // namespace engine
