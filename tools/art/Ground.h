#pragma once
// A map's ground, drawn from its letter map and cut the way the client's map
// reads it: 256-pixel tiles "tmap/<id>/layer_<row>_<column>.jpg" with row 0 at
// the bottom of the map, and the whole map small as
// "images/smallmap/smallmap_<id>.jpg".
#include <string>

namespace art {

// ground: one letter per walk-grid cell, top row first (g grass, f flowers,
// p path, w water, t tree). The walk grid's blocked cells must be exactly the
// water and the trees; false with the reason otherwise.
bool writeGround(int mapId, const std::string& walkGridPath, const std::string& groundPath,
                 const std::string& folder, std::string& error);

} // namespace art
