/*
 * Every draw comes from one shared generator with a fixed starting seed, so unseeded runs repeat.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g(5489u);
    return g;
}
} // namespace

void seedRandom(uint32_t seed) {
    generator().seed(seed);
}

float random0To1() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator());
}

float randomMinus1To1() {
    // 0.25 becomes -0.5.
    return random0To1() * 2.0f - 1.0f;
}

} // namespace engine
