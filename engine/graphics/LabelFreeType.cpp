/*
 * Finds a font face for a name and character, then takes line heights, ascenders, advances and
 * glyph bitmaps from it. A request goes through faceForName or faceForCharacter to loadFace, which
 * keeps each opened face in m_faces under its path. A face holds one size at a time, so selectSize
 * must succeed before a metric or glyph is read. Advances are cached in m_advances, while the
 * other results are taken afresh at each call. When no face can be had, measuring falls back to
 * estimates and drawing reports false.
 */
#include "engine/graphics/LabelFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/graphics/LabelText.h"
#include "engine/io/FileUtils.h"

namespace engine {

// One opened font together with the memory it lives in. m_faces owns it; the methods pass plain
// pointers, which hold only until the entry is erased.
struct FreeTypeFontProvider::Face {
    FT_Face face = nullptr;
    // FreeType reads the font from this buffer for as long as the face lives.
    std::vector<unsigned char> data;
    std::string path;
    // Part of the advance cache key. Ids come from a counter, so a file loaded again under the
    // same path gets a new one.
    unsigned int id = 0;
    long sizeSet = -1; // the size selected last, in 1/64 points
    // The body runs before the members are destroyed, so the face is closed while its buffer still
    // exists.
    ~Face() {
        if (face)
            FT_Done_Face(face);
    }
};

namespace {

FT_Library library(void* p) {
    return static_cast<FT_Library>(p);
}

// Looks at the last dot only and ignores case: "a.b.TTF" passes, while "Helvetica" has no dot and
// so ends up with the bundled font.
bool isFontFileName(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

// FreeType sizes are 26.6 fixed point, 64 units to the point: 12.5 becomes 800.
long toFixed(float fontSize) {
    return std::lround(double(fontSize) * 64.0);
}

// The stand-in when no font file can be read at all.
float estimatedAdvance(float fontSize, char32_t codePoint) {
    return isWideCharacter(codePoint) ? fontSize : fontSize * 0.5f;
}

} // namespace

FreeTypeFontProvider::FreeTypeFontProvider() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        errorLog("FreeType: cannot start the library; labels use estimated sizes");
        lib = nullptr;
    }
    // With a null library loadFace cannot open anything and returns null, which is what leads the
    // metrics to their estimates.
    m_library = lib;
}

FreeTypeFontProvider::~FreeTypeFontProvider() {
    // The faces must go first: FT_Done_FreeType closes those still open, and ~Face would then
    // close them a second time.
    m_faces.clear();
    if (m_library)
        FT_Done_FreeType(library(m_library));
}

const std::vector<std::string>& FreeTypeFontProvider::systemFontCandidates() {
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    };
    return paths;
}

const std::vector<std::string>& FreeTypeFontProvider::cjkFontCandidates() {
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    };
    return paths;
}

// Returns the cached face or opens the file; null on failure. Only successes enter the map, so a
// path that failed is tried again at the next call.
FreeTypeFontProvider::Face* FreeTypeFontProvider::loadFace(const std::string& path) {
    auto found = m_faces.find(path);
    if (found != m_faces.end())
        return found->second.get();
    if (!m_library || path.empty())
        return nullptr;
    auto face = std::make_unique<Face>();
    face->data = FileUtils::getInstance().getDataFromFile(path);
    if (face->data.empty())
        return nullptr;
    // Index 0 takes the first face of the file, which matters for .ttc collections holding
    // several.
    if (FT_New_Memory_Face(library(m_library), face->data.data(), FT_Long(face->data.size()), 0,
                           &face->face) != 0) {
        // Keeps ~Face from closing a face that was never opened.
        face->face = nullptr;
        errorLog("FreeType: '%s' is not a font file", path.c_str());
        return nullptr;
    }
    // Sizes are set freely in 1/64 points, which needs outlines. Returning here destroys the Face
    // and closes the font again.
    if (!FT_IS_SCALABLE(face->face)) {
        errorLog("FreeType: '%s' has no outlines", path.c_str());
        return nullptr;
    }
    face->path = path;
    face->id = m_nextFaceId++;
    // Taken before the move empties the unique_ptr. The Face itself stays at the same address
    // while the map grows.
    Face* raw = face.get();
    m_faces.emplace(path, std::move(face));
    return raw;
}

// Tries the font set by setBundledFont first, then the system candidates. These are searched once,
// so missing fonts cost one search and one log line.
FreeTypeFontProvider::Face* FreeTypeFontProvider::bundledFace() {
    if (!m_bundledPath.empty())
        if (Face* face = loadFace(m_bundledPath))
            return face;
    if (!m_systemSearched) {
        m_systemSearched = true;
        for (const auto& path : systemFontCandidates())
            if (loadFace(path)) {
                m_systemPath = path;
                break;
            }
        if (m_systemPath.empty())
            errorLog("FreeType: no bundled font found; labels use estimated sizes");
    }
    // The path is kept rather than the pointer, because setBundledFont may erase the entry;
    // loadFace then opens the file again.
    return m_systemPath.empty() ? nullptr : loadFace(m_systemPath);
}

FreeTypeFontProvider::Face* FreeTypeFontProvider::cjkFace() {
    if (!m_cjkSearched) {
        m_cjkSearched = true;
        for (const auto& path : cjkFontCandidates())
            if (loadFace(path)) {
                m_cjkPath = path;
                break;
            }
        if (m_cjkPath.empty())
            errorLog("FreeType: no CJK font found; such characters are measured with the bundled font");
    }
    return m_cjkPath.empty() ? nullptr : loadFace(m_cjkPath);
}

FreeTypeFontProvider::Face* FreeTypeFontProvider::faceForName(const std::string& fontName) {
    // A name that is no existing font file, or one that fails to load, is not an error: it gets
    // the bundled font.
    if (isFontFileName(fontName) && FileUtils::getInstance().isFileExist(fontName)) {
        std::string full = FileUtils::getInstance().fullPathForFilename(fontName);
        if (Face* face = loadFace(full))
            return face;
    }
    return bundledFace();
}

// Glyph index 0 means the font lacks the character. If the CJK font lacks it too, the first face
// is still returned, so the character is measured and drawn as that font's missing-glyph shape.
FreeTypeFontProvider::Face* FreeTypeFontProvider::faceForCharacter(const std::string& fontName,
                                                                   char32_t codePoint) {
    Face* face = faceForName(fontName);
    if (face && FT_Get_Char_Index(face->face, FT_ULong(codePoint)) != 0)
        return face;
    if (Face* cjk = cjkFace(); cjk && FT_Get_Char_Index(cjk->face, FT_ULong(codePoint)) != 0)
        return cjk;
    return face ? face : cjkFace();
}

// Makes fontSize the face's current size, skipping the FreeType call when it already is. Sizes
// that round to 0 units, such as 0.005, are refused; this also means the initial sizeSet of -1 can
// never match.
bool FreeTypeFontProvider::selectSize(Face* face, float fontSize) {
    long fixed = toFixed(fontSize);
    if (fixed <= 0)
        return false;
    if (face->sizeSet == fixed)
        return true;
    // 72 dots per inch: one point is one pixel.
    if (FT_Set_Char_Size(face->face, 0, FT_F26Dot6(fixed), 72, 72) != 0)
        return false;
    // Recorded only after success, so a refused size is not taken for the current one later.
    face->sizeSet = fixed;
    return true;
}

float FreeTypeFontProvider::lineHeight(const std::string& fontName, float fontSize) {
    if (fontSize <= 0)
        return 0;
    Face* face = faceForName(fontName);
    if (!face || !selectSize(face, fontSize))
        return std::ceil(fontSize * 1.2f);
    // Size metrics are 26.6 as well: a height of 896 is 14 points. The named face alone decides,
    // so characters drawn from the CJK font do not change the line height.
    return float(face->face->size->metrics.height) / 64.0f;
}

float FreeTypeFontProvider::advance(const std::string& fontName, float fontSize, char32_t codePoint) {
    if (fontSize <= 0)
        return 0;
    Face* face = faceForCharacter(fontName, codePoint);
    // This estimate is not cached, so a font set later takes effect at once.
    if (!face)
        return estimatedAdvance(fontSize, codePoint);
    long fixed = toFixed(fontSize);
    // Face id in the top 8 bits, size in the next 24, code point in the low 32. Face 1 at size 12
    // (768 units, 0x300) with 'A' (0x41) gives 0x0100030000000041.
    uint64_t key =
        (uint64_t(face->id & 0xFF) << 56) | (uint64_t(fixed & 0xFFFFFF) << 32) | uint64_t(codePoint);
    auto cached = m_advances.find(key);
    if (cached != m_advances.end())
        return cached->second;
    // Stands if the size or the advance cannot be had, and is then cached like a measured value.
    float result = estimatedAdvance(fontSize, codePoint);
    if (selectSize(face, fontSize)) {
        FT_Fixed adv = 0;
        FT_UInt index = FT_Get_Char_Index(face->face, FT_ULong(codePoint));
        // Unhinted advances do not depend on rasteriser settings, so sizes stay the same everywhere.
        if (FT_Get_Advance(face->face, index, FT_LOAD_NO_HINTING, &adv) == 0)
            result = float(double(adv) / 65536.0);
    }
    m_advances.emplace(key, result);
    return result;
}

std::string FreeTypeFontProvider::faceFor(const std::string& fontName, char32_t codePoint) {
    Face* face = faceForCharacter(fontName, codePoint);
    return face ? face->path : std::string("builtin");
}

float FreeTypeFontProvider::ascender(const std::string& fontName, float fontSize) {
    Face* face = faceForName(fontName);
    if (!face || !selectSize(face, fontSize))
        return LabelFontProvider::ascender(fontName, fontSize);
    return float(face->face->size->metrics.ascender) / 64.0f;
}

// Fills out with the glyph's coverage, one byte per pixel; out is left untouched when the result
// is false. The advance is not part of it, so callers move on by advance().
bool FreeTypeFontProvider::renderGlyph(const std::string& fontName, float fontSize, char32_t codePoint,
                                       GlyphBitmap* out) {
    Face* face = faceForCharacter(fontName, codePoint);
    if (!face || !selectSize(face, fontSize))
        return false;
    if (FT_Load_Char(face->face, FT_ULong(codePoint), FT_LOAD_RENDER) != 0)
        return false;
    const FT_GlyphSlot slot = face->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The copy below reads one byte per pixel, so bitmaps in other layouts are refused.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    out->width = int(bitmap.width);
    out->height = int(bitmap.rows);
    out->left = slot->bitmap_left;
    out->top = slot->bitmap_top;
    out->coverage.resize(std::size_t(out->width) * std::size_t(out->height));
    for (int row = 0; row < out->height; ++row) {
        // Rows in the source are pitch bytes apart, which can exceed the width, while coverage is
        // packed. With width 5 and pitch 8, row 2 is read from byte 16 and written at 10. The copy
        // is needed because the next glyph loaded into the face replaces the slot's bitmap.
        const unsigned char* src = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        std::copy(src, src + out->width, out->coverage.begin() + std::ptrdiff_t(row) * out->width);
    }
    return true;
}

bool FreeTypeFontProvider::setBundledFont(const std::string& path) {
    // A new file under the same path must be read again.
    auto found = m_faces.find(path);
    if (found != m_faces.end()) {
        m_faces.erase(found);
        m_advances.clear();
    }
    if (!loadFace(path)) {
        errorLog("FreeType: cannot use '%s' as the label font", path.c_str());
        return false;
    }
    // Reached only after a successful load; a failed call leaves the earlier path in place.
    m_bundledPath = path;
    return true;
}

void FreeTypeFontProvider::useSystemFonts() {
    // Only the choice is dropped: the face stays loaded, and bundledFace goes on to the system
    // candidates.
    m_bundledPath.clear();
}

std::string FreeTypeFontProvider::bundledFontFile() {
    Face* face = bundledFace();
    return face ? face->path : std::string();
}

std::string FreeTypeFontProvider::cjkFontFile() {
    Face* face = cjkFace();
    return face ? face->path : std::string();
}

} // namespace engine
