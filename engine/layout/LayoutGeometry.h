#pragma once
// Positions, sizes and scales of a layout, made absolute against the
// container (the parent's content size, or the size given for a file's root)
// and the resolution scale. Coordinates are y-up from the container's
// bottom-left. Percentages truncate toward zero.
#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

// An unknown type keeps the stored values.
Point layoutAbsolutePosition(const Point& stored, uint32_t type, const Size& container,
                             float resolutionScale);
Size layoutAbsoluteSize(const Size& stored, uint32_t type, const Size& container, float resolutionScale);
// Type 1 multiplies by the resolution scale; every other type keeps the value.
float layoutScaledValue(float stored, uint32_t type, float resolutionScale);

} // namespace engine
