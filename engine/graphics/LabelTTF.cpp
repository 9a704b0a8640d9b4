/*
 * Turns a string and its font settings into a texture that the sprite base class shows. The create
 * functions lead through initWithString to setString and from there to updateTexture; the setters
 * ignore an equal value, otherwise store the new one and call updateTexture as well. That method
 * lays out the text, places the lines in m_lines and makes a texture, whose pixels renderLines
 * produces later on request. Settings must be stored before updateTexture runs, because it reads
 * them from the members.
 */
#include "engine/graphics/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/LabelText.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

namespace {

// 16,777,216 pixels, which at two bytes each is 32 MiB.
constexpr std::size_t kMaxTextPixels = std::size_t(4096) * 4096;

// White text whose alpha is the glyphs' coverage, so the label's colour and
// opacity tint it through the quad's corner colours: grey and alpha bytes
// (AI88), the grey always white.
std::vector<uint8_t> renderLines(const std::vector<LabelLine>& lines, const std::string& fontName,
                                 float fontSize, int width, int height, LabelFontProvider& provider) {
    // All alpha bytes start at 0, so whatever no glyph covers stays transparent.
    std::vector<uint8_t> pixels(std::size_t(width) * std::size_t(height) * 2, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 2)
        pixels[i] = 255;
    // One ascender serves the whole text, so glyphs taken from different faces still share a
    // baseline.
    const float ascender = provider.ascender(fontName, fontSize);
    GlyphBitmap glyph;
    for (const LabelLine& line : lines) {
        float pen = line.x;
        // The line's y is its top, while glyphs hang from the baseline: y 10 with ascender 11.6
        // gives row 22.
        const int baseline = int(std::lround(line.y + ascender));
        for (char32_t c : decodeUtf8(line.text)) {
            if (provider.renderGlyph(fontName, fontSize, c, &glyph)) {
                // Only the drawing position is rounded; pen keeps its fraction, so errors do not
                // add up. Advances of 6.4 put three glyphs at 0, 6 and 13.
                const int left = int(std::lround(pen)) + glyph.left;
                const int top = baseline - glyph.top;
                for (int gy = 0; gy < glyph.height; ++gy) {
                    const int y = top + gy;
                    // Text larger than the label's dimensions can start at negative positions or
                    // run past the edge; the parts outside are cut off here and in the column
                    // test.
                    if (y < 0 || y >= height)
                        continue;
                    for (int gx = 0; gx < glyph.width; ++gx) {
                        const int x = left + gx;
                        if (x < 0 || x >= width)
                            continue;
                        // Two bytes per pixel, alpha second: with width 10, the pixel at x 3, y 2
                        // has its alpha at 23 * 2 + 1 = 47.
                        uint8_t& a = pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 2 + 1];
                        // Neighbouring glyph boxes may overlap. Taking the larger value keeps an
                        // empty corner of one from erasing the other.
                        a = std::max(
                            a, glyph.coverage[std::size_t(gy) * std::size_t(glyph.width) + std::size_t(gx)]);
                    }
                }
            }
            // Runs for characters that could not be drawn too, so the rest of the line stays where
            // the layout put it.
            pen += provider.advance(fontName, fontSize, c);
        }
    }
    return pixels;
}

} // namespace

LabelTTF::LabelTTF() = default;

LabelTTF::~LabelTTF() = default;

LabelTTF* LabelTTF::create() {
    return makeLabel<LabelTTF>([](LabelTTF* l) { return l->init(); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return makeLabel<LabelTTF>([&](LabelTTF* l) { return l->initWithString(text, fontName, fontSize); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment) {
    return makeLabel<LabelTTF>(
        [&](LabelTTF* l) { return l->initWithString(text, fontName, fontSize, dimensions, hAlignment); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeLabel<LabelTTF>([&](LabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

bool LabelTTF::init() {
    return initWithString("", "Helvetica", 12);
}

// Each shorter form passes to a longer one through a virtual call, so an override of the longest
// form is reached from all of them.
bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, Size(), kTextAlignmentCenter, kVerticalTextAlignmentTop);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment) {
    return initWithString(text, fontName, fontSize, dimensions, hAlignment, kVerticalTextAlignmentTop);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Sprite::init())
        return false;
    // Assigned directly, as each setter would run a texture update of its own. The result does not
    // depend on the texture: a label whose texture could not be made still initialises.
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // The texture must be made even when the text equals the one held before.
    m_initialising = true;
    setString(text);
    m_initialising = false;
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_string && !m_initialising)
        return;
    m_string = text;
    // Cleared before the update, so a setString with the same text from within an overriding
    // updateTexture returns early instead of recursing.
    m_initialising = false;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == m_fontName)
        return;
    m_fontName = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize == m_fontSize)
        return;
    m_fontSize = fontSize;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions)
        return;
    m_dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == m_hAlignment)
        return;
    m_hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == m_vAlignment)
        return;
    m_vAlignment = alignment;
    updateTexture();
}

void LabelTTF::setLineGap(float gap) {
    if (gap == m_lineGap)
        return;
    m_lineGap = gap;
    updateTexture();
}

// Rebuilds the line positions, texture and content size from the current settings. It is virtual,
// so the setters also reach an override.
bool LabelTTF::updateTexture() {
    TextLayout layout = layoutText(decodeUtf8(m_string), m_fontName, m_fontSize, m_dimensions.width,
                                   m_lineGap, LabelFontSystem::getInstance().provider());
    // A positive dimension is used as it is; otherwise the measured extent is rounded up, 40.3
    // becoming 41. Each side is decided separately, so a fixed width can go with a measured
    // height.
    const float width = m_dimensions.width > 0 ? m_dimensions.width : std::ceil(layout.width);
    const float height = m_dimensions.height > 0 ? m_dimensions.height : std::ceil(layout.height);

    m_lines.clear();
    // Offset of the whole block: with height 100 and 30 of text, centre gives 35 and bottom 70. It
    // turns negative when the text is taller than the label.
    float blockTop = 0;
    if (m_vAlignment == kVerticalTextAlignmentCenter)
        blockTop = (height - layout.height) / 2;
    else if (m_vAlignment == kVerticalTextAlignmentBottom)
        blockTop = height - layout.height;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        LabelLine placed;
        placed.text = encodeUtf8(line.text);
        placed.width = line.width;
        // Each line is aligned by its own width: in a label 100 wide, a line of 40 starts at 30
        // when centred and at 60 when right-aligned.
        if (m_hAlignment == kTextAlignmentCenter)
            placed.x = (width - line.width) / 2;
        else if (m_hAlignment == kTextAlignmentRight)
            placed.x = width - line.width;
        // With a line height of 14 and a gap of 2, the third line starts 32 below the block's top.
        placed.y = blockTop + float(i) * (layout.lineHeight + m_lineGap);
        m_lines.push_back(std::move(placed));
    }

    RefPtr<Texture2D> texture;
    if (width > 0 && height > 0) {
        texture = RefPtr<Texture2D>::adopt(new Texture2D());
        // Pixel counts are whole, while the texture's size stays as asked: a width of 100.5 takes
        // 101 pixels.
        const int pixelsWide = int(std::ceil(width)), pixelsHigh = int(std::ceil(height));
        // The text is drawn into pixels only when a back end uploads it, and
        // again should it need them again: a label that is never shown costs
        // none. A label far beyond any screen is measured but not drawn,
        // rather than taking gigabytes.
        bool made = false;
        // Converted before multiplying, so large sides do not overflow int. When the test fails,
        // the texture is made with the same size but no pixel data.
        if (Texture2D::keepsPixels() && std::size_t(pixelsWide) * std::size_t(pixelsHigh) <= kMaxTextPixels)
            made = texture->initWithPixelSource(
                PixelFormat::AI88, pixelsWide, pixelsHigh, Size(width, height),
                [lines = m_lines, font = m_fontName, size = m_fontSize, pixelsWide, pixelsHigh] {
                    // Works on captured copies, since it may run after the label has changed or
                    // gone. The provider is looked up at that moment, not at layout time.
                    return renderLines(lines, font, size, pixelsWide, pixelsHigh,
                                       LabelFontSystem::getInstance().provider());
                });
        else
            made = texture->initWithData(nullptr, PixelFormat::RGBA8888, pixelsWide, pixelsHigh,
                                         Size(width, height));
        // A texture that failed to initialise is dropped, and the label goes on as one without a
        // texture.
        if (!made)
            texture.reset();
    }
    // Also runs with null, followed by an empty rectangle, when there is nothing to show.
    setTexture(texture.get());
    Rect rect;
    if (texture)
        rect.size = Size(width, height);
    setTextureRect(rect);
    // A label with dimensions keeps them even when it shows nothing.
    if (!texture)
        setContentSize(Size(width, height));
    // Having nothing to show counts as success; false means that a texture was needed and could
    // not be made.
    return texture || (width <= 0 || height <= 0);
}

} // namespace engine
