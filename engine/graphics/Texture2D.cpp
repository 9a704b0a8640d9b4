#include "engine/graphics/Texture2D.h"

#include <atomic>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/graphics/GpuRelease.h"
#include "engine/graphics/Image.h"

namespace engine {

namespace {
// Read by the asynchronous loader when a request is made, on the GL thread.
PixelFormat g_defaultPixelFormat = PixelFormat::RGBA8888;
std::atomic<unsigned int> g_nextName{1};
bool g_keepPixels = false;

uint8_t expand(unsigned value, unsigned bits) {
    const unsigned max = (1u << bits) - 1;
    return uint8_t((value * 255 + max / 2) / max);
}

// Tightly packed rows of `format` to RGBA; 16-bit formats are in the
// machine's byte order, as GL reads them.
std::vector<uint8_t> toRgba(const uint8_t* in, PixelFormat format, std::size_t count) {
    std::vector<uint8_t> out(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        uint8_t* o = &out[i * 4];
        uint16_t word = 0;
        switch (format) {
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
            std::memcpy(&word, in + i * 2, 2);
            break;
        default:
            break;
        }
        switch (format) {
        case PixelFormat::RGBA8888:
            std::memcpy(o, in + i * 4, 4);
            break;
        case PixelFormat::RGB888:
            std::memcpy(o, in + i * 3, 3);
            o[3] = 255;
            break;
        case PixelFormat::RGB565:
            o[0] = expand(word >> 11, 5), o[1] = expand((word >> 5) & 63, 6), o[2] = expand(word & 31, 5);
            o[3] = 255;
            break;
        case PixelFormat::A8:
            o[0] = o[1] = o[2] = 0;
            o[3] = in[i];
            break;
        case PixelFormat::I8:
            o[0] = o[1] = o[2] = in[i];
            o[3] = 255;
            break;
        case PixelFormat::AI88:
            o[0] = o[1] = o[2] = in[i * 2];
            o[3] = in[i * 2 + 1];
            break;
        case PixelFormat::RGBA4444:
            o[0] = expand(word >> 12, 4), o[1] = expand((word >> 8) & 15, 4);
            o[2] = expand((word >> 4) & 15, 4), o[3] = expand(word & 15, 4);
            break;
        case PixelFormat::RGB5A1:
            o[0] = expand(word >> 11, 5), o[1] = expand((word >> 6) & 31, 5),
            o[2] = expand((word >> 1) & 31, 5);
            o[3] = (word & 1) ? 255 : 0;
            break;
        }
    }
    return out;
}

} // namespace

Texture2D::Texture2D() : m_name(g_nextName++) {}

Texture2D::~Texture2D() {
    notifyGpuRelease(GpuObject::Texture, m_name);
}

void Texture2D::setKeepPixels(bool keep) {
    g_keepPixels = keep;
}

bool Texture2D::keepsPixels() {
    return g_keepPixels;
}

bool Texture2D::initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                             const Size& contentSize) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        errorLog("Texture2D: invalid size %dx%d", pixelsWide, pixelsHigh);
        return false;
    }
    ++m_version;
    m_pixels.clear();
    if (data && g_keepPixels)
        m_pixels = toRgba(static_cast<const uint8_t*>(data), format,
                          std::size_t(pixelsWide) * std::size_t(pixelsHigh));
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    m_pixelFormat = format;
    m_premultipliedAlpha = false;
    return true;
}

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    if (!initShapeOf(image, format))
        return false;
    if (keepsPixelsOf(image))
        m_pixels = image.pixels;
    return true;
}

bool Texture2D::initWithImage(Image&& image, PixelFormat format) {
    if (!initShapeOf(image, format))
        return false;
    if (keepsPixelsOf(image))
        m_pixels = std::move(image.pixels);
    image.pixels = std::vector<uint8_t>();
    return true;
}

bool Texture2D::initShapeOf(const Image& image, PixelFormat format) {
    if (!initWithData(nullptr, format, image.width, image.height,
                      Size(float(image.width), float(image.height))))
        return false;
    m_premultipliedAlpha = image.premultiplied;
    return true;
}

bool Texture2D::keepsPixelsOf(const Image& image) {
    return g_keepPixels && image.pixels.size() == std::size_t(image.width) * std::size_t(image.height) * 4;
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    g_defaultPixelFormat = format;
}

PixelFormat Texture2D::defaultAlphaPixelFormat() {
    return g_defaultPixelFormat;
}

unsigned int Texture2D::bitsPerPixelForFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
        return 32;
    case PixelFormat::RGB888:
        return 24;
    case PixelFormat::RGB565:
    case PixelFormat::AI88:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1:
        return 16;
    case PixelFormat::A8:
    case PixelFormat::I8:
        return 8;
    }
    return 0;
}

} // namespace engine
