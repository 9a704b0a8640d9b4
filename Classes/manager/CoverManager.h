#pragma once
// Covering windows: most full-size windows darken the game behind them. While
// one is open the HUD's gray cover lies directly beneath it; when it closes
// the next covering window still open comes back on top with the cover
// beneath it. A few bag-related windows open beside the bag and leave the
// cover where it is. The show path asks onCover on every show and hide.
#include "common/utils/ClassTable.h"

namespace engine {
class Layer;
}

class CoverManager {
public:
    // The covering window classes, tested in table order.
    struct CoverRow {
        const char* name;
        ClassTest test;
    };
    static ClassTable<CoverRow>& coverClassTable();

    // Whether the layer is of a covering class.
    static bool isCover(engine::Layer* layer);
    // The show path's entry: 1 tells it not to stack the window.
    static int onCover(engine::Layer* layer, bool show);
    // The decision for a covering window: 1 move the cover, 0 leave the
    // cover where it is, -1 leave everything as it is.
    static int isCover(engine::Layer* layer, bool show);
    // Applies the decision; 1 for -1, else 0.
    static int setCoverVisible(engine::Layer* layer, bool show);
    // Keeps the covering list (UIManager::getUIList).
    static void coverUIHandle(engine::Layer* layer, bool show);
    static bool isContainLayer(engine::Layer* layer);
    // Whether a bag window is in the covering list anywhere but last.
    static bool existUIPack();

    // The window the cover was last put beneath; no reference.
    static engine::Layer* getLastCoveredLayer();
    // Called by a window being destroyed.
    static void forgetDestroyedLayer(engine::Layer* layer);
};
