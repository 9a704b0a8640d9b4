// Which figure of the map takes a tap where two figures overlap: one whose body is drawn under the finger
// before one that only has the point in its touch area, of two drawn there the one whose middle is nearer,
// and of two as near the one drawn in front.
#include "engine/graphics/Sprite.h"
#include "engine/scene/Touch.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/sprite/ai/NPC/NPC.h"

namespace {

using engine::RefPtr;

class Clicks : public engine::Ref {
public:
    void clicked(engine::Ref*) { ++count; }
    int count = 0;
};

class FigureTouchTest : public SpriteTest {
protected:
    // An NPC without pictures (its touch area 60 x 120 from x, y 0), in front of those placed before it.
    NPC* npcAt(int id, float x) {
        NpcItem* item = NpcItem::createNPCItem();
        item->m_nNpcID = id;
        item->m_nFigureID = 1;
        NPC* npc = NPC::createNPC(item);
        npc->setPosition(x, 0);
        npc->setSelector(clicks.get(), static_cast<SpriteCallback>(&Clicks::clicked), nullptr);
        scene->addChild(npc, id);
        return npc;
    }
    // The body's picture 40 x 100 around its place (30, 30): drawn from x 10 to 50 and y -20 to 80.
    static void drawBody(NPC* npc) { npc->getAction()->setTextureRect(engine::Rect(0, 0, 40, 100)); }
    // Who of the two claims a touch at a point of the scene.
    static const char* taker(NPC* back, NPC* front, engine::Point at) {
        RefPtr<engine::Touch> touch(new engine::Touch());
        touch->release();
        touch->setTouchInfo(0, at.x, 640 - at.y);
        const bool backTakes = back->ccTouchBegan(touch.get(), nullptr);
        const bool frontTakes = front->ccTouchBegan(touch.get(), nullptr);
        return backTakes && !frontTakes ? "back" : frontTakes && !backTakes ? "front" : "both or none";
    }

    RefPtr<Clicks> clicks = RefPtr<Clicks>::adopt(new Clicks());
};

} // namespace

TEST_F(FigureTouchTest, TheBodyDrawnUnderTheFingerThenTheNearerMiddleThenTheFigureInFront) {
    NPC* back = npcAt(1, 100);
    NPC* front = npcAt(2, 130);
    // Both touch areas hold the point, no body is drawn: the one in front.
    EXPECT_STREQ(taker(back, front, {145, 60}), "front");
    // The back one's body is drawn there, the front one has only its area.
    drawBody(back);
    EXPECT_STREQ(taker(back, front, {145, 60}), "back");
    // Both drawn there: as near to both middles, the one in front; nearer to the back one's, the back one.
    drawBody(front);
    EXPECT_STREQ(taker(back, front, {145, 60}), "front");
    EXPECT_STREQ(taker(back, front, {142, 60}), "back");
    EXPECT_STREQ(taker(back, front, {150, 60}), "front");
    // Outside both: neither.
    EXPECT_STREQ(taker(back, front, {300, 60}), "both or none");
    EXPECT_EQ(clicks->count, 5);
}
