/*
 * Holds the one texture that a group of child sprites must share. The file path leads through the
 * texture cache into initWithTexture, and addChild checks each newcomer against the texture held
 * at that moment. Sprite keeps the other half of the rule by refusing a texture that differs from
 * its batch's.
 */
#include "engine/graphics/SpriteBatchNode.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

SpriteBatchNode::~SpriteBatchNode() {}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned int capacity) {
    return createRefWith<SpriteBatchNode>(
        [&](SpriteBatchNode* batch) { return batch->initWithFile(file, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    return createRefWith<SpriteBatchNode>(
        [&](SpriteBatchNode* batch) { return batch->initWithTexture(texture, capacity); });
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned int capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return false;
    return initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned int capacity) {
    if (!texture)
        return false;
    setTexture(texture);
    // Zero asks for the default. The number is only stored; addChild does not limit the children
    // by it.
    m_capacity = capacity == 0 ? kDefaultCapacity : capacity;
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    // Picks the blend function anew on each call, even for the same texture, so a custom one must
    // be set afterwards.
    m_texture.reset(texture);
    m_blendFunc = texture && texture->hasPremultipliedAlpha()
                      ? BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE_MINUS_SRC_ALPHA}
                      : BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!engineAssert(child != nullptr, "child must not be null"))
        return;
    // The cast gives null for other node types, which the next check turns away.
    Sprite* sprite = dynamic_cast<Sprite*>(child);
    if (!engineAssert(sprite != nullptr, "a sprite batch only takes sprites"))
        return;
    if (!engineAssert(sprite->getTexture() == m_texture.get(), "a sprite must use the texture of its batch"))
        return;
    Node::addChild(child, zOrder, tag);
}

} // namespace engine
