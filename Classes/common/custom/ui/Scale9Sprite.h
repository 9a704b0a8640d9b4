#pragma once
// The game's nine-slice sprite: the engine's, made through the game's own
// factories. Each factory runs the engine initialiser of the same arguments.
#include <string>

#include "engine/graphics/Scale9Sprite.h"

class Scale9Sprite : public engine::Scale9Sprite {
public:
    // The empty nine-slice.
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const engine::Rect& rect,
                                const engine::Rect& capInsets);
    static Scale9Sprite* create(const std::string& file, const engine::Rect& rect);
    static Scale9Sprite* create(const engine::Rect& capInsets, const std::string& file);
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(engine::SpriteFrame* frame, const engine::Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    // A null name is reported through the engine's assertion and then fails
    // like an unknown one; the one-argument form also logs the failure.
    static Scale9Sprite* createWithSpriteFrameName(const char* frameName, const engine::Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const char* frameName);
};
