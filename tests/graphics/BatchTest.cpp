/*
 * Checks which children the sprite and particle batches accept and how a child's link to its batch
 * is kept up to date. A refused child is reported through a logged assertion and left without a
 * parent or batch, so the tests clear the log before a bad call and read it afterwards. Textures
 * come from the shared cache, which lets them be compared by pointer.
 */
#include "GraphicsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

Texture2D* texture(const std::string& name) {
    return TextureCache::getInstance()->addImage(name);
}

// The least a particle system gives its batch.
class FakeSystem : public Node, public ParticleBatchChild {
public:
    explicit FakeSystem(Texture2D* t) : m_texture(t) {}
    Texture2D* getTexture() const override { return m_texture.get(); }
    // Kept as a plain pointer without a reference, so the batch has to reset it when the child
    // leaves or the batch is destroyed.
    void setBatchNode(ParticleBatchNode* batch) override { m_batch = batch; }
    ParticleBatchNode* getBatchNode() const override { return m_batch; }

private:
    RefPtr<Texture2D> m_texture;
    ParticleBatchNode* m_batch = nullptr;
};

// Hands over a system whose single reference is the returned RefPtr: new starts at one, the RefPtr
// adds one and release takes the first away.
RefPtr<FakeSystem> system(Texture2D* t) {
    RefPtr<FakeSystem> s(new FakeSystem(t));
    s->release();
    return s;
}

} // namespace

using BatchTest = GraphicsTest;

TEST_F(BatchTest, SpriteBatchTakesOnlySpritesOfItsTexture) {
    png("sheet.png", 16, 16);
    png("other.png", 16, 16);
    RefPtr<SpriteBatchNode> batch = SpriteBatchNode::create("sheet.png", 50);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->getCapacity(), 50u);
    EXPECT_EQ(SpriteBatchNode::create("absent.png"), nullptr);

    Sprite* mine = Sprite::createWithTexture(texture("sheet.png"), Rect(0, 0, 4, 4));
    Sprite* foreign = Sprite::create("other.png");
    batch->addChild(mine);
    log->clear();
    batch->addChild(foreign);
    EXPECT_TRUE(log->contains("Assert failed"));
    // A plain node is refused as well, so the count stays at the one accepted sprite.
    batch->addChild(Node::create(), 1, 7);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(mine->getBatchNode(), batch.get());
    EXPECT_EQ(foreign->getParent(), nullptr);

    // A sprite in the batch cannot change to another texture.
    log->clear();
    mine->setTexture(texture("other.png"));
    EXPECT_EQ(mine->getTexture(), texture("sheet.png"));
    EXPECT_TRUE(log->contains("Assert failed"));

    // Cleared, taken out and put back in, it works as before.
    RefPtr<Node> parent = Node::create();
    parent->addChild(batch.get());
    batch->removeAllChildren();
    batch->removeFromParent();
    parent->addChild(batch.get());
    batch->addChild(Sprite::createWithTexture(texture("sheet.png")));
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    // The first sprite was dropped by removeAllChildren, which also cut its link to the batch.
    EXPECT_EQ(mine->getBatchNode(), nullptr);
}

TEST_F(BatchTest, ParticleBatchTakesTheTextureOfTheFirstSystem) {
    png("fire.png", 8, 8);
    png("smoke.png", 8, 8);
    RefPtr<ParticleBatchNode> batch = ParticleBatchNode::create(500);
    EXPECT_EQ(batch->getTexture(), nullptr);
    EXPECT_EQ(batch->getCapacity(), 500u);

    RefPtr<FakeSystem> first = system(texture("fire.png"));
    RefPtr<FakeSystem> same = system(texture("fire.png"));
    RefPtr<FakeSystem> other = system(texture("smoke.png"));
    batch->addChild(first.get());
    EXPECT_EQ(batch->getTexture(), texture("fire.png"));
    EXPECT_EQ(first->getBatchNode(), batch.get());
    // A second system with the same picture gets the same cached texture and is accepted.
    batch->addChild(same.get(), 0, 3);
    log->clear();
    batch->addChild(other.get());
    batch->addChild(Node::create());
    // One refusal is for the different texture, the other for a node that is no particle system at
    // all.
    EXPECT_EQ(log->count("Assert failed"), 2u);
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    EXPECT_EQ(other->getBatchNode(), nullptr);

    batch->removeChild(first.get(), true);
    EXPECT_EQ(first->getBatchNode(), nullptr);
    // Systems that outlive their batch forget it.
    batch = nullptr;
    // The batch was created autoreleased, so clearing the RefPtr alone does not destroy it.
    // Draining the pool drops the last reference and runs the destructor that resets the link.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(same->getBatchNode(), nullptr);
}
