#pragma once
// A bitmap font read from a text ".fnt" file: line height, the one page
// texture, the glyph rectangles and the kerning pairs. Configurations are
// cached by the font file's full path.
//
// Lines are tokenised into a tag and key=value pairs in any order (quoted
// values may hold spaces; CRLF line ends are accepted). The font must have
// exactly one page, id 0. Binary and XML files, a missing line height or page,
// and values that are not numbers are refused with an error line.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct BitmapFontGlyph {
    uint32_t id = 0;
    // In the page texture, top-left origin, y down.
    Rect rect;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

class BitmapFontConfiguration : public Ref {
public:
    // The cached configuration of a file, reading it on first use through the
    // file utilities (packs included). Null, with an error line, when the file
    // is missing or malformed. The cache holds it; callers that keep it retain it.
    static BitmapFontConfiguration* configurationFor(const std::string& fntFile);
    static void purgeCache();

    // Parses the text of a ".fnt" file; `source` names it in error lines and
    // its folder is where the page file lies. Autoreleased; null, with the
    // reason in `error`, when malformed.
    static BitmapFontConfiguration* parse(const std::string& text, const std::string& source,
                                          std::string* error);

    const std::string& getFace() const { return m_face; }
    int getFontSize() const { return m_fontSize; }
    int getLineHeight() const { return m_lineHeight; }
    int getBase() const { return m_base; }
    int getScaleW() const { return m_scaleW; }
    int getScaleH() const { return m_scaleH; }
    // The page file as written in the font, and resolved against the font's folder.
    const std::string& getPageFile() const { return m_pageFile; }
    const std::string& getAtlasName() const { return m_atlasName; }

    // Null for a character the font does not have.
    const BitmapFontGlyph* glyph(uint32_t id) const;
    std::size_t glyphCount() const { return m_glyphs.size(); }
    // Extra pen move between the pair; 0 when none is given.
    int kerning(uint32_t first, uint32_t second) const;

private:
    std::string m_face;
    int m_fontSize = 0;
    int m_lineHeight = 0;
    int m_base = 0;
    int m_scaleW = 0;
    int m_scaleH = 0;
    std::string m_pageFile;
    std::string m_atlasName;
    std::unordered_map<uint32_t, BitmapFontGlyph> m_glyphs;
    std::map<std::pair<uint32_t, uint32_t>, int> m_kernings;
};

} // namespace engine
