#pragma once
// A sprite drawn in shades of gray: each texel becomes its luminance
// 0.299 R + 0.587 G + 0.114 B in all three channels, with the texel's own
// alpha. The vertex colour is not used, so the sprite's colour and opacity do
// not change what it shows.
//
// Every initialiser of the engine's sprite ends in initWithTexture(texture,
// rect, rotated), so each of them installs the gray program.
#include <string>

#include "engine/graphics/Sprite.h"

class GraySprite : public engine::Sprite {
public:
    // The name the one gray program all gray sprites share has in the shader cache.
    static constexpr const char* kGrayProgramKey = "ShaderPositionTextureGray";

    // Null when the file is missing or not a picture.
    static GraySprite* createGraySpriteWithSpriteFilePath(const std::string& path);
    // Null when the frame cache has no frame of that name.
    static GraySprite* createGraySpriteWithSpriteFrame(const std::string& frameName);
    // Only constructed: it shows nothing until one of the sprite's initialisers runs on it.
    static GraySprite* createGraySprite();

    using engine::Sprite::initWithTexture;
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;

    // The fragment shader of the gray program.
    static const char* grayFragmentShader();
};
