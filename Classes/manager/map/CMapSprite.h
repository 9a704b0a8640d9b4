#pragma once
// One 256 x 256 background tile of the map. Its picture loads in the
// background as a 16-bit RGB565 texture (no alpha is needed under a map); the
// tile shows nothing until the load completes, so the whole-map picture shows
// through meanwhile and wherever a picture fails to load.
#include <string>

#include "engine/graphics/Sprite.h"

namespace engine {
class Texture2D;
}

class CMapSprite : public engine::Sprite {
public:
    static constexpr float kTileSide = 256.0f;

    // Auto-released; null when init fails. The delay is not used.
    static CMapSprite* create(const std::string& file);
    static CMapSprite* create(const std::string& file, float delay);
    static CMapSprite* create(const std::string& file, float delay, int x, int y);
    // Drops the tile's texture from the texture cache.
    ~CMapSprite() override;

    // The completion of the background load: a texture becomes the tile's
    // picture, placed at (x, y) x 256.
    virtual void asynsLoadingCallBack(engine::Ref* texture);
    virtual void asynsLoadingCallBackComplit(engine::Ref* object, void* data);
    // The synchronous form of the load; nothing schedules it.
    virtual void startLoading(float seconds);
    virtual bool init(const std::string& file);
    virtual bool init(const std::string& file, float delay);
    virtual bool init(const std::string& file, float delay, int x, int y);
    using engine::Sprite::init;

    int getX() const { return m_nX; }
    int getY() const { return m_nY; }
    const std::string& getFile() const { return m_strFile; }

protected:
    std::string m_strFile;
    // Tile column, and row counted from the bottom.
    int m_nX = 0;
    int m_nY = 0;
};

// The tile class the tile manager creates.
class CMapTiled : public CMapSprite {
public:
    static CMapTiled* create(const std::string& file, float delay, int x, int y);
    bool init(const std::string& file, float delay, int x, int y) override;
    using CMapSprite::init;
};
