/*
 * Plain colour and blend values, compared member by member. Four-channel byte colours, 0 to 255,
 * convert explicitly to floats from 0 to 1.
 */
#pragma once
#include <cstdint>

namespace engine {

struct Colour3B {
    uint8_t r = 0, g = 0, b = 0;
    constexpr Colour3B() = default;
    constexpr Colour3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Colour3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Colour3B& o) const { return !(*this == o); }
    // Only declared here, as the struct is still incomplete at this point; the definitions are in
    // Colour.cpp.
    static const Colour3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

// Alpha defaults to 0, so an untouched colour is fully transparent black.
struct Colour4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Colour4B() = default;
    constexpr Colour4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Colour4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Colour4B& o) const { return !(*this == o); }
};

struct Colour4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Colour4F() = default;
    constexpr Colour4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 255 to 1 and 51 to 0.2; integer division would turn 51 into 0.
    explicit Colour4F(const Colour4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    bool operator==(const Colour4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// GL blend factors as the game names them.
enum : unsigned int {
    GL_FACTOR_ZERO = 0,
    GL_FACTOR_ONE = 1,
    GL_FACTOR_SRC_ALPHA = 770,
    GL_FACTOR_ONE_MINUS_SRC_ALPHA = 771,
};

// The defaults suit colours already multiplied by their alpha: the source is added whole, and at
// source alpha 0.25 the destination keeps 75%.
struct BlendFunc {
    unsigned int src = GL_FACTOR_ONE;
    unsigned int dst = GL_FACTOR_ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

} // namespace engine
