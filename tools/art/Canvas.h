#pragma once
// A cairo picture the art tool draws into, and the files it is written as.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

// An ARGB picture with its drawing context; owns both.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Adds a small, fixed pattern of brightness to every opaque pixel, so that a
    // plain fill reads as a surface rather than a flat colour.
    void grain(int amount, uint32_t seed);

    // Writes the picture; ".jpg" and ".jpeg" paths as JPEG (no alpha), others as PNG.
    bool save(const std::string& path);

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// A colour from "rrggbb" or "rrggbbaa"; false when the text is neither.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};
bool parseColour(const std::string& hex, Colour& colour);
Colour rgb(unsigned value, double alpha = 1);
Colour shade(const Colour& colour, double factor);
void setColour(cairo_t* cr, const Colour& colour);

// A fixed hash of two numbers and a seed, for repeatable scatter.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed);

// A rounded rectangle path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

} // namespace art
