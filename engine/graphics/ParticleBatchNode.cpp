/*
 * Groups particle systems under one node and keeps two links in step: the child list of the node
 * and the batch pointer each system holds. addChild sets the pointer once the base class has taken
 * the child, and both ways of removal, like the destructor, clear it first. The shared texture is
 * settled by the first system if none was given, and later systems are checked against it.
 */
#include "engine/graphics/ParticleBatchNode.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

namespace {

ParticleBatchNode* make(Texture2D* texture, unsigned int capacity) {
    return createRefWith<ParticleBatchNode>(
        [&](ParticleBatchNode* batch) { return batch->initWithTexture(texture, capacity); });
}

// ParticleBatchChild is not a base of Node, so the cast goes to Node first and then across at run
// time; a child of another kind is skipped.
void leaveBatch(Ref* child) {
    if (auto* system = dynamic_cast<ParticleBatchChild*>(static_cast<Node*>(child)))
        system->setBatchNode(nullptr);
}

} // namespace

ParticleBatchNode::~ParticleBatchNode() {
    // Systems kept alive elsewhere must not point at a batch that is gone.
    for (Ref* child : m_children->data())
        leaveBatch(child);
}

ParticleBatchNode* ParticleBatchNode::create(unsigned int capacity) {
    return make(nullptr, capacity);
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& file, unsigned int capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // Unlike create without a file, a picture that does not load gives no batch at all.
    if (!texture)
        return nullptr;
    return make(texture, capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    return make(texture, capacity);
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, unsigned int capacity) {
    setTexture(texture);
    m_capacity = capacity == 0 ? kDefaultCapacity : capacity;
    return true;
}

void ParticleBatchNode::setTexture(Texture2D* texture) {
    m_texture.reset(texture);
    if (texture && !texture->hasPremultipliedAlpha())
        m_blendFunc = BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
}

void ParticleBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!engineAssert(child != nullptr, "child must not be null"))
        return;
    auto* system = dynamic_cast<ParticleBatchChild*>(child);
    if (!engineAssert(system != nullptr, "a particle batch only takes particle systems"))
        return;
    // Adoption comes before the comparison, so the first system of a batch without a texture
    // passes it.
    if (!m_texture)
        setTexture(system->getTexture());
    if (!engineAssert(system->getTexture() == m_texture.get(),
                      "a particle system must use the texture of its batch"))
        return;
    Node::addChild(child, zOrder, tag);
    // The parent is checked because the base class may have turned the child down; such a system
    // must not point here.
    if (child->getParent() == this)
        system->setBatchNode(this);
}

void ParticleBatchNode::removeChild(Node* child, bool cleanup) {
    if (!child || child->getParent() != this)
        return;
    // The child list may hold the last reference; this one keeps the child alive until the method
    // returns.
    RefPtr<Node> keep(child);
    leaveBatch(child);
    Node::removeChild(child, cleanup);
}

void ParticleBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    for (Ref* child : m_children->data())
        leaveBatch(child);
    Node::removeAllChildrenWithCleanup(cleanup);
}

} // namespace engine
