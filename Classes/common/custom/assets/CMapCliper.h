#pragma once
// The tile cutter: turns a map drawn in the TMX format into the 256 x 256
// background tiles the world map shows, and checks whether those tiles are
// present already. A tool object: the check scene keeps one for its life and
// nothing in the running game calls it; the world map reads ready-made tiles.
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class RenderTexture;
}

class CMapCliper : public engine::Ref {
public:
    // The home-town map, whose 16 x 16 tiles come with the package.
    static constexpr int kHomeTownScene = 20223;
    static constexpr int kTileSize = 256;

    // Auto-released; null when init fails.
    static CMapCliper* create();
    bool init() { return true; }

    // True when every tile of the map exists, or when the map has no object
    // groups (a map that does not read has none).
    bool fileIsExit(const char* tmxFile, int sceneId);
    // Draws the missing tiles of a map; true.
    bool cliper(const char* tmxFile, int sceneId);
    // Copies each home-town tile the file utilities report missing; true.
    bool copyJiaYuancheng();
    // The store step: keeps nothing and answers 0.
    int save(engine::RenderTexture* picture, const std::string& name);
    void loadSceneRes(int sceneId) { (void)sceneId; }
    // The window sheets of the cut map's screens: eight into group 2, one into group 3.
    void loadUI();
    void prepareAssetCount(const char* const* names, int count, int group);

    // "tmap/<scene>/<group>.jpg", and the home-town tile of (i, j).
    static std::string tileName(int sceneId, const std::string& groupName);
    static std::string homeTownTileName(int i, int j);
};
