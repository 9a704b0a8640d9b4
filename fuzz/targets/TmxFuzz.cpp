// TMX tile maps: arbitrary bytes through the TMX reader. A map that parses
// holds width x height ids in every layer, with the flip bits removed, each
// one covered by a tileset; its layers build as tile-map layers that answer
// every id back. Nothing outside the input is read: no tileset image is loaded.
#include <string>

#include "engine/graphics/TileMap.h"
#include "engine/io/TmxReader.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"

namespace {

bool checkMap(const engine::TmxMapInfo& info) {
    for (const engine::TmxLayerInfo& layer : info.layers) {
        const std::size_t w = static_cast<std::size_t>(layer.layerSize.width);
        const std::size_t h = static_cast<std::size_t>(layer.layerSize.height);
        if (w < 1 || h < 1 || layer.tiles.size() != w * h)
            return fuzz::failed("layer %s holds %zu ids for %zu x %zu", layer.name.c_str(),
                                layer.tiles.size(), w, h);
        for (uint32_t gid : layer.tiles)
            if ((gid & engine::kTmxFlipMask) != 0 || !info.holdsGid(gid))
                return fuzz::failed("layer %s keeps id %u", layer.name.c_str(), gid);
        engine::TileMapLayer* node = engine::TileMapLayer::create(nullptr, layer, info);
        if (!node)
            return fuzz::failed("layer %s does not build", layer.name.c_str());
        for (std::size_t y = 0; y < h; y += 1 + h / 8)
            for (std::size_t x = 0; x < w; x += 1 + w / 8)
                if (node->tileGIDAt(engine::Point(static_cast<float>(x), static_cast<float>(y))) !=
                    layer.tiles[y * w + x])
                    return fuzz::failed("layer %s answers another id at %zu,%zu", layer.name.c_str(), x, y);
    }
    for (const engine::TmxObjectGroupInfo& group : info.objectGroups)
        for (const engine::TmxObjectInfo& object : group.objects)
            if (!info.holdsGid(object.gid))
                return fuzz::failed("object %s keeps id %u", object.name.c_str(), object.gid);
    return true;
}

} // namespace

FUZZ_TARGET(tmx) {
    harness::FuzzEnvironment::get();
    const std::unique_ptr<engine::TmxMapInfo> info =
        engine::parseTmx(reinterpret_cast<const char*>(data), size, "fuzz/map.tmx");
    const bool ok = !info || checkMap(*info);
    harness::FuzzEnvironment::get().reset();
    return ok;
}
