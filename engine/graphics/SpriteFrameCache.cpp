/*
 * Loads sprite sheets from property lists and hands out their frames by name or alias. loadSheet
 * resolves the path and finds the texture, addSpriteFramesWithDictionary reads the entries, and
 * storeFrame registers each one. Frames, the sheet of each frame, the names of each sheet and the
 * set of loaded sheets live in separate containers, which storeFrame and eraseFrame must keep in
 * step. Erasing a sheet's frame unmarks the sheet, so a later load can fill the gap while names
 * still present keep their frames.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileFault.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine {

namespace {

// Sheet values are text objects; numbers may be written as integers or reals.
const String* text(const Dictionary* d, const char* key) {
    return d->objectForKeyAs<String>(key);
}

// A missing value reads as 0. Code that must tell missing from zero asks text() instead, as
// missingKeys does.
float number(const Dictionary* d, const char* key) {
    const String* s = text(d, key);
    return s ? s->floatValue() : 0.0f;
}

bool flag(const Dictionary* d, const char* key) {
    const String* s = text(d, key);
    return s && s->boolValue();
}

std::string string(const Dictionary* d, const char* key) {
    const String* s = text(d, key);
    return s ? s->getString() : std::string();
}

// Cuts towards zero: 12.9 becomes 12 and -12.9 becomes -12. NaN and infinities become 0, which
// readFrame then treats as no size.
float wholePixels(float written) {
    return std::isfinite(written) ? std::trunc(written) : 0.0f;
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

// One frame's entry in the keys of its format.
FrameGeometry readFrame(int format, const Dictionary* d, const std::string& name) {
    FrameGeometry g;
    switch (format) {
    case 0: {
        g.rect = Rect(number(d, "x"), number(d, "y"), number(d, "width"), number(d, "height"));
        g.offset = Point(number(d, "offsetX"), number(d, "offsetY"));
        // Whole pixels; a value that is not a finite number counts as missing.
        float w = std::fabs(wholePixels(number(d, "originalWidth")));
        float h = std::fabs(wholePixels(number(d, "originalHeight")));
        // Each side is replaced on its own: a written size of 0x48 with a 32x40 rectangle becomes
        // 32x48.
        if (w == 0 || h == 0) {
            // A zero size would make the sprite vanish; the trimmed size is the best guess.
            logAt(LogLevel::Warning, "SpriteFrameCache: frame '%s' has no original size; using its rectangle",
                  name.c_str());
            if (w == 0)
                w = g.rect.size.width;
            if (h == 0)
                h = g.rect.size.height;
        }
        g.originalSize = Size(w, h);
        break;
    }
    case 1:
    case 2:
        g.rect = rectFromString(string(d, "frame"));
        // Formats 1 and 2 share their keys, but a rotated flag counts only in format 2.
        g.rotated = format == 2 && flag(d, "rotated");
        g.offset = pointFromString(string(d, "offset"));
        g.originalSize = sizeFromString(string(d, "sourceSize"));
        break;
    case 3: {
        Size size = sizeFromString(string(d, "spriteSize"));
        Rect textureRect = rectFromString(string(d, "textureRect"));
        // Takes just the origin from textureRect. The size comes from spriteSize, because a
        // frame's rectangle holds the size as displayed, also when the picture is stored turned.
        g.rect = Rect(textureRect.origin, size);
        g.rotated = flag(d, "textureRotated");
        g.offset = pointFromString(string(d, "spriteOffset"));
        g.originalSize = sizeFromString(string(d, "spriteSourceSize"));
        break;
    }
    default:
        break;
    }
    return g;
}

// The keys without which a frame of the format has no place in its texture
// or no size; a frame missing one would register as an empty picture.
const std::vector<const char*>& requiredKeys(int format) {
    // Indexed directly by format, so the format must be 0 to 3 and formats 1 and 2 each need their
    // own row. Optional keys such as offsets are left out, as is format 0's original size, for
    // which readFrame has a substitute.
    static const std::vector<const char*> keys[] = {
        {"x", "y", "width", "height"},
        {"frame", "sourceSize"},
        {"frame", "sourceSize"},
        {"textureRect", "spriteSize", "spriteSourceSize"},
    };
    return keys[format];
}

// Returns the absent keys quoted for the log, such as 'x', 'width'; an empty string means the
// entry is complete. Only presence is tested, not what a value says.
std::string missingKeys(int format, const Dictionary* d) {
    std::string missing;
    for (const char* key : requiredKeys(format))
        if (!text(d, key))
            missing += std::string(missing.empty() ? "'" : ", '") + key + "'";
    return missing;
}

// Keeps the slash so that a file name can be appended: "ui/icons.plist" gives "ui/". A path
// without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "ui/icons.plist" becomes "ui/icons.png". A dot before the last slash belongs to a folder, so
// "v1.2/icons" becomes "v1.2/icons.png" rather than "v1.png".
std::string withPngExtension(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".png";
    return path.substr(0, dot) + ".png";
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Created on the first call and not deleted here, so no destructor releases the frames while
    // the program's statics are torn down.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

SpriteFrameCache::SpriteFrameCache() {
    registerGraphicsPurgeHook();
}

// The one form in which sheets are recorded. A method that takes a plist must convert it here
// first, or its lookups in the sheet containers would miss.
std::string SpriteFrameCache::sheetKey(const std::string& plist) const {
    return FileUtils::getInstance().fullPathForFilename(plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    loadSheet(plist, {}, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    loadSheet(plist, textureFile, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // Null must be stopped here, because loadSheet takes a null texture as the request to find one
    // itself.
    if (!texture) {
        errorLog("SpriteFrameCache: no texture for sheet \"%s\"", plist.c_str());
        return;
    }
    loadSheet(plist, {}, texture);
}

void SpriteFrameCache::loadSheet(const std::string& plist, const std::string& textureFile,
                                 Texture2D* texture) {
    const std::string key = sheetKey(plist);
    // A loaded sheet is not read again, and the texture arguments of the repeated call have no
    // effect.
    if (m_loadedSheets.count(key))
        return;

    Dictionary* sheet = PropertyList::dictionaryFromFile(key);
    // Tested before the texture is looked up, so a sheet without frames does not bring a picture
    // into the texture cache.
    if (!sheet->objectForKeyAs<Dictionary>("frames")) {
        sayFileFault(key, LogLevel::Error, "SpriteFrameCache: sheet \"" + plist + "\" has no frames");
        return;
    }
    // The order of choice is the given texture, the given file, the name in the sheet's metadata
    // taken relative to the sheet's folder, and last the sheet's own path with .png. For
    // "ui/icons.plist", a metadata name "a.png" gives "ui/a.png"; without one it is
    // "ui/icons.png".
    if (!texture) {
        std::string texturePath = textureFile;
        if (texturePath.empty()) {
            const Dictionary* metadata = sheet->objectForKeyAs<Dictionary>("metadata");
            std::string named = metadata ? string(metadata, "textureFileName") : std::string();
            texturePath = named.empty() ? withPngExtension(key) : folderOf(key) + named;
        }
        texture = TextureCache::getInstance()->addImage(texturePath);
        // Returns before the sheet is marked as loaded, so a later call tries again.
        if (!texture) {
            sayFileFault(texturePath, LogLevel::Error,
                         "SpriteFrameCache: cannot load texture \"" + texturePath + "\" of sheet \"" + plist +
                             "\"");
            return;
        }
    }
    addSpriteFramesWithDictionary(sheet, texture, key);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture,
                                                     const std::string& sheetName) {
    if (!sheet || !texture)
        return;
    const Dictionary* frames = sheet->objectForKeyAs<Dictionary>("frames");
    if (!frames)
        return;
    const Dictionary* metadata = sheet->objectForKeyAs<Dictionary>("metadata");
    // Judged before it becomes an integer, which a huge value could not.
    const float written = metadata ? std::trunc(number(metadata, "format")) : 0.0f;
    // Written as a negated range so that NaN, which fails every comparison, is refused as well. A
    // sheet without metadata counts as format 0, and 2.9 has already been cut to 2.
    if (!(written >= 0 && written <= 3)) {
        errorLog("SpriteFrameCache: sheet \"%s\" has unsupported format %g", sheetName.c_str(), written);
        return;
    }
    const int format = int(written);

    for (const auto& entry : frames->entries()) {
        const std::string& name = entry.first;
        const Dictionary* d = dynamic_cast<const Dictionary*>(entry.second);
        if (!d) {
            logAt(LogLevel::Warning, "SpriteFrameCache: frame '%s' of \"%s\" is not a dictionary",
                  name.c_str(), sheetName.c_str());
            continue;
        }
        const std::string missing = missingKeys(format, d);
        // A bad entry costs only itself; the loop goes on with the sheet's other frames.
        if (!missing.empty()) {
            errorLog("SpriteFrameCache: frame '%s' of \"%s\" lacks the format %d keys %s; not added",
                     name.c_str(), sheetName.c_str(), format, missing.c_str());
            continue;
        }
        FrameGeometry g = readFrame(format, d, name);
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, g.rect, g.rotated, g.offset, g.originalSize);
        // A name already in the cache keeps its first frame. The refused entry's aliases are
        // skipped with it.
        if (!storeFrame(frame, name, sheetName))
            continue;

        if (format == 3) {
            if (const Array* aliases = d->objectForKeyAs<Array>("aliases")) {
                for (Ref* r : aliases->data()) {
                    const String* alias = dynamic_cast<const String*>(r);
                    if (!alias)
                        continue;
                    if (m_aliases.count(alias->getString()))
                        logAt(LogLevel::Warning, "SpriteFrameCache: alias '%s' is already used",
                              alias->getCString());
                    // An alias stores the frame's name, not the frame, so lookups still go through
                    // m_frames. Unlike frame names, a repeated alias takes the newest target.
                    m_aliases[alias->getString()] = name;
                }
            }
        }
    }
    // Without a sheet name the frames belong to no sheet, and nothing is recorded that would stop
    // a second load.
    if (!sheetName.empty())
        m_loadedSheets.insert(sheetName);
}

bool SpriteFrameCache::storeFrame(SpriteFrame* frame, const std::string& name, const std::string& sheet) {
    if (!frame || name.empty() || m_frames.count(name))
        return false;
    // A frame stored under a second name keeps the first one it was given.
    if (frame->getName().empty())
        frame->setName(name);
    m_frames[name] = frame;
    if (!sheet.empty()) {
        // These two maps hold the same link in both directions, and eraseFrame relies on both
        // being filled together.
        m_frameSheet[name] = sheet;
        m_sheetFrames[sheet].insert(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // The empty sheet name means that removal by sheet passes this frame over.
    storeFrame(frame, name, {});
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    // A real frame name wins over an alias of the same spelling. An alias is followed once, so one
    // that names another alias finds nothing. The cache keeps its own reference; a caller that
    // stores the pointer must retain it.
    auto it = m_frames.find(name);
    if (it != m_frames.end())
        return it->second.get();
    auto alias = m_aliases.find(name);
    if (alias == m_aliases.end())
        return nullptr;
    it = m_frames.find(alias->second);
    return it == m_frames.end() ? nullptr : it->second.get();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    return m_loadedSheets.count(sheetKey(plist)) != 0;
}

void SpriteFrameCache::eraseFrame(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end())
        return;
    RefPtr<SpriteFrame> frame = std::move(it->second); // goes once the cache no longer lists it
    m_frames.erase(it);
    auto owner = m_frameSheet.find(name);
    if (owner != m_frameSheet.end()) {
        // The sheet no longer has all its frames: loading it again brings the missing ones back.
        m_loadedSheets.erase(owner->second);
        auto names = m_sheetFrames.find(owner->second);
        if (names != m_sheetFrames.end()) {
            names->second.erase(name);
            if (names->second.empty())
                m_sheetFrames.erase(names);
        }
        // Erased last, because owner->second is the key used in the steps above.
        m_frameSheet.erase(owner);
    }
    // Aliases of the erased frame go as well, so none is left pointing at a missing name.
    for (auto a = m_aliases.begin(); a != m_aliases.end();) {
        if (a->second == name)
            a = m_aliases.erase(a);
        else
            ++a;
    }
}

void SpriteFrameCache::removeFramesIf(const std::string& sheet, bool onlyUnused, bool anySheet) {
    // Names are collected first because eraseFrame changes m_frames, which would invalidate the
    // iterator of the loop over it.
    std::vector<std::string> doomed;
    for (const auto& entry : m_frames) {
        // A count of 1 means the cache holds the only reference. A sprite showing the frame holds
        // another, so its frame stays.
        if (onlyUnused && entry.second->retainCount() != 1)
            continue;
        if (!anySheet) {
            auto owner = m_frameSheet.find(entry.first);
            if (owner == m_frameSheet.end() || owner->second != sheet)
                continue;
        }
        doomed.push_back(entry.first);
    }
    for (const auto& name : doomed)
        eraseFrame(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    removeFramesIf({}, false, true);
    // Clears what erasing frame by frame can leave behind, such as the mark of a sheet whose
    // frames were all refused as duplicates.
    m_aliases.clear();
    m_frameSheet.clear();
    m_sheetFrames.clear();
    m_loadedSheets.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    removeFramesIf({}, true, true);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (m_frames.count(name)) {
        eraseFrame(name);
        return;
    }
    auto alias = m_aliases.find(name);
    // Passes a copy, because eraseFrame erases the aliases of that frame and with them the string
    // that alias->second refers to.
    if (alias != m_aliases.end())
        eraseFrame(std::string(alias->second));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string key = sheetKey(plist);
    removeFramesIf(key, false, false);
    // Needed when the sheet owned no frames, since eraseFrame unmarks a sheet only when one of its
    // frames goes.
    m_loadedSheets.erase(key);
}

void SpriteFrameCache::removeUnusedSpriteFramesFromFile(const std::string& plist) {
    // The sheet's mark is left to eraseFrame: if every frame is in use, nothing goes and the sheet
    // stays loaded.
    removeFramesIf(sheetKey(plist), true, false);
}

std::vector<std::string> SpriteFrameCache::frameNamesOfSheet(const std::string& plist) const {
    std::vector<std::string> names;
    // An unknown sheet gives an empty list. Aliases are not listed, nor are frames refused because
    // another sheet already had the name.
    auto it = m_sheetFrames.find(sheetKey(plist));
    if (it != m_sheetFrames.end())
        names.assign(it->second.begin(), it->second.end());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
