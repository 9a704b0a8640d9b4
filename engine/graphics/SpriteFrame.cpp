/*
 * Keeps a texture rectangle together with the rotation, offset and untrimmed size needed to place
 * it; the factories end in the five-argument createWithTexture, which runs initWithTexture on a
 * new object.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

SpriteFrame::~SpriteFrame() {}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Point& offset, const Size& originalSize) {
    return createRefWith<SpriteFrame>([&](SpriteFrame* frame) {
        return frame->initWithTexture(texture, rect, rotated, offset, originalSize);
    });
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture)
        return nullptr;
    return createWithTexture(texture, rect);
}

// Succeeds for a null texture too, so a caller that needs one must check first, as create does.
bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    setTexture(texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    m_texture.reset(texture);
}

SpriteFrame* SpriteFrame::clone() const {
    // The texture is shared, not duplicated. The name is copied separately because initWithTexture
    // does not take one.
    SpriteFrame* copy = createWithTexture(m_texture.get(), m_rect, m_rotated, m_offset, m_originalSize);
    if (copy)
        copy->m_name = m_name;
    return copy;
}

} // namespace engine
