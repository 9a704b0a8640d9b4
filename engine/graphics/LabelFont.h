#pragma once
// Where text labels get their measurements: a pluggable metrics provider and
// the font system that owns it.
//
// Every font name the game uses ("Arial", "Helvetica", "Marker Felt",
// "Thonburi", "", Chinese names) maps to the bundled font; a name that is a
// font file the file utilities find is measured with that file. Characters the
// bundled font lacks (Chinese, Japanese, Korean) are measured with the CJK
// fallback font. The same text, font and size measure the same on every run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FreeTypeFontProvider;

// One character's coverage, 8 bits a pixel, rows top to bottom; `left` and
// `top` place its top-left corner from the pen on the baseline (y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class LabelFontProvider {
public:
    virtual ~LabelFontProvider() = default;
    // Distance between the tops of two lines.
    virtual float lineHeight(const std::string& fontName, float fontSize) = 0;
    // How far the pen moves after the character.
    virtual float advance(const std::string& fontName, float fontSize, char32_t codePoint) = 0;
    // Which font file (or built-in metric) measures the character; for tests and diagnostics.
    virtual std::string faceFor(const std::string& fontName, char32_t codePoint) = 0;
    // Distance from a line's top to its baseline.
    virtual float ascender(const std::string& fontName, float fontSize) {
        return lineHeight(fontName, fontSize) * 0.8f;
    }
    // The character's pixels at the size; false when this provider draws none.
    virtual bool renderGlyph(const std::string& fontName, float fontSize, char32_t codePoint,
                             GlyphBitmap* out) {
        (void)fontName, (void)fontSize, (void)codePoint, (void)out;
        return false;
    }
};

class LabelFontSystem {
public:
    static LabelFontSystem& getInstance();

    // Null puts the FreeType provider back.
    void setProvider(std::shared_ptr<LabelFontProvider> provider);
    LabelFontProvider& provider();

    // Makes the font file the bundled font (the game copies its own font into
    // the save folder at start-up). False, with an error line, when the file
    // cannot be read as a font; the previous bundled font then stays.
    bool initWithFontFile(const std::string& path);
    // The file measuring ordinary text, empty when no font file could be found.
    std::string bundledFontFile();
    std::string cjkFontFile();

    // Whether labels are drawn by the FreeType renderer; some title layouts
    // only adapt themselves when they are not. False unless set.
    bool rendersWithFreeType() const { return m_rendersWithFreeType; }
    void setRendersWithFreeType(bool on) { m_rendersWithFreeType = on; }

    // Start state: FreeType provider, system fonts, FreeType rendering off,
    // bitmap-font configurations forgotten.
    void reset();

private:
    LabelFontSystem();
    std::shared_ptr<LabelFontProvider> m_provider;
    std::shared_ptr<FreeTypeFontProvider> m_freeType;
    bool m_rendersWithFreeType = false;
};

} // namespace engine
