#pragma once
// A nine-slice sprite that never builds its nine pieces: it keeps a zero
// content size and draws nothing. Nothing in the game makes one; it is kept
// for code that asks for it by name.
#include <string>

#include "engine/graphics/Scale9Sprite.h"

class Gray9Sprite : public engine::Scale9Sprite {
public:
    // Initialised from the named frame with zero cap insets; null when the
    // frame cache has no such frame.
    static Gray9Sprite* createGray9SpriteWithSpriteFrame(const std::string& frameName);

    // Builds nothing and succeeds.
    bool updateWithBatchNode(engine::SpriteBatchNode* batch, const engine::Rect& rect, bool rotated,
                             const engine::Rect& capInsets) override;
};
