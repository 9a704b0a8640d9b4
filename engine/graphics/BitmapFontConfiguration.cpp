/*
 * Reads text bitmap fonts and caches the results. The text is cut into lines, each line is split
 * into a tag and its pairs, and a reader turns the needed values into integers for the
 * configuration being filled. The first bad line stops the parse with its line number and reason,
 * and the half-filled configuration is dropped. Checks that need the whole font, such as the page
 * count, run after the last line.
 */
#include "engine/graphics/BitmapFontConfiguration.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

// The map is created on first use and never destroyed, so no configuration is released during
// static destruction.
std::unordered_map<std::string, RefPtr<BitmapFontConfiguration>>& cache() {
    static auto* configurations = new std::unordered_map<std::string, RefPtr<BitmapFontConfiguration>>();
    return *configurations;
}

struct Record {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> pairs;

    // A linear search in written order: if a key appears twice on a line, the first one counts.
    const std::string* find(const char* key) const {
        for (const auto& p : pairs)
            if (p.first == key)
                return &p.second;
        return nullptr;
    }
};

// The carriage return counts as a space, so with CRLF line ends it does not stick to the last
// value.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// tag key=value key="quoted value" ...
bool tokenise(const std::string& line, Record* out, std::string* error) {
    std::size_t i = 0, n = line.size();
    while (i < n && isSpace(line[i]))
        ++i;
    std::size_t start = i;
    while (i < n && !isSpace(line[i]))
        ++i;
    // A blank line gives an empty tag and no pairs. That is a success, and the parser passes over
    // it like any unknown tag.
    out->tag = line.substr(start, i - start);
    while (i < n) {
        while (i < n && isSpace(line[i]))
            ++i;
        if (i >= n)
            break;
        start = i;
        while (i < n && line[i] != '=' && !isSpace(line[i]))
            ++i;
        std::string key = line.substr(start, i - start);
        // The equals sign must follow the key directly: "size=32" is accepted, while "size =32"
        // fails here with 'size' named.
        if (i >= n || line[i] != '=') {
            *error = "'" + key + "' has no value";
            return false;
        }
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            // Generators write the double-quote glyph as letter="""; a quote
            // only ends the value where a space or the line end follows it.
            std::size_t close = i + 1;
            // For letter=""" the search starts at the second quote, which has a quote after it and
            // is skipped. The third is followed by a space or the line end, so it closes the
            // value, leaving a single quote character.
            while ((close = line.find('"', close)) != std::string::npos && close + 1 < n &&
                   !isSpace(line[close + 1]))
                ++close;
            if (close == std::string::npos) {
                *error = "unterminated text in '" + key + "'";
                return false;
            }
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            start = i;
            while (i < n && !isSpace(line[i]))
                ++i;
            value = line.substr(start, i - start);
        }
        out->pairs.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

class Reader {
public:
    Reader(const Record& record, std::string* error) : m_record(record), m_error(error) {}

    // A key that must be there and hold an integer.
    bool integer(const char* key, int* out) {
        const std::string* value = m_record.find(key);
        if (!value) {
            *m_error = "'" + m_record.tag + "' lacks '" + key + "'";
            return false;
        }
        return parse(key, *value, out);
    }
    // A key that may be missing; a present value must be an integer.
    bool optionalInteger(const char* key, int* out) {
        const std::string* value = m_record.find(key);
        return !value || parse(key, *value, out);
    }

private:
    bool parse(const char* key, const std::string& text, int* out) {
        // strtol reports overflow through errno but does not clear it on success, so an old ERANGE
        // would otherwise reject a good number.
        errno = 0;
        char* end = nullptr;
        long v = std::strtol(text.c_str(), &end, 10);
        // Empty text needs its own test, because strtol then stops at the terminator just as it
        // does after a full number. "12px" fails because the end pointer rests on 'p'. The INT
        // limits matter where long is wider than int.
        if (text.empty() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
            *m_error = "'" + std::string(key) + "' of '" + m_record.tag + "' is not a number: '" + text + "'";
            return false;
        }
        *out = int(v);
        return true;
    }

    const Record& m_record;
    std::string* m_error;
};

std::string folderOf(const std::string& path) {
    // The slash is kept so that a file name can be appended directly: "fonts/a.fnt" gives
    // "fonts/", and "a.fnt" gives an empty folder.
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

BitmapFontConfiguration* BitmapFontConfiguration::parse(const std::string& text, const std::string& source,
                                                        std::string* error) {
    std::string ignored;
    if (!error)
        error = &ignored;
    if (text.compare(0, 3, "BMF") == 0) {
        *error = "binary bitmap fonts are not read, only the text form";
        return nullptr;
    }
    // White space and the bytes of a UTF-8 byte order mark are stepped over, so an XML file is
    // recognised even when it starts with them.
    std::size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first != std::string::npos && text[first] == '<') {
        *error = "XML bitmap fonts are not read, only the text form";
        return nullptr;
    }

    // Held by a smart pointer from the start, so each early return below frees it.
    RefPtr<BitmapFontConfiguration> config =
        RefPtr<BitmapFontConfiguration>::adopt(new BitmapFontConfiguration());
    bool haveCommon = false;
    // The "pages" key is optional and defaults to 1. The count of page lines is kept apart, so the
    // declared number and the lines found are both checked at the end.
    int pages = 1;
    int pageCount = 0;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    // The last line sets pos to size + 1, which ends the loop. With "<=", text that ends in a
    // newline gets one more pass with an empty line, which does nothing.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        Record record;
        std::string why;
        if (!tokenise(line, &record, &why)) {
            *error = "line " + std::to_string(lineNo) + ": " + why;
            return nullptr;
        }
        Reader read(record, &why);
        bool ok = true;
        if (record.tag == "info") {
            if (const std::string* face = record.find("face"))
                config->m_face = *face;
            ok = read.optionalInteger("size", &config->m_fontSize);
        } else if (record.tag == "common") {
            ok = read.integer("lineHeight", &config->m_lineHeight) &&
                 read.optionalInteger("base", &config->m_base) &&
                 read.optionalInteger("scaleW", &config->m_scaleW) &&
                 read.optionalInteger("scaleH", &config->m_scaleH) && read.optionalInteger("pages", &pages);
            if (ok && config->m_lineHeight <= 0) {
                why = "the line height must be above 0";
                ok = false;
            }
            haveCommon = ok;
        } else if (record.tag == "page") {
            int id = 0;
            ok = read.integer("id", &id);
            const std::string* file = record.find("file");
            if (ok && (!file || file->empty())) {
                why = "a page without a file";
                ok = false;
            }
            if (ok && id != 0) {
                why = "only page 0 is supported, found page " + std::to_string(id);
                ok = false;
            }
            if (ok) {
                config->m_pageFile = *file;
                ++pageCount;
            }
        } else if (record.tag == "char") {
            int id = 0, x = 0, y = 0, w = 0, h = 0;
            BitmapFontGlyph glyph;
            ok = read.integer("id", &id) && read.integer("x", &x) && read.integer("y", &y) &&
                 read.integer("width", &w) && read.integer("height", &h) &&
                 read.optionalInteger("xoffset", &glyph.xOffset) &&
                 read.optionalInteger("yoffset", &glyph.yOffset) &&
                 read.optionalInteger("xadvance", &glyph.xAdvance);
            // 0x10FFFF is the highest Unicode code point. The offsets and the advance are left out
            // of the test, so they may be negative.
            if (ok && (id < 0 || id > 0x10FFFF || x < 0 || y < 0 || w < 0 || h < 0)) {
                why = "char " + std::to_string(id) + " has a negative or out-of-range value";
                ok = false;
            }
            if (ok) {
                glyph.id = uint32_t(id);
                glyph.rect = Rect(float(x), float(y), float(w), float(h));
                // A repeated character id replaces the earlier glyph.
                config->m_glyphs[glyph.id] = glyph;
            }
        } else if (record.tag == "kerning") {
            // All three values are required. The key is an ordered pair, so an amount for A then V
            // says nothing about V then A.
            int a = 0, b = 0, amount = 0;
            ok = read.integer("first", &a) && read.integer("second", &b) && read.integer("amount", &amount);
            if (ok)
                config->m_kernings[{uint32_t(a), uint32_t(b)}] = amount;
        }
        // Other tags ("chars", "kernings", anything newer) carry nothing the labels use.
        if (!ok) {
            *error = "line " + std::to_string(lineNo) + ": " + why;
            return nullptr;
        }
    }
    if (!haveCommon) {
        *error = "no 'common' line with the line height";
        return nullptr;
    }
    if (pages != 1 || pageCount != 1) {
        *error = "the font must have exactly one page";
        return nullptr;
    }
    // With source "fonts/a.fnt" and page file "a.png" this gives "fonts/a.png".
    config->m_atlasName = folderOf(source) + config->m_pageFile;
    // The local pointer gives up its reference on return. The extra one taken here belongs to the
    // autorelease pool and keeps the returned object alive until the pool drains.
    config->retain();
    config->autorelease();
    return config.get();
}

BitmapFontConfiguration* BitmapFontConfiguration::configurationFor(const std::string& fntFile) {
    FileUtils& files = FileUtils::getInstance();
    // The full path is the key, so different names that resolve to the same file share one
    // configuration.
    const std::string full = files.fullPathForFilename(fntFile);
    auto found = cache().find(full);
    if (found != cache().end())
        return found->second.get();
    std::vector<unsigned char> data = files.getDataFromFile(fntFile);
    // An empty file cannot be told from an unreadable one here, and both are reported the same
    // way.
    if (data.empty()) {
        errorLog("BitmapFont: cannot read '%s'", fntFile.c_str());
        return nullptr;
    }
    std::string error;
    // The page is looked up like the font itself (search paths, packs), from the font's folder.
    BitmapFontConfiguration* config = parse(std::string(data.begin(), data.end()), fntFile, &error);
    if (!config) {
        errorLog("BitmapFont: '%s' is malformed: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    // Only a successful parse is stored, so a failed font is read again on the next request. The
    // reference held here outlives the autoreleased one.
    cache()[full] = config;
    return config;
}

void BitmapFontConfiguration::purgeCache() {
    // This drops the cache's references only; configurations retained elsewhere live on, and the
    // next request reads the file afresh.
    cache().clear();
}

const BitmapFontGlyph* BitmapFontConfiguration::glyph(uint32_t id) const {
    // The result points into the map, so it is valid only as long as the configuration itself is.
    auto found = m_glyphs.find(id);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

int BitmapFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    auto found = m_kernings.find({first, second});
    return found == m_kernings.end() ? 0 : found->second;
}

} // namespace engine
