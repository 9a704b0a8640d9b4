/*
 * Shows one square picture of a map, placed by its column and row in a grid. Setting up a tile
 * only stores the file name and cell and queues the picture; the sprite gets its texture, size and
 * position later, when the load calls back. The blocking load ends in the same callback, so both
 * ways place the tile alike.
 */
#include "manager/map/CMapSprite.h"

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Scheduler.h"

CMapSprite* CMapSprite::create(const std::string& file) {
    return engine::createNode<CMapSprite>(file);
}

CMapSprite* CMapSprite::create(const std::string& file, float delay) {
    return engine::createNode<CMapSprite>(file, delay);
}

CMapSprite* CMapSprite::create(const std::string& file, float delay, int x, int y) {
    return engine::createNode<CMapSprite>(file, delay, x, y);
}

CMapSprite::~CMapSprite() {
    // The tile is the texture's only user: a tile that leaves the window
    // takes its picture out of memory with it.
    if (engine::Texture2D* texture = getTexture())
        engine::TextureCache::getInstance()->removeTexture(texture);
}

bool CMapSprite::init(const std::string& file) {
    // Without a cell the tile lands at column 0, row 0.
    return init(file, 0.0f, 0, 0);
}

bool CMapSprite::init(const std::string& file, float delay) {
    return init(file, delay, 0, 0);
}

bool CMapSprite::init(const std::string& file, float delay, int x, int y) {
    (void)delay;
    if (!engine::Sprite::init())
        return false;
    // Stored before the request, since the callback reads the cell and the blocking load reads the
    // name.
    m_strFile = file;
    m_nX = x;
    m_nY = y;
    ignoreAnchorPointForPosition(true);
    engine::TextureCache::getInstance()->addImageAsync(file, this, &CMapSprite::asynsLoadingCallBack,
                                                       engine::PixelFormat::RGB565);
    return true;
}

void CMapSprite::asynsLoadingCallBack(engine::Ref* object) {
    auto* texture = dynamic_cast<engine::Texture2D*>(object);
    // Null after a failed load: the tile then stays without picture or position.
    if (!texture)
        return;
    setTexture(texture);
    const engine::Size size = texture->getContentSize();
    setTextureRect(engine::Rect(0, 0, size.width, size.height));
    // Cell (3, 2) goes to three tile sides across and two up.
    setPosition(m_nX * kTileSide, m_nY * kTileSide);
}

void CMapSprite::asynsLoadingCallBackComplit(engine::Ref* object, void* data) {
    (void)object, (void)data;
}

void CMapSprite::startLoading(float seconds) {
    (void)seconds;
    // The default format is shared by later texture loads, so RGB565 is set just for this picture
    // and RGBA4444 follows at once.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGB565);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(m_strFile);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    asynsLoadingCallBack(texture);
    // Ends the timer after one run, so the picture is not loaded again on each tick.
    unschedule(&CMapSprite::startLoading);
}

CMapTiled* CMapTiled::create(const std::string& file, float delay, int x, int y) {
    return engine::createNode<CMapTiled>(file, delay, x, y);
}

bool CMapTiled::init(const std::string& file, float delay, int x, int y) {
    return CMapSprite::init(file, delay, x, y);
}
