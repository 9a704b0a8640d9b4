#pragma once
// The grey cover under modal windows. The main UI's cover layer comes with
// the UI framework; until then there is nothing to move or show.
namespace engine {
class Layer;
}

class CoverManager {
public:
    static void setCoverVisible(engine::Layer* layer, bool flag);
};
