#pragma once
// A sprite batch: a node whose children are sprites of one texture, which a
// pixel back end would draw in one call. A child of another texture (or not
// a sprite) is refused with an engine assertion and not added.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned int kDefaultCapacity = 29;

    ~SpriteBatchNode() override;

    // Null when the picture cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, unsigned int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = kDefaultCapacity);
    bool initWithFile(const std::string& file, unsigned int capacity);
    bool initWithTexture(Texture2D* texture, unsigned int capacity);

    Texture2D* getTexture() const { return m_texture.get(); }
    // Retained.
    void setTexture(Texture2D* texture);
    unsigned int getCapacity() const { return m_capacity; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    RefPtr<Texture2D> m_texture;
    unsigned int m_capacity = kDefaultCapacity;
    BlendFunc m_blendFunc;
};

} // namespace engine
