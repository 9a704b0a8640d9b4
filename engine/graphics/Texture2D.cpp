/*
 * Holds a texture's size, formats and, while pixels are kept, its bytes, and converts between the
 * format asked for and the stored one. Each init goes through initWithData, which clears the old
 * pixels and source and raises the version; the other inits then set the stored format, source,
 * alpha kind or pixels, so their own assignments must follow that call. The keep-pixels switch and
 * the default format are shared by all textures.
 */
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

// Scales a channel of `bits` bits to 0..255, rounded to nearest, so the largest value gives
// exactly 255. Five bits with value 16: (4080 + 15) / 31 = 132, which narrow turns back into 16.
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
            // Copied rather than read through a cast pointer, since `in` may have any alignment.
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
            // Red is the top five bits, green the middle six, blue the low five: 0x07E0 has only
            // green set, at 63, and gives 0, 255, 0.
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

// Stops at the first alpha byte that is not 255; a picture without pixels counts as opaque.
bool isOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255)
            return false;
    return true;
}

// The reverse of expand, rounded to nearest: 132 in five bits is (4092 + 127) / 255 = 16.
unsigned narrow(unsigned value, unsigned bits) {
    const unsigned max = (1u << bits) - 1;
    return (value * max + 127) / 255;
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
    // Checked before anything is changed, so a refused call leaves the texture as it was.
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        errorLog("Texture2D: invalid size %dx%d", pixelsWide, pixelsHigh);
        return false;
    }
    ++m_version;
    m_pixels.clear();
    m_pixelSource = nullptr;
    // A texture made without pixels is a render target or a stand-in; it stays RGBA.
    m_storedFormat = data ? storedFormatFor(format) : PixelFormat::RGBA8888;
    if (data && g_keepPixels) {
        const std::size_t count = std::size_t(pixelsWide) * std::size_t(pixelsHigh);
        const auto* bytes = static_cast<const uint8_t*>(data);
        // Apart from RGBA, the formats stored as themselves all take two bytes a pixel. The rest
        // become RGBA: 4x4 pixels of RGB888 go from 48 bytes to 64.
        if (m_storedFormat == format && format != PixelFormat::RGBA8888)
            m_pixels.assign(bytes, bytes + count * 2);
        else
            m_pixels = toRgba(bytes, format, count);
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    m_pixelFormat = format;
    m_premultipliedAlpha = false;
    return true;
}

bool Texture2D::initWithPixelSource(PixelFormat format, int pixelsWide, int pixelsHigh,
                                    const Size& contentSize, PixelSource source) {
    if (!initWithData(nullptr, format, pixelsWide, pixelsHigh, contentSize))
        return false;
    // Set after initWithData, which picks RGBA for null data and drops any earlier source. The
    // source must deliver this format.
    m_storedFormat = storedFormatFor(format);
    m_pixelSource = std::move(source);
    return true;
}

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    if (!initShapeOf(image, format))
        return false;
    if (keepsPixelsOf(image))
        m_pixels =
            m_storedFormat == PixelFormat::RGBA8888 ? image.pixels : packPixels(image.pixels, m_storedFormat);
    return true;
}

bool Texture2D::initWithImage(Image&& image, PixelFormat format) {
    if (!initShapeOf(image, format))
        return false;
    if (keepsPixelsOf(image))
        m_pixels = m_storedFormat == PixelFormat::RGBA8888 ? std::move(image.pixels)
                                                           : packPixels(image.pixels, m_storedFormat);
    // Emptied even when the pixels were packed or not kept, so the large buffer is freed here.
    // After a failed init the picture is untouched.
    image.pixels = std::vector<uint8_t>();
    return true;
}

// Runs before pixels are stored: it leaves m_pixels empty and settles m_storedFormat, by which
// both initWithImage overloads choose between plain RGBA and packPixels. AI88 becomes RGBA here
// because packPixels does not pack it.
bool Texture2D::initShapeOf(const Image& image, PixelFormat format) {
    if (!initWithData(nullptr, format, image.width, image.height,
                      Size(float(image.width), float(image.height))))
        return false;
    // A picture is kept as RGBA or in one of the 16-bit colour formats.
    m_storedFormat = format == PixelFormat::AI88 ? PixelFormat::RGBA8888 : storedFormatFor(format);
    // RGB565 has no alpha: a picture with see-through pixels keeps them.
    if (m_storedFormat == PixelFormat::RGB565 && !isOpaque(image))
        m_storedFormat = PixelFormat::RGBA8888;
    m_premultipliedAlpha = image.premultiplied;
    return true;
}

bool Texture2D::keepsPixelsOf(const Image& image) {
    // A 2x2 picture needs 16 bytes; with any other count the texture gets its size but no pixels,
    // and the init still succeeds.
    return g_keepPixels && image.pixels.size() == std::size_t(image.width) * std::size_t(image.height) * 4;
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    g_defaultPixelFormat = format;
}

PixelFormat Texture2D::defaultAlphaPixelFormat() {
    return g_defaultPixelFormat;
}

// Kept pixels win; without them the source runs again on each call.
std::vector<uint8_t> Texture2D::storedPixels() const {
    if (m_pixels.empty() && m_pixelSource)
        return m_pixelSource();
    return m_pixels;
}

std::vector<uint8_t> Texture2D::rgbaPixels() const {
    std::vector<uint8_t> stored = storedPixels();
    if (m_storedFormat == PixelFormat::RGBA8888)
        return stored;
    // Every stored format but RGBA has two bytes a pixel, so 32 bytes are 16 pixels and become 64
    // bytes.
    return toRgba(stored.data(), m_storedFormat, stored.size() / 2);
}

PixelFormat Texture2D::storedFormatFor(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGB565:
    case PixelFormat::RGBA4444:
    case PixelFormat::AI88:
        return format;
    default:
        return PixelFormat::RGBA8888;
    }
}

std::vector<uint8_t> Texture2D::packPixels(const std::vector<uint8_t>& rgba, PixelFormat stored) {
    if (stored != PixelFormat::RGB565 && stored != PixelFormat::RGBA4444)
        return rgba;
    const std::size_t count = rgba.size() / 4;
    std::vector<uint8_t> out(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Opaque red (255, 0, 0, 255) becomes 0xF800 in RGB565, which drops the alpha, and 0xF00F
        // in RGBA4444.
        const uint16_t word = stored == PixelFormat::RGB565
                                  ? uint16_t(narrow(p[0], 5) << 11 | narrow(p[1], 6) << 5 | narrow(p[2], 5))
                                  : uint16_t(narrow(p[0], 4) << 12 | narrow(p[1], 4) << 8 |
                                             narrow(p[2], 4) << 4 | narrow(p[3], 4));
        std::memcpy(&out[i * 2], &word, 2);
    }
    return out;
}

// Answers for the format asked about, not the stored one: A8 gives 8 although such a texture is
// stored as RGBA.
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
