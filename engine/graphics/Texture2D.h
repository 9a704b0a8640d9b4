#pragma once
// A texture: the size and format of a picture the renderer uploads.
// Headless it keeps no pixels and everything a caller can ask of it is state;
// while a pixel back end is active it also keeps its pixels (rows top to
// bottom, in its stored format) so the back end can upload them on first use
// and again after the GL context is made anew. A picture in one of the 16-bit
// formats the game asks for (RGB565 for an opaque picture, RGBA4444) is
// stored and uploaded in it, at half the memory of RGBA, as are bytes given
// in AI88 (grey and alpha); every other format, and a picture with
// see-through pixels asked for in RGB565, is stored as RGBA, 8 bits a
// channel. A texture made from a pixel source (a text) keeps none: the back
// end asks the source for them when it uploads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct Image;

// Pixel formats; the numbers are the values the game passes around.
enum class PixelFormat : int {
    RGBA8888 = 0,
    RGB888 = 1,
    RGB565 = 2,
    A8 = 3,
    I8 = 4,
    AI88 = 5,
    RGBA4444 = 6,
    RGB5A1 = 7,
};

class Texture2D : public Ref {
public:
    Texture2D();
    ~Texture2D() override;

    // A texture of the given pixel size in the given format; `contentSize` is
    // in points. The bytes, when given, are rows top to bottom in that format,
    // tightly packed; they are kept (in the stored format) while pixels are kept.
    bool initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    // Pixels in the stored format of `format`, made when asked for.
    using PixelSource = std::function<std::vector<uint8_t>()>;
    // A texture whose pixels `source` makes (again) whenever they are needed;
    // it keeps none itself.
    bool initWithPixelSource(PixelFormat format, int pixelsWide, int pixelsHigh, const Size& contentSize,
                             PixelSource source);
    // A decoded picture in the given format.
    bool initWithImage(const Image& image, PixelFormat format);
    // The same, taking the picture's pixels over instead of copying them (a
    // picture is several megabytes; the caller's is left empty).
    bool initWithImage(Image&& image, PixelFormat format);

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // In points (pixels on this build: the content scale factor is 1).
    const Size& getContentSize() const { return m_contentSize; }
    Size getContentSizeInPixels() const { return Size(float(m_pixelsWide), float(m_pixelsHigh)); }
    PixelFormat getPixelFormat() const { return m_pixelFormat; }
    bool hasPremultipliedAlpha() const { return m_premultipliedAlpha; }
    // A unique number standing in for the GL texture name.
    unsigned int getName() const { return m_name; }

    // The kept pixels in the stored format, rows top to bottom; empty when none are kept.
    const std::vector<uint8_t>& getPixels() const { return m_pixels; }
    // RGBA8888, RGB565, RGBA4444 or AI88: how the pixels are kept and
    // uploaded (16-bit words in the machine's byte order, as GL reads them;
    // AI88 as grey then alpha bytes).
    PixelFormat getStoredFormat() const { return m_storedFormat; }
    bool hasPixelSource() const { return bool(m_pixelSource); }
    // The kept pixels, or else those the pixel source makes, in the stored
    // format; empty when there are neither.
    std::vector<uint8_t> storedPixels() const;
    // The same as RGBA, 8 bits a channel.
    std::vector<uint8_t> rgbaPixels() const;
    bool hasPixels() const { return !m_pixels.empty(); }
    // Changes whenever the texture is initialised again, so an upload can tell it is stale.
    unsigned int getVersion() const { return m_version; }

    // Whether new textures keep their pixels; a pixel back end turns it on
    // while it exists. Off at start.
    static void setKeepPixels(bool keep);
    static bool keepsPixels();

    // The texture cache's key (the full path), empty for textures made in code.
    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& key) { m_key = key; }

    // Whether the pixels came from the picture file named by the key, so a
    // back end that has uploaded them can let them go and read the file
    // again when its context is made anew.
    bool isFromFile() const { return m_fromFile; }
    void setFromFile(bool fromFile) { m_fromFile = fromFile; }
    // Frees the kept pixels (the GL holds its own copy once uploaded).
    void releasePixels() { std::vector<uint8_t>().swap(m_pixels); }

    // The format new textures get when the load asks for none (RGBA8888 at start).
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat defaultAlphaPixelFormat();
    // Bits per pixel of a format.
    static unsigned int bitsPerPixelForFormat(PixelFormat format);
    // The stored format of a picture loaded in `format`.
    static PixelFormat storedFormatFor(PixelFormat format);
    // RGBA pixels (8 bits a channel) in a stored format, each channel rounded
    // to the nearest value it can hold.
    static std::vector<uint8_t> packPixels(const std::vector<uint8_t>& rgba, PixelFormat stored);

private:
    // initWithData's state for a picture of that size, and its alpha kind.
    bool initShapeOf(const Image& image, PixelFormat format);
    // Whether the picture's pixels are to be kept (while pixels are kept, and when they are whole).
    static bool keepsPixelsOf(const Image& image);

    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Size m_contentSize;
    PixelFormat m_pixelFormat = PixelFormat::RGBA8888;
    PixelFormat m_storedFormat = PixelFormat::RGBA8888;
    bool m_premultipliedAlpha = false;
    bool m_fromFile = false;
    unsigned int m_name = 0;
    unsigned int m_version = 0;
    std::vector<uint8_t> m_pixels;
    PixelSource m_pixelSource;
    std::string m_key;
};

} // namespace engine
