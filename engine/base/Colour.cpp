/*
 * Defines the named colours; constexpr construction from constants sets them before any dynamic
 * initialiser runs, so other files' static objects can use them.
 */
#include "engine/base/Colour.h"

namespace engine {
const Colour3B Colour3B::WHITE(255, 255, 255);
const Colour3B Colour3B::BLACK(0, 0, 0);
const Colour3B Colour3B::RED(255, 0, 0);
const Colour3B Colour3B::GREEN(0, 255, 0);
const Colour3B Colour3B::BLUE(0, 0, 255);
const Colour3B Colour3B::YELLOW(255, 255, 0);
const Colour3B Colour3B::MAGENTA(255, 0, 255);
const Colour3B Colour3B::ORANGE(255, 127, 0);
const Colour3B Colour3B::GRAY(166, 166, 166);
} // namespace engine
