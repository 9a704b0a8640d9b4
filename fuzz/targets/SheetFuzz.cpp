// Sprite-sheet property lists (formats 0 to 3): arbitrary bytes read as a
// sheet onto a texture. Exactly the frames that are dictionaries carrying
// every key their format needs are registered, each under its own name and on
// that texture; a sheet of an unknown format registers nothing.
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/PropertyList.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/ScratchFolder.h"

namespace {

// The keys a frame needs, by format; the rest have defaults.
bool hasItsKeys(int format, const engine::Dictionary* frame) {
    // The row is the format number, and formats 1 and 2 need the same keys. Nothing here checks
    // the range, so the caller must have established 0 to 3 first.
    static const std::vector<const char*> keys[] = {
        {"x", "y", "width", "height"},
        {"frame", "sourceSize"},
        {"frame", "sourceSize"},
        {"textureRect", "spriteSize", "spriteSourceSize"},
    };
    for (const char* key : keys[format])
        if (!frame->objectForKeyAs<engine::String>(key))
            return false;
    return true;
}

// One texture is made on the first call and kept for later inputs, so the target can check a
// frame's texture by comparing pointers.
engine::Texture2D* atlas() {
    static engine::RefPtr<engine::Texture2D> texture = [] {
        engine::RefPtr<engine::Texture2D> made(new engine::Texture2D());
        // The RefPtr holds its own reference, so the one that came from new is given back here.
        made->release();
        const unsigned char pixel[4] = {255, 255, 255, 255};
        made->initWithData(pixel, engine::PixelFormat::RGBA8888, 1, 1, engine::Size(1, 1));
        return made;
    }();
    return texture.get();
}

} // namespace

FUZZ_TARGET(sheet) {
    const harness::ScratchFolder& scratch = harness::ScratchFolder::get();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Frames left from an earlier input would be counted in frameCount() below and break the
    // comparison.
    cache->reset();
    engine::Dictionary* sheet = engine::PropertyList::dictionaryFromData(reinterpret_cast<const char*>(data),
                                                                         size, "fuzz/sheet.plist");
    cache->addSpriteFramesWithDictionary(sheet, atlas(), "fuzz/sheet.plist");

    bool ok = true;
    const engine::Dictionary* frames = sheet->objectForKeyAs<engine::Dictionary>("frames");
    const engine::Dictionary* metadata = sheet->objectForKeyAs<engine::Dictionary>("metadata");
    const engine::String* written = metadata ? metadata->objectForKeyAs<engine::String>("format") : nullptr;
    // The fraction is dropped: 2.9 counts as format 2, and -0.5 becomes negative zero, which
    // passes as format 0. A missing format also means 0.
    const float said = written ? std::trunc(written->floatValue()) : 0.0f;
    std::size_t complete = 0;
    // The range is tested while the value is still a float, because converting NaN or a huge
    // number to int is undefined. Such values leave complete at 0.
    if (frames && said >= 0 && said <= 3) {
        const int format = int(said);
        for (const auto& entry : frames->entries()) {
            const auto* frame = dynamic_cast<const engine::Dictionary*>(entry.second);
            if (!frame || entry.first.empty() || !hasItsKeys(format, frame))
                continue;
            ++complete;
            engine::SpriteFrame* registered = cache->spriteFrameByName(entry.first);
            if (!registered || registered->getTexture() != atlas())
                ok = fuzz::failed("a frame with its format's keys is not registered on the sheet's texture");
        }
    }
    // The loop finds missing frames; this count finds extra ones. With three entries, one lacking
    // a key, complete is 2 and a third registered frame fails. For an unknown format the cache
    // must be empty.
    if (ok && cache->frameCount() != complete)
        ok = fuzz::failed("%zu frames registered, %zu carry their format's keys", cache->frameCount(),
                          complete);
    cache->reset();
    scratch.reset();
    return ok;
}
