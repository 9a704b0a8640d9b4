/*
 * Draws into a cairo image surface and writes it as PNG or, when the path ends that way, as JPEG
 * through libjpeg. Code that touches pixels directly flushes the surface first, and marks it dirty
 * after changing it. The free functions turn hex text or packed numbers into Colour values from 0
 * to 1, and lay down paths that the caller then fills or strokes.
 */
#include "Canvas.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace art {

// The context is made from m_surface, so m_surface must stay declared before m_cr: members are
// initialised in declaration order.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::grain(int amount, uint32_t seed) {
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < m_height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < m_width; ++x) {
            const uint32_t pixel = row[x];
            const int a = static_cast<int>(pixel >> 24);
            // ARGB32 holds colours premultiplied by alpha. At full alpha they equal the plain
            // colours, so they can be shifted freely; a translucent pixel's channels must not rise
            // above its alpha.
            if (a != 255)
                continue;
            // Gives -amount to amount: with amount 3 the remainder is 0 to 6 and delta -3 to 3.
            // One delta serves all three channels, so brightness moves and hue hardly does.
            const int delta = static_cast<int>(hash(x, y, seed) % (2 * amount + 1)) - amount;
            auto channel = [&](int shift) {
                const int value = static_cast<int>((pixel >> shift) & 0xff) + delta;
                return static_cast<uint32_t>(std::clamp(value, 0, 255)) << shift;
            };
            row[x] = 0xff000000u | channel(16) | channel(8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(m_surface);
}

namespace {

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool saveJpeg(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space and input_components set beforehand, and would overwrite a quality
    // chosen earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> line(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        // next_scanline is advanced by jpeg_write_scanlines. Dropping the alpha of premultiplied
        // pixels leaves translucent ones as they would look over black.
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < width; ++x) {
            line[x * 3] = static_cast<unsigned char>(pixels[x] >> 16);
            line[x * 3 + 1] = static_cast<unsigned char>(pixels[x] >> 8);
            line[x * 3 + 2] = static_cast<unsigned char>(pixels[x]);
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed save.
    return std::fclose(file) == 0;
}

} // namespace

bool Canvas::save(const std::string& path) {
    if (endsWith(path, ".jpg") || endsWith(path, ".jpeg"))
        return saveJpeg(m_surface, path);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool parseColour(const std::string& hex, Colour& colour) {
    // The digit check comes first because std::stoul would throw on other text or accept a sign.
    // On false the colour is left as it was.
    if ((hex.size() != 6 && hex.size() != 8) ||
        hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    const unsigned long value = std::stoul(hex, nullptr, 16);
    // Six digits gain an opaque alpha: "ff8000" becomes 0xff8000ff, so r is 1, g 128/255, b 0 and
    // a 1.
    const unsigned long full = hex.size() == 6 ? (value << 8) | 0xff : value;
    colour.r = ((full >> 24) & 0xff) / 255.0;
    colour.g = ((full >> 16) & 0xff) / 255.0;
    colour.b = ((full >> 8) & 0xff) / 255.0;
    colour.a = (full & 0xff) / 255.0;
    return true;
}

Colour rgb(unsigned value, double alpha) {
    return Colour{((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0,
                  alpha};
}

Colour shade(const Colour& colour, double factor) {
    auto scale = [factor](double v) { return std::clamp(v * factor, 0.0, 1.0); };
    return Colour{scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

void setColour(cairo_t* cr, const Colour& colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    // Unsigned arithmetic wraps, so the same inputs give the same value on any platform.
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so 20 on a 30 x 42 box becomes 15 and the
    // corners never overlap.
    radius = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

} // namespace art
