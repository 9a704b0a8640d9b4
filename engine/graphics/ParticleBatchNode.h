#pragma once
// A particle batch: a node for particle systems that share one texture. Made
// without a texture, it takes the texture of the first system added; a
// system of another texture (or a child that is no particle system) is
// refused with an engine assertion and not added.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleBatchNode;
class Texture2D;

// What a particle system offers the batch it joins. The particle system
// class implements it.
class ParticleBatchChild {
public:
    virtual Texture2D* getTexture() const = 0;
    // Told by the batch when the system joins (the batch) or leaves it (null).
    virtual void setBatchNode(ParticleBatchNode* batch) = 0;
    virtual ParticleBatchNode* getBatchNode() const = 0;

protected:
    ~ParticleBatchChild() = default;
};

class ParticleBatchNode : public Node {
public:
    static constexpr unsigned int kDefaultCapacity = 500;

    ~ParticleBatchNode() override;

    static ParticleBatchNode* create(unsigned int capacity = kDefaultCapacity);
    static ParticleBatchNode* create(const std::string& file, unsigned int capacity = kDefaultCapacity);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, unsigned int capacity);

    Texture2D* getTexture() const { return m_texture.get(); }
    // Retained.
    void setTexture(Texture2D* texture);
    unsigned int getCapacity() const { return m_capacity; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    RefPtr<Texture2D> m_texture;
    unsigned int m_capacity = kDefaultCapacity;
    BlendFunc m_blendFunc;
};

} // namespace engine
