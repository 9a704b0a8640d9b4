/*
 * Puts the boss figures of GeneralMonster into one state after another and checks what is drawn:
 * position, mirroring, opacity, the glow and the swords. Each test makes a figure by model number
 * with boss(), which keeps it in the fixture and hangs it in the scene. wait() then runs the
 * frames that move its actions and pictures on, and body() gives the sprite to look at. boss() has
 * to come first, because body() reads the held figure without a check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/sprite/ai/GeneralMonster.h"

using engine::Point;

class BossTest : public SpriteTest {
protected:
    // A second call lets go of the earlier figure here but does not take it out of the scene.
    GeneralMonster* boss(int model) {
        monster = engine::RefPtr<GeneralMonster>(GeneralMonster::createGeneralMonster(model));
        scene->addChild(monster.get());
        return monster.get();
    }
    engine::Sprite* body() const { return monster->getAction(); }
    void wait(double seconds) { frames.advance(seconds, kStep); }

    engine::RefPtr<GeneralMonster> monster;
};

TEST_F(BossTest, TheGhostKingFloatsAroundTheCentreAndALaterStateRecentresIt) {
    GeneralMonster* king = boss(GeneralMonster::kGueiwangModel);
    ASSERT_NE(body(), nullptr);
    const Point centre = body()->getPosition();
    king->setGueiwangState(GeneralMonster::GUEIWANG_FLOAT);
    wait(1.0);
    EXPECT_NEAR(body()->getPosition().y, centre.y + 30, 0.5f);
    wait(1.0);
    EXPECT_NEAR(body()->getPosition().y, centre.y, 0.5f);
    // Half a second into the next rise a steady float stands near 15, so a limit of 10 tells it
    // from one that stopped at the centre.
    wait(0.5);
    EXPECT_GT(body()->getPosition().y, centre.y + 10) << "it floats for ever";
    king->setGueiwangState(GeneralMonster::GUEIWANG_STAND);
    // The new state puts the body back at once, with no frame in between; the wait after it shows
    // that the float has really stopped.
    EXPECT_EQ(body()->getPosition(), centre);
    wait(1.0);
    EXPECT_EQ(body()->getPosition(), centre);
}

TEST_F(BossTest, TheBeastFollowsItsFlipExceptInDeath) {
    addFrame("guishou_stand_3_0.png");
    addFrame("guishou_death_0.png");
    GeneralMonster* beast = boss(-22);
    EXPECT_FALSE(body()->isFlipX()) << "first state, not mirrored";
    beast->setXiongShouState(GeneralMonster::XIONGSHOU_STAND_3, true);
    EXPECT_TRUE(body()->isFlipX());
    wait(kStep);
    EXPECT_EQ(shownFrame(body()), "guishou_stand_3_0.png");
    // Mirroring is asked for here too, but the death state drops it.
    beast->setXiongShouState(GeneralMonster::XIONGSHOU_DEATH, true);
    wait(kStep);
    EXPECT_FALSE(body()->isFlipX());
    EXPECT_EQ(shownFrame(body()), "guishou_death_0.png");
}

TEST_F(BossTest, TheFairyFadesOutAndItsLaterFramesStayTransparent) {
    addFrame("bingboxianzi_stand_0.png");
    GeneralMonster* fairy = boss(GeneralMonster::kXianziModel);
    ASSERT_NE(fairy->getSitEffect(), nullptr) << "it starts meditating, with the glow";
    EXPECT_TRUE(fairy->getSitEffect()->isVisible());
    fairy->setXianziState(GeneralMonster::XIANZI_FADE);
    EXPECT_FALSE(fairy->getSitEffect()->isVisible());
    wait(0.85);
    EXPECT_EQ(body()->getOpacity(), 0);
    // The fade works on the sprite's opacity, and a new state changes the picture without
    // restoring it.
    fairy->setXianziState(GeneralMonster::XIANZI_STAND);
    wait(kStep);
    EXPECT_EQ(shownFrame(body()), "bingboxianzi_stand_0.png");
    EXPECT_EQ(body()->getOpacity(), 0);
}

TEST_F(BossTest, NumbersAboveATableAreIgnored) {
    struct Case {
        int model;
        // The setters take different arguments, so each is wrapped in a lambda without captures,
        // which converts to this plain function pointer.
        void (*set)(GeneralMonster*, int);
        int state;
        int outside;
    };
    const Case cases[] = {
        {GeneralMonster::kGueiwangModel, [](GeneralMonster* m, int s) { m->setGueiwangState(s); },
         GeneralMonster::GUEIWANG_ATTACK, 10},
        {-25, [](GeneralMonster* m, int s) { m->setXiongShouState(s, false); },
         GeneralMonster::XIONGSHOU_WALK_1, 7},
        {GeneralMonster::kXianziModel, [](GeneralMonster* m, int s) { m->setXianziState(s); },
         GeneralMonster::XIANZI_FLY, 10},
    };
    for (const Case& c : cases) {
        GeneralMonster* figure = boss(c.model);
        c.set(figure, c.state);
        EXPECT_EQ(figure->getState(), c.state);
        // A valid state is set first, so a refused number has something to leave in place.
        c.set(figure, c.outside);
        EXPECT_EQ(figure->getState(), c.state) << "model " << c.model;
    }
}

TEST_F(BossTest, TheGlowIsMadeOnlyByTheFirstShowAndSwordsComeAndGoBySet) {
    picture("images/jian.png", 8, 8);
    GeneralMonster* king = boss(GeneralMonster::kGueiwangModel);
    // Hiding a glow that was not yet made must not create one.
    king->showSitEffect(false);
    EXPECT_EQ(king->getSitEffect(), nullptr);
    king->showSitEffect(true);
    ASSERT_NE(king->getSitEffect(), nullptr);
    EXPECT_TRUE(king->getSitEffect()->isVisible());
    king->showSitEffect(false);
    EXPECT_FALSE(king->getSitEffect()->isVisible());

    king->addAnalogyAnimationJian1();
    king->addAnalogyAnimationJian3();
    int swords = 0;
    for (int tag = GeneralMonster::kFirstSwordTag; tag <= GeneralMonster::kLastSwordTag; ++tag)
        swords += king->getChildByTag(tag) ? 1 : 0;
    // Sets 1 and 3 together hang twelve swords; tag 3335 belongs to the set left out.
    EXPECT_EQ(swords, 12);
    EXPECT_EQ(king->getChildByTag(3335), nullptr) << "set 2 not hung";
    engine::Node* sword = king->getChildByTag(3339);
    EXPECT_EQ(sword->getPosition(), Point(-100, 70));
    EXPECT_FLOAT_EQ(sword->getRotation(), 30);
    // One call clears the whole tag range, whichever sets were hung.
    king->removeAnalogyAnimationJian();
    for (int tag = GeneralMonster::kFirstSwordTag; tag <= GeneralMonster::kLastSwordTag; ++tag)
        EXPECT_EQ(king->getChildByTag(tag), nullptr);
}
