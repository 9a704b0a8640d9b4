#include "engine/graphics/Texture2D.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/graphics/Image.h"

namespace engine {

namespace {
// Read by the asynchronous loader when a request is made, on the GL thread.
PixelFormat g_defaultPixelFormat = PixelFormat::RGBA8888;
std::atomic<unsigned int> g_nextName{1};
} // namespace

Texture2D::Texture2D() : m_name(g_nextName++) {}

Texture2D::~Texture2D() = default;

bool Texture2D::initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                             const Size& contentSize) {
    (void)data;
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        errorLog("Texture2D: invalid size %dx%d", pixelsWide, pixelsHigh);
        return false;
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    m_pixelFormat = format;
    m_premultipliedAlpha = false;
    return true;
}

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    if (!initWithData(nullptr, format, image.width, image.height,
                      Size(float(image.width), float(image.height))))
        return false;
    m_premultipliedAlpha = image.premultiplied;
    return true;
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
