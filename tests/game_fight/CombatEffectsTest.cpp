// The effect layer over the map and the combat messages that feed it.
#include <set>
#include <string>

#include "FightFixture.h"
#include "Packets/GCTripleChop.h"
#include "Packets/PK/GCAttackTagretList.h"
#include "Packets/SubLine/GCGameFigureChange.h"
#include "Packets/battle/TOC/GCAttackInfluence.h"
#include "Packets/battle/TOC/GCChase.h"
#include "Packets/battle/TOC/GCMonsterDie.h"
#include "common/Event/EventInterface.h"
#include "common/custom/CustomProgressBar.h"
#include "data/other/OtherPlayerData.h"
#include "engine/base/AutoreleasePool.h"
#include "manager/UIManager.h"
#include "manager/effect/FigureEffect.h"
#include "manager/scene/game/EvenCut.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/Skill.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/TipsLayouts.h"

namespace {

// Counts the raises of one callback event and keeps the first integer.
class EventCounter : public engine::Ref {
public:
    // Registers the object itself as the receiver, and the destructor takes it out again. Where a
    // counter lives therefore decides what it counts, and the tests put theirs in blocks to end
    // the counting there.
    explicit EventCounter(int id) {
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&EventCounter::onRaise));
    }
    ~EventCounter() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo& info) {
        ++raises;
        if (info.executeParam)
            first = info.executeParam->nParam1[0];
        return 1;
    }
    int raises = 0;
    int first = -1;
};

// Kind 1 addresses a player. A change meant for a monster has to set m_nKind to 2 before Execute.
Packets::GCGameFigureChange change(int id, uint8_t code, int value) {
    Packets::GCGameFigureChange message;
    message.m_nKind = 1;
    message.m_nID = id;
    message.m_nCode = code;
    message.m_nValue = value;
    return message;
}

} // namespace

class CombatEffectsTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        resetHud();
        testsupport::writeTipsLayouts(temp);
        // Fetched last, after the reset and the layouts, so the layer belongs to this test's
        // surroundings.
        layer = EffectLayer::getInstance();
    }
    void TearDown() override {
        resetHud();
        FightTest::TearDown();
    }
    // Runs before and after each test, because these objects are shared by the whole process. The
    // pool is drained last, so that whatever the releases before it leave to the pool goes as
    // well.
    static void resetHud() {
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        Events::EventInterface::Release();
        engine::AutoreleasePool::instance().drain();
    }
    GameScene* buildGame() {
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        game = GameScene::create();
        scene->addChild(game);
        // The scene's own player replaces the registry's; the recording one
        // comes back, under the id of the scene's record.
        registry->setPlayer(own);
        // The record may be missing. When it is there, its id has to be kOwn, since the attribute
        // messages are matched against the own player's id.
        if (NetPlayerData* record = own->getNetPlayerData())
            record->m_nPlayerID = kOwn;
        // Starts with automatic play off, so the chase test can see a message switch it on.
        own->setAutomatic(false);
        return game;
    }
    FigureEffect* figureOver(engine::Node* target, int type) {
        FigureEffect* figure = FigureEffect::create(3, type, 0);
        // The target is set before the figure is added, because the layer places the figure by it.
        // The layer holds the figure; a test that looks at it after its removal needs a reference
        // of its own.
        figure->setTagSprite(target);
        layer->addEffect(figure, false);
        return figure;
    }
    // Accepts a square of 30 to each side, with the lower edge included and the upper one not:
    // around 100, 70 passes and 130 does not.
    static bool within(const engine::Point& at, const engine::Point& centre) {
        return at.x >= centre.x - 30 && at.x < centre.x + 30 && at.y >= centre.y - 30 && at.y < centre.y + 30;
    }

    EffectLayer* layer = nullptr;
    GameScene* game = nullptr;
};

// ---- The effect layer ----

TEST_F(CombatEffectsTest, FiguresFloatOverTheirTargetOrAtTheHudHead) {
    scene->addChild(layer);
    monster->setContentSize(engine::Size(40, 100));
    // Placed relative to the camera, so the monster's place on the screen is (200, 50) times the
    // map scale wherever the camera stands.
    monster->setPosition(GameCamera::getInstance()->getCameraPoint() + engine::Point(200, 50));
    const float scale = map->getMapScale();

    engine::RefPtr<FigureEffect> rising(figureOver(monster, 9));
    EXPECT_EQ(rising->getParent(), layer);
    // The 20 is half the monster's width of 40. Type 9 starts 80 above its foot, type 3 at 50,
    // half of its height.
    EXPECT_TRUE(within(rising->getPosition(), engine::Point(200 * scale + 20, 50 * scale + 80)));
    engine::RefPtr<FigureEffect> sliding(figureOver(monster, 3));
    EXPECT_TRUE(within(sliding->getPosition(), engine::Point(200 * scale + 20, 50 * scale + 50)));

    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    // The logic object asked for next exists only once the layer is initialised.
    hud->initUIMainLayer();
    ASSERT_NE(hud->getUIMainLogic(), nullptr);
    // Type 10 is given the same target but hangs on the HUD at its head point. It still counts in
    // the layer's list, which is how removeAll finds it later. The name hides the fixture's own
    // player here.
    engine::RefPtr<FigureEffect> own(figureOver(monster, 10));
    EXPECT_EQ(own->getParent(), hud);
    EXPECT_TRUE(within(own->getPosition(), hud->getUIMainLogic()->getHeadPoint()));
    EXPECT_EQ(layer->getFigures()->count(), 3u);

    // A finished figure leaves the list; the rest leave with the layer's clearing.
    rising->end();
    EXPECT_EQ(layer->getFigures()->count(), 2u);
    layer->removeAll();
    EXPECT_EQ(own->getParent(), nullptr);
    EXPECT_EQ(sliding->getParent(), nullptr);
    EXPECT_EQ(layer->getFigures()->count(), 0u);
}

TEST_F(CombatEffectsTest, ALeavingTargetTakesAllItsFiguresAlong) {
    scene->addChild(layer);
    engine::RefPtr<FigureEffect> first(figureOver(monster, 9));
    // Lets the first figure get under way, so the removal meets two figures of one target at
    // different stages.
    frames.advance(0.3, kStep);
    engine::RefPtr<FigureEffect> second(figureOver(monster, 0));
    engine::RefPtr<FigureEffect> elsewhere(figureOver(monster2, 9));
    layer->removeTag(monster);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    // Removal goes by target, so the figure over the other monster stays both on the layer and in
    // the list.
    EXPECT_EQ(elsewhere->getParent(), layer);
    EXPECT_EQ(layer->getFigures()->count(), 1u);
}

TEST_F(CombatEffectsTest, TheProgressStripRunsItsTimeAndRestartsWhenShownAgain) {
    scene->addChild(layer);
    addFrame("zhengzaicaiji.png");
    addFrame("effect_uphorse_before.png");
    // Counts the caption sprites among the layer's children, to catch an old strip left beneath a
    // new one. Children that are not sprites reach shownFrame as null.
    const auto captions = [this] {
        int count = 0;
        for (std::size_t i = 0; i < layer->getChildrenCount(); ++i)
            count += shownFrame(dynamic_cast<engine::Sprite*>(layer->getChildAt(i))) == "zhengzaicaiji.png";
        return count;
    };
    layer->showUpHorse(2, 5);
    CustomProgressBar* firstBar = layer->getRightBar();
    ASSERT_NE(firstBar, nullptr);
    EXPECT_TRUE(firstBar->isVisible());
    EXPECT_TRUE(layer->getLeftBar()->isVisible());
    EXPECT_EQ(shownFrame(layer->getCaption()), "zhengzaicaiji.png");
    layer->update(2);
    // Two of the five seconds have passed, which is 40 percent.
    EXPECT_FLOAT_EQ(firstBar->getPercentage(), 40);

    layer->showUpHorse(2, 5);
    // The first bar may be gone by now, so its pointer is only compared.
    EXPECT_NE(layer->getRightBar(), firstBar);
    EXPECT_EQ(captions(), 1);
    EXPECT_EQ(layer->getElapsedTime(), 0);
    // Together with the two seconds from before this would be 6, past the end; the strip is still
    // visible because the time went back to 0. The next 1.5 make 5.5 and end it.
    layer->update(4);
    EXPECT_TRUE(layer->getRightBar()->isVisible()) << "the five seconds started again";
    layer->update(1.5f);
    EXPECT_FALSE(layer->getRightBar()->isVisible());
    EXPECT_FALSE(layer->getCaption()->isVisible());

    // A duration of zero is allowed and ends at the first update.
    layer->showUpHorse(3, 0);
    layer->update(0.03f);
    EXPECT_FALSE(layer->getRightBar()->isVisible());
    EXPECT_EQ(layer->getTotalTime(), 0);
}

TEST_F(CombatEffectsTest, SkillEffectsTakeTheirRoads) {
    openDb("INSERT INTO t_skill (f_id, f_use_way, f_effect_id0, f_effect_id1, f_effect_id2) VALUES (50000, "
           "1, 0, "
           "0, 0);");
    scene->addChild(layer);
    Skill* basic = Skill::create(EffectLayer::kBasicAttackSkill);
    ASSERT_NE(basic, nullptr);
    // The skill's effect ids are all 0, which must not load anything. The state before is
    // remembered because an entry for 0 may already exist.
    const std::size_t cached = ParticleManager::getInstance()->getCache(0) ? 1 : 0;
    layer->addSkill(basic, GameCamera::getInstance()->getCameraPoint() + engine::Point(10, 0));
    EXPECT_EQ(basic->getParent(), layer);
    // The given point is in map coordinates: the camera is subtracted and the rest multiplied by
    // the map scale.
    EXPECT_EQ(basic->getPosition(), engine::Point(10 * map->getMapScale(), 0));
    EXPECT_EQ(ParticleManager::getInstance()->getCache(0) ? 1u : 0u, cached);

    // An id without a batch gives null and a line in the log, so callers have to expect null.
    EXPECT_EQ(layer->getSpriteBacthParent(10440), nullptr);
    EXPECT_TRUE(capture.contains("error not found 10440"));
}

TEST_F(CombatEffectsTest, TheEffectBatchServesItsFourEffectsAndSurvivesTheClearing) {
    // The layer from SetUp was made before the batch picture existed. It is purged and fetched
    // again, and the member has to take the new pointer.
    EffectLayer::purgeSharedEffectLayer();
    picture(EffectLayer::kBatchPicture, 8, 8);
    layer = EffectLayer::getInstance();
    engine::SpriteBatchNode* batch = layer->getEffectBatchNode();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), EffectLayer::kBatchCapacity);
    for (int id : {10439, 10445, 10452, 10459})
        EXPECT_EQ(layer->getSpriteBacthParent(id), batch) << id;
    engine::Sprite* hit = engine::Sprite::createWithTexture(batch->getTexture());
    layer->addSpriteToBacthNode(10445, hit);
    EXPECT_EQ(hit->getParent(), batch);
    layer->removeAll();
    // Clearing empties the batch but leaves the batch itself on the layer, ready for the next
    // effect.
    EXPECT_EQ(batch->getParent(), layer);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}

TEST_F(CombatEffectsTest, TheTribulationStrikesAroundThePlayerUntilItEnds) {
    scene->addChild(layer);
    own->setPosition(300, 200);
    layer->startDuJie();
    frames.advance(1.35, kStep);
    const auto& strikes = map->getAnalogyRequests();
    ASSERT_GE(strikes.size(), 8u);
    // A set, so strikes beyond the first eight may repeat a place without disturbing the
    // comparison. The places form a ring around the player: 140 along the axes and 100 by 100,
    // about 141, on the diagonals.
    std::set<std::pair<int, int>> offsets;
    for (const auto& [id, at] : strikes) {
        EXPECT_GE(id, 50001);
        EXPECT_LE(id, 50003);
        offsets.emplace(int(at.x - 300), int(at.y - 200));
    }
    EXPECT_EQ(
        offsets,
        (std::set<std::pair<int, int>>{
            {140, 0}, {100, 100}, {0, 140}, {-100, 100}, {-140, 0}, {-100, -100}, {0, -140}, {100, -100}}));
    layer->endDujie();
    // strikes refers to the map's live list, so the number has to be copied before time goes on.
    const std::size_t struck = strikes.size();
    frames.advance(3, kStep);
    EXPECT_EQ(map->getAnalogyRequests().size(), struck);
}

// ---- Combat messages ----

TEST_F(CombatEffectsTest, HitsReachTheirTargetOnlyInTheGameScene) {
    Packets::GCAttackInfluence hit;
    hit.m_nSkillID = 3;
    hit.m_nAttackerID = kMonster;
    hit.m_nAttackerKind = 2;
    hit.m_nTargetID = kOther;
    hit.m_nTargetKind = 1;
    hit.m_nResult = 1;
    hit.m_nHp = 5;
    hit.m_nMaxHp = 9;
    hit.m_bFlag = true;
    // Without a game scene the hit is dropped, yet Execute returns 0 just as it does for a
    // delivered one.
    EXPECT_EQ(hit.Execute(), 0);
    EXPECT_TRUE(calls.empty()) << "dropped while the map loads";

    buildGame();
    // Building the scene may log calls of its own; only those of the hit are to be compared.
    calls.clear();
    EXPECT_EQ(hit.Execute(), 0);
    EXPECT_EQ(calls, CallLog({"player 7 hurt by 50 1 -1 -1 false"}));
}

TEST_F(CombatEffectsTest, ChaseDeathTargetsAndCombo) {
    buildGame();
    Packets::GCChase chase;
    chase.m_nTargetKind = 2;
    chase.m_nTargetID = 99;
    chase.Execute();
    EXPECT_FALSE(own->getAutomatic()) << "a monster not in view is not chased";
    chase.m_nTargetID = kMonster;
    // The same message with a monster that is in view turns automatic play on, so the lookup of
    // the target decides and not the message alone.
    chase.Execute();
    EXPECT_TRUE(own->getAutomatic());

    EventCounter died(Events::CE_MONSTERDIE);
    Packets::GCMonsterDie death;
    death.m_nMonsterID = kMonster2;
    death.m_nKillerKind = 2;
    death.Execute();
    EXPECT_EQ(died.raises, 1);
    EXPECT_EQ(died.first, 9001);

    Packets::GCAttackTagretList target;
    // Operation 2 enters the player among the own attack targets and 3 takes him out again.
    target.m_nOperation = 2;
    target.m_nPlayerID = kOther;
    target.Execute();
    EXPECT_TRUE(registry->isSelfAttackTarget(kOther));
    target.m_nOperation = 3;
    target.Execute();
    EXPECT_FALSE(registry->isSelfAttackTarget(kOther));

    Packets::GCTripleChop combo;
    // A count of zero leaves the combo display hidden, while 3 shows it with that number.
    combo.m_nCount = 0;
    combo.Execute();
    EXPECT_FALSE(game->getEvenCut()->isVisible());
    combo.m_nCount = 3;
    combo.Execute();
    EXPECT_TRUE(game->getEvenCut()->isVisible());
    EXPECT_EQ(game->getEvenCut()->getCutNum(), 3);
}

TEST_F(CombatEffectsTest, AttributeChangesOfTheOwnAndOtherPlayers) {
    buildGame();
    PlayerBaseAttribute* record = DataManager::getInstance()->getPlayerBaseAttribute();
    ASSERT_NE(record, nullptr);
    UIMainLogic* hud = game->getUIMainLogic();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(own->getID(), kOwn);
    {
        // The demon pot's values are the own player's whatever the id.
        EventCounter pot(332);
        // Sent under another player's id on purpose: code 146 is stored in the own record all the
        // same.
        change(kOther, 146, 12).Execute();
        EXPECT_EQ(record->m_nDemonPotFragments, 12);
        EXPECT_EQ(pot.raises, 1);
    }
    {
        record->m_nZhenQi = 10;
        record->m_nMaxZhenQi = 50;
        EventCounter full(172);
        // Going from 10 to 30 shows a figure with the gain of 20, not the new value. Event 172
        // waits until the maximum of 50 is reached.
        change(kOwn, 14, 30).Execute();
        EXPECT_EQ(record->m_nZhenQi, 30);
        EXPECT_EQ(full.raises, 0);
        // The loop runs through to the end, so this becomes the last figure in the list, or null
        // if the list is empty.
        FigureEffect* gain = nullptr;
        for (std::size_t i = 0; i < layer->getFigures()->count(); ++i)
            gain = dynamic_cast<FigureEffect*>(layer->getFigures()->objectAtIndex(i));
        ASSERT_NE(gain, nullptr);
        EXPECT_EQ(gain->getType(), 6);
        EXPECT_EQ(gain->getValue(), 20);
        change(kOwn, 14, 50).Execute();
        EXPECT_EQ(full.raises, 1);
    }
    {
        EventCounter mp(355);
        change(kOwn, 17, 11).Execute();
        EXPECT_EQ(record->m_nMp, 11);
        // The event carries a flag and not the MP: it is 1 at 11 and 0 at 12.
        EXPECT_EQ(mp.first, 1);
        change(kOwn, 17, 12).Execute();
        EXPECT_EQ(mp.first, 0);
        EventCounter pp(354);
        change(kOwn, 18, 0).Execute();
        EXPECT_EQ(record->m_nPp, 0);
        EXPECT_EQ(pp.raises, 1);
        // The flag is 1 when the value is below what the map asks for a jump. At 0 that depends on
        // the map's minimum, so the expectation is worked out from it; 1000 then clears the flag.
        EXPECT_EQ(pp.first, map->getMinTiLiToJump() > 0 ? 1 : 0);
        change(kOwn, 18, 1000).Execute();
        EXPECT_EQ(pp.first, 0);
    }
    {
        change(kOwn, 1, 77).Execute();
        EXPECT_EQ(record->m_nAttack, 77);
        EventCounter money(333);
        // The HUD's refresh of the money views raises 7.
        EventCounter refreshed(7);
        change(kOwn, 43, 5).Execute();
        EXPECT_EQ(record->m_nYuanBao, 5);
        EXPECT_EQ(money.raises, 1);
        EXPECT_EQ(refreshed.raises, 1);
        // The event goes out whoever the message is about, but the record and the HUD belong to
        // the own player and stay as they were.
        change(kOther, 46, 5).Execute();
        EXPECT_EQ(money.raises, 2) << "another player's code 46 still raises";
        EXPECT_EQ(record->m_nYuanYu, 0);
        EXPECT_EQ(refreshed.raises, 1) << "only the own player's HUD refreshes";
    }
    {
        OtherPlayerData* data = OtherPlayerData::create();
        data->m_nRoleID = kOther;
        data->m_nJob = 3;
        // Gives the other player the data that the following changes work on, so it has to come
        // before them.
        other->initPlayer(data);
        // The maximum is set first, so the bar over the player is measured against 200 when the 50
        // arrives: 25 percent.
        change(kOther, 7, 200).Execute();
        change(kOther, 16, 50).Execute();
        EXPECT_EQ(other->getTotalHp(), 200);
        EXPECT_EQ(other->getHp(), 50);
        ASSERT_NE(other->getHaemalStrand(), nullptr);
        EXPECT_FLOAT_EQ(other->getHaemalStrand()->getPercentage(), 25);
        // Code 8 is the maximum MP, from which the target panel's MP bar draws; the MP itself stays.
        data->m_nMp = 30;
        data->m_nMaxMp = 60;
        change(kOther, 8, 120).Execute();
        EXPECT_EQ(other->getTotalMp(), 120);
        EXPECT_EQ(other->getMp(), 30);
        auto speed = change(kMonster, 6, 90);
        // The helper always fills in kind 1, so without this line the monster's id would be looked
        // up among the players.
        speed.m_nKind = 2;
        speed.Execute();
        EXPECT_EQ(monster->getMoveSpeed(), 90);
    }
}
