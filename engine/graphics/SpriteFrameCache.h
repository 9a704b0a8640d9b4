#pragma once
// The sprite-frame cache: frames by name, filled from sheet property lists
// (formats 0 to 3) or one at a time.
//
// A frame name already held is never replaced: the first sheet that brings it
// keeps it. A sheet that is loaded already is not read again. The cache
// remembers which names each sheet brought, so removing a sheet takes those
// frames and no other. A frame is "unused" when only the cache holds it; a
// sprite holds the frame it shows.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The texture is the sheet's metadata texture file (relative to the
    // sheet's folder), or else the sheet's name with ".png". A missing or
    // broken sheet or texture adds nothing and logs an error.
    void addSpriteFramesWithFile(const std::string& plist);
    // The named texture file instead of the sheet's own.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // Onto a texture the caller already has (an asynchronous load, for one).
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Frames of an already read sheet; `sheetName` names the sheet they belong to (may be empty).
    void addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture, const std::string& sheetName);
    // One frame under a name, belonging to no sheet; an existing name keeps its frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when missing, which callers treat as a normal answer. Aliases of
    // format-3 sheets answer their frame.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool isSheetLoaded(const std::string& plist) const;

    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    // The frames the sheet brought; missing sheets are ignored.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeUnusedSpriteFramesFromFile(const std::string& plist);

    std::size_t frameCount() const { return m_frames.size(); }
    // The names a sheet brought that are still held, sorted; for tests.
    std::vector<std::string> frameNamesOfSheet(const std::string& plist) const;

    // Back to the start state: no frames, no sheets.
    void reset() { removeSpriteFrames(); }

private:
    SpriteFrameCache();
    ~SpriteFrameCache() = delete;

    std::string sheetKey(const std::string& plist) const;
    void loadSheet(const std::string& plist, const std::string& textureFile, Texture2D* texture);
    bool storeFrame(SpriteFrame* frame, const std::string& name, const std::string& sheet);
    void eraseFrame(const std::string& name);
    void removeFramesIf(const std::string& sheet, bool onlyUnused, bool anySheet);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::unordered_map<std::string, std::string> m_aliases;    // alias -> frame name
    std::unordered_map<std::string, std::string> m_frameSheet; // frame name -> sheet key
    std::unordered_map<std::string, std::unordered_set<std::string>> m_sheetFrames;
    std::unordered_set<std::string> m_loadedSheets; // sheets whose frames are all held
};

} // namespace engine
