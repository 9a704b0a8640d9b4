#pragma once
// The engine's own seedable random source (particle variances and the like).
#include <cstdint>

namespace engine {

void seedRandom(uint32_t seed);
// Uniform in [0, 1).
float random0To1();
// Uniform in [-1, 1).
float randomMinus1To1();

} // namespace engine
