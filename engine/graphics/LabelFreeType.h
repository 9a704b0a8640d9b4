#pragma once
// Label metrics measured with FreeType: the bundled font for ordinary text, a
// CJK font for the characters the bundled font lacks. Fonts are looked up at
// run time; when none can be read, a built-in estimate stands in (half the
// size for narrow characters, the whole size for wide ones) so that labels
// still get sizes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/LabelFont.h"

namespace engine {

class FreeTypeFontProvider : public LabelFontProvider {
public:
    FreeTypeFontProvider();
    ~FreeTypeFontProvider() override;
    FreeTypeFontProvider(const FreeTypeFontProvider&) = delete;
    FreeTypeFontProvider& operator=(const FreeTypeFontProvider&) = delete;

    float lineHeight(const std::string& fontName, float fontSize) override;
    float advance(const std::string& fontName, float fontSize, char32_t codePoint) override;
    std::string faceFor(const std::string& fontName, char32_t codePoint) override;
    float ascender(const std::string& fontName, float fontSize) override;
    bool renderGlyph(const std::string& fontName, float fontSize, char32_t codePoint,
                     GlyphBitmap* out) override;

    // A font file (read through the file utilities) becomes the bundled font.
    bool setBundledFont(const std::string& path);
    // Back to the system's fonts.
    void useSystemFonts();
    std::string bundledFontFile();
    std::string cjkFontFile();

    // Where the system fonts are looked for, in order.
    static const std::vector<std::string>& systemFontCandidates();
    static const std::vector<std::string>& cjkFontCandidates();

private:
    struct Face;

    Face* loadFace(const std::string& path);
    Face* bundledFace();
    Face* cjkFace();
    // The face a font name asks for: a font file it names, else the bundled one.
    Face* faceForName(const std::string& fontName);
    // The face that has the character, falling back to the CJK font; null without any font.
    Face* faceForCharacter(const std::string& fontName, char32_t codePoint);
    bool selectSize(Face* face, float fontSize);

    void* m_library = nullptr; // FT_Library, kept opaque so that this header needs no FreeType include
    std::map<std::string, std::unique_ptr<Face>> m_faces;
    std::string m_bundledPath; // empty: the first system candidate that loads
    bool m_systemSearched = false;
    std::string m_systemPath;
    bool m_cjkSearched = false;
    std::string m_cjkPath;
    std::unordered_map<uint64_t, float> m_advances;
    unsigned int m_nextFaceId = 1;
};

} // namespace engine
