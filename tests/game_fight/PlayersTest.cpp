// The own player and other players over their records: the numbers they
// keep there, the hits they show, the remount after attacks, the attackers,
// the battle distance, touch and hiding.
#include <string>
#include <vector>

#include "FightFixture.h"
#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CustomData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/VipData.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Touch.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/FigureEffect.h"
#include "manager/map/GameCamera.h"
#include "manager/sprite/Beast.h"

namespace {

// One INSERT as text. It ends in a semicolon and a newline, so several rows can be joined with +
// and run as one script. skillRow(51011, 30, 4) gives the values 51011, 30, 4, 1, 11; the last two
// are the same for every row built here.
std::string skillRow(int id, int cost, int reach) {
    return "INSERT INTO t_skill (f_id, f_linli, f_reach, f_use_way, f_effect_id0) VALUES (" +
           std::to_string(id) + ", " + std::to_string(cost) + ", " + std::to_string(reach) + ", 1, 11);\n";
}

// The types of the floating figures shown so far, oldest first.
std::vector<int> figureTypes() {
    // Entries of the list that are not a FigureEffect fail the cast and are skipped, so an empty
    // result means that no figure was floated since the last clearFigures().
    std::vector<int> types;
    // Figures over the HUD are not the layer's children, but are in its list.
    for (engine::Ref* child : EffectLayer::getInstance()->getFigures()->data())
        if (auto* figure = dynamic_cast<FigureEffect*>(child))
            types.push_back(static_cast<int>(figure->getType()));
    return types;
}

// Receives the touch callbacks of a player.
class TouchListener : public engine::Ref {
public:
    void began(engine::Ref*) { ++touches; }
    void ended(engine::Ref* data) {
        // The callback hands over a plain Ref, so the cast proves that the data is a CustomData. A
        // failed ASSERT leaves just this method; the test then notices the missing entry through
        // the size of ends.
        auto* points = dynamic_cast<CustomData*>(data);
        ASSERT_NE(points, nullptr);
        ends.push_back(points->getEndPoint());
    }
    int touches = 0;
    std::vector<engine::Point> ends;
};

// Runs the own player over two records that the tests hold as well. They can therefore set a
// starting value straight in a record, call the player, and read the result from either side.
class PlayersTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        scene->addChild(EffectLayer::getInstance());
        // What the plates show: a title, two VIP badges, two head
        // titles and a fix mark.
        for (const char* frame : {"ui_CHBt_6.png", "vip04.png", "vip07.png", "ph3.png", "ph8.png"})
            addFrame(frame);
        picture("images/icon1/icon_fix_3.png", 12, 10);
        record = engine::RefPtr<NetPlayerData>(NetPlayerData::create());
        // Not kOwn, the id under which the attackers test expects the companion's owner, so an
        // entry for that owner cannot be mistaken for this player.
        record->m_nPlayerID = kOwn + 100;
        attributes = engine::RefPtr<PlayerBaseAttribute>(PlayerBaseAttribute::createPlayerBaseAttribute());
        // HP and MP start at their maxima. For the other two numbers only the maximum is set here,
        // since the tests store the values themselves.
        attributes->m_nMaxHp = attributes->m_nHp = 1000;
        attributes->m_nMaxMp = attributes->m_nMp = 100;
        attributes->m_nMaxPp = attributes->m_nMaxZhenQi = 100;
        attributes->m_nLevel = 20;
        player = MyPlayer::createPlayer();
        player->initPlayer(record.get(), attributes.get());
        map->addPlayer(player, centre(10, 10));
    }
    void TearDown() override {
        // The layer is reached through getInstance() and used by every test here, so it is
        // detached from this test's scene before the base teardown; the next SetUp adds it to its
        // own scene.
        EffectLayer::getInstance()->removeFromParent();
        FightTest::TearDown();
    }
    // Another player with a record, on the map.
    OtherPlayer* otherPlayer(int id, int hp = 100, int maxHp = 100) {
        // The record is filled before initPlayer() because the figure is set up from it. Job 3 is
        // the number that the icon check further down adds to 5128.
        OtherPlayerData* data = OtherPlayerData::create();
        data->m_nRoleID = id;
        data->m_nHp = hp;
        data->m_nMaxHp = maxHp;
        data->m_nJob = 3;
        OtherPlayer* figure = OtherPlayer::createPlayer();
        figure->initPlayer(data);
        map->addChild(figure);
        figure->setPosition(centre(20, 10));
        return figure;
    }
    // Called before a hit so that figureTypes() afterwards lists the figures of that hit alone.
    void clearFigures() { EffectLayer::getInstance()->removeAll(); }

    engine::RefPtr<NetPlayerData> record;
    engine::RefPtr<PlayerBaseAttribute> attributes;
    MyPlayer* player = nullptr;
};

} // namespace

TEST_F(PlayersTest, OwnNumbersLiveInTheRecordsAndStayWithinTheirMaxima) {
    // Pointers to members let one loop check four setter, getter and field triples. A new number
    // needs just another row, provided its maximum is 100 like the others, or else its own
    // expected value in the loop.
    struct Case {
        const char* name;
        void (MyPlayer::*set)(int);
        int (MyPlayer::*get)() const;
        int32_t PlayerBaseAttribute::*field;
    };
    const Case cases[] = {
        {"hp", &MyPlayer::setHp, &MyPlayer::getHp, &PlayerBaseAttribute::m_nHp},
        {"mp", &MyPlayer::setMp, &MyPlayer::getMp, &PlayerBaseAttribute::m_nMp},
        {"pp", &MyPlayer::setPp, &MyPlayer::getPp, &PlayerBaseAttribute::m_nPp},
        {"true qi", &MyPlayer::setZq, &MyPlayer::getZq, &PlayerBaseAttribute::m_nZhenQi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (player->*c.set)(-5);
        // Read from the record itself, not through the getter: -5 must be stored as 0, not merely
        // reported as 0.
        EXPECT_EQ((*attributes).*c.field, 0);
        (player->*c.set)(5000);
        // 5000 is cut to the maximum from SetUp, 1000 for HP and 100 for the rest. The std::string
        // makes == compare the text; two char pointers would compare addresses.
        EXPECT_EQ((player->*c.get)(), c.name == std::string("hp") ? 1000 : 100);
    }
    player->setJob(3);
    // -1 stands for no faction and clears the flag in the record; 12 sets it again below.
    player->setFactionID(-1);
    EXPECT_EQ(record->m_nJob, 3);
    EXPECT_FALSE(record->m_bHasFaction);
    player->setFactionID(12);
    EXPECT_TRUE(record->m_bHasFaction);

    // The level only rises.
    player->setGrade(15);
    // 15 is below the 20 from SetUp, so it is ignored. addGrade() then makes 21 out of the
    // unchanged 20.
    EXPECT_EQ(player->getGrade(), 20);
    player->addGrade();
    EXPECT_EQ(attributes->m_nLevel, 21);

    // Experience: a gain is stored and floats as type 1, the same or less does nothing.
    attributes->m_dExp = 500;
    // 500 is the equal case and 400 the lower one. Neither may touch the stored value or float a
    // figure.
    for (double same : {500.0, 400.0})
        player->setExper(same);
    EXPECT_EQ(attributes->m_dExp, 500);
    EXPECT_TRUE(figureTypes().empty());
    player->setExper(750.5);
    EXPECT_EQ(attributes->m_dExp, 750.5);
    ASSERT_EQ(figureTypes(), std::vector<int>{1});
    // The gain is 750.5 - 500 = 250.5. The record keeps the fraction while the figure carries the
    // whole number 250. The ASSERT above has made sure that there is exactly one figure to look
    // at.
    EXPECT_EQ(static_cast<FigureEffect*>(EffectLayer::getInstance()->getChildAt(0))->getValue(), 250);

    // Without records every number is 0 and nothing is stored.
    MyPlayer* bare = MyPlayer::createPlayer();
    // initPlayer() was not called on this one, so the setters have no record to write to and must
    // return without using one.
    bare->setHp(30);
    bare->setGrade(30);
    EXPECT_EQ(bare->getHp(), 0);
    EXPECT_EQ(bare->getGrade(), 0);
    EXPECT_EQ(bare->getJob(), 0);
}

TEST_F(PlayersTest, OwnHitsShowTheLossAsFatalCriticalOrPlain) {
    struct Case {
        const char* name;
        int before, hp;
        bool critical;
        int result;
        std::vector<int> shown;
        int after;
    };
    // Type 5 needs full HP lost in one hit; the same end from 500 gives 11, or 10 when critical. A
    // result of 1 is a dodge: type 3 floats and the HP of 0 in the call is not applied. With
    // result 0, an HP of -1 means that no values came and changes nothing, whereas -20 counts as
    // 0.
    const Case cases[] = {
        {"full to nothing", 1000, 0, false, 0, {5}, 0},
        {"half to nothing", 500, -20, false, 0, {11}, 0},
        {"half to nothing, critical", 500, 0, true, 0, {10}, 0},
        {"a plain hit", 1000, 700, false, 0, {11}, 700},
        {"dodged", 1000, 0, false, 1, {3}, 1000},
        {"no values", 1000, -1, false, 0, {}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearFigures();
        // Written to the record directly, so the starting HP does not depend on setHp().
        attributes->m_nHp = c.before;
        // c.hp is the HP left after the hit, not the loss: the plain hit passes 700 and the record
        // goes from 1000 to 700.
        player->hurt(monster, c.result, c.hp, 1000, c.critical, 50000);
        EXPECT_EQ(figureTypes(), c.shown);
        EXPECT_EQ(attributes->m_nHp, c.after);
    }
}

TEST_F(PlayersTest, TheOwnPlayerMountsAgainFourSecondsAfterItsLastAttack) {
    DataManager::getInstance()->mountOpened = true;
    // A mount model is needed besides the open mount: with model 0 the riding flag is cleared, as
    // the last test of this file shows.
    record->m_nHorseModelID = 3;
    player->upHorseToLocal();
    ASSERT_TRUE(record->m_bOnHorse);
    ASSERT_TRUE(player->getBeast() && player->getBeast()->isVisible());

    player->attackDownHorse(true);
    EXPECT_FALSE(record->m_bOnHorse) << "off to fight";
    frames.advance(3.0, kStep);
    // The second attack starts the four seconds anew. The following 3.9 s end 6.9 s after the
    // first attack, where a timer still running from it would have mounted already; 0.2 s more
    // make 4.1 s after the second.
    player->attackDownHorse(true);
    frames.advance(3.9, kStep);
    EXPECT_FALSE(record->m_bOnHorse) << "6.9 s after the first attack, 3.9 after the second";
    frames.advance(0.2, kStep);
    EXPECT_TRUE(record->m_bOnHorse);

    // Not forced and not attacking: nothing changes. A dead player stays down.
    player->attackDownHorse(false);
    EXPECT_TRUE(record->m_bOnHorse);
    player->attackDownHorse(true);
    player->setState(SPRITE_STATE_DEATH);
    // 4.5 s is past the time of the remount, so it is the death state that keeps the player down
    // and not a timer still running.
    frames.advance(4.5, kStep);
    EXPECT_FALSE(record->m_bOnHorse);
    // While the mount is locked the riding flag is cleared.
    DataManager::getInstance()->mountOpened = false;
    // Set by hand to get a riding flag that contradicts the locked mount; upHorseToLocal() has to
    // resolve it in the record.
    record->m_bOnHorse = true;
    player->upHorseToLocal();
    EXPECT_FALSE(record->m_bOnHorse);
}

// Mounting stands a figure up, so the remount due four seconds after a fight waits while the figure sits
// down by then: it mounts as it stands up.
TEST_F(PlayersTest, AFigureThatSitsAfterItsFightStaysSittingUntilItStandsUpAndThenRides) {
    DataManager::getInstance()->mountOpened = true;
    record->m_nHorseModelID = 3;
    // Another player's record says whether it rides.
    OtherPlayerData* riding = OtherPlayerData::create();
    riding->m_nRoleID = 40;
    riding->m_nHp = riding->m_nMaxHp = 100;
    riding->m_nJob = 3;
    riding->m_nHorseModelID = 3;
    riding->m_bOnHorse = true;
    OtherPlayer* rider = OtherPlayer::createPlayer();
    rider->initPlayer(riding);
    map->addChild(rider);
    struct Case {
        const char* name;
        Player* figure;
    };
    // Both kinds are driven through the Player base, so the same steps and checks hold for the own
    // player and for another one.
    const Case cases[] = {{"the own player", player}, {"another player", rider}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a delay of 0 the figure is mounted at once; no frame is advanced before the check.
        c.figure->attackUpHorse(0);
        ASSERT_TRUE(c.figure->getBeast() && c.figure->getBeast()->isVisible()) << "riding before the fight";
        c.figure->attackDownHorse(true);
        EXPECT_FALSE(c.figure->getBeast()->isVisible()) << "off to fight";
        c.figure->setSit();
        // The remount falls due at 4 s, within this wait. It must neither change the sitting state
        // nor be lost, because setStand() below has to carry it out without a further frame.
        frames.advance(4.5, kStep);
        EXPECT_EQ(c.figure->getState(), SPRITE_STATE_SIT) << "the remount stood the figure up";
        EXPECT_FALSE(c.figure->getBeast()->isVisible());
        c.figure->setStand();
        EXPECT_TRUE(c.figure->getBeast()->isVisible()) << "standing up mounts";
        EXPECT_EQ(c.figure->getState(), SPRITE_STATE_STAND);
        // Without a sit in between the remount comes on time.
        c.figure->attackDownHorse(true);
        frames.advance(4.5, kStep);
        EXPECT_TRUE(c.figure->getBeast()->isVisible());
    }
    // For the own player the mount is also noted in its record, which the loop did not look at.
    EXPECT_TRUE(record->m_bOnHorse);
    // The flag lives in the shared DataManager, so it is put back for whatever runs next.
    DataManager::getInstance()->mountOpened = false;
}

TEST_F(PlayersTest, AttackersAreListedByKindAndForgottenByKindAndId) {
    // The same attacker twice gives two entries, in the order of the calls, and nullptr adds none.
    for (BaseSprite* attacker : std::vector<BaseSprite*>{other, monster, other, magic, nullptr})
        player->setAttacked(attacker);
    EXPECT_EQ(player->getPlayerAttackers(), (std::vector<int>{kOther, kOther, kOwn}))
        << "a companion counts as its owner";
    EXPECT_EQ(player->getMonsterAttackers(), std::vector<int>{kMonster});
    // getAttacked() answers with a sprite, not an id. The monster is in its list too, but comes up
    // only once no player entry is left.
    EXPECT_EQ(player->getAttacked(), other) << "players first";
    player->removeAttacked(1, kOther);
    EXPECT_EQ(player->getPlayerAttackers(), std::vector<int>{kOwn}) << "every entry of the id";
    // Nothing is checked between these two calls. After both, the companion's entry under its
    // owner's id is gone and the monster is next.
    player->removeAttacked(3, kOwn);
    player->removeAttacked(1, kOwn);
    EXPECT_EQ(player->getAttacked(), monster);
    player->removeAttackedAll();
    EXPECT_EQ(player->getAttacked(), nullptr);
}

TEST_F(PlayersTest, TooLittleMpGivesTheShortDistanceAndTheBasicAttack) {
    // Two skills are needed: 51011 costs 30 MP and reaches 4, while 50000, the basic attack, costs
    // nothing and reaches 2.
    openDb(skillRow(51011, 30, 4) + skillRow(50000, 0, 2));
    player->setActiveSkillID(51011);
    EXPECT_EQ(player->getBattleDisTance(), 80) << "reach 4 times 20";
    // 20 MP is less than the cost of 30. The skill is chosen again after the change, and the
    // distance falls back to the basic attack's reach, 2 times 20 = 40.
    attributes->m_nMp = 20;
    player->setActiveSkillID(51011);
    EXPECT_FALSE(player->usesToSkill(51011));
    EXPECT_EQ(player->getBattleDisTance(), 40);
    // Emptied so that the last line can come only from attackEnemy(); the ASSERT keeps back() from
    // being called on an empty log.
    calls.clear();
    player->attackEnemy();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().find("skill 50000"), std::string::npos) << calls.back();
}

TEST_F(PlayersTest, OtherPlayersFloatOnlyTheOwnSidesHits) {
    OtherPlayer* target = otherPlayer(40, 100, 100);
    struct Case {
        const char* name;
        BaseSprite* attacker;
        int before, hp;
        bool critical;
        std::vector<int> shown;
    };
    // The companion counts as the own side. The types differ from those of hits on the own player:
    // from half to nothing is 2 here, or 0 when critical, against 11 and 10 there. Full HP to
    // nothing is 5 in both.
    const Case cases[] = {
        {"a monster", monster, 100, 60, false, {}},
        {"a third player", other, 60, 30, false, {}},
        {"the own companion, full to nothing", magic, 100, 0, false, {5}},
        {"the own player from half, plain", own, 50, 0, false, {2}},
        {"the own player from half, critical", own, 50, 0, true, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearFigures();
        // One target serves all the rows, so its HP is set anew; the last two rows both start from
        // 50 although the hit before them left 0.
        target->setHp(c.before);
        target->hurt(c.attacker, 0, c.hp, 100, c.critical, 50000);
        EXPECT_EQ(figureTypes(), c.shown);
        EXPECT_EQ(target->getHp(), c.hp) << "the HP changes whoever hit";
    }
    EXPECT_EQ(target->getIconID(), 5131) << "5128 and job 3";
    ASSERT_NE(target->getHaemalStrand(), nullptr);
    EXPECT_FLOAT_EQ(target->getHaemalStrand()->getPercentage(), 100);

    // The plate stays on the one plated simulated figure only; an unknown
    // maximum shows an empty bar.
    EXPECT_TRUE(otherPlayer(-103)->getPlateNode()->isVisible());
    EXPECT_FALSE(otherPlayer(-5)->getPlateNode()->isVisible());
    // 50 HP of a maximum of 0 has no meaningful ratio; the bar must show 0 instead of the result
    // of a division by zero.
    EXPECT_FLOAT_EQ(otherPlayer(41, 50, 0)->getHaemalStrand()->getPercentage(), 0);
    // Without a record the figure answers 0 and keeps nothing.
    OtherPlayer* bare = OtherPlayer::createPlayer();
    bare->setGrade(9);
    EXPECT_EQ(bare->getGrade(), 0);
    EXPECT_EQ(bare->getIconID(), 0);
}

TEST_F(PlayersTest, HiddenOtherPlayersTakeNoTouchAndSimulatedOnesOnlyWithTheirIds) {
    engine::RefPtr<TouchListener> listener(new TouchListener());
    // new leaves one reference and the RefPtr takes another. Releasing the first makes the RefPtr
    // the sole owner, so the object goes with it.
    listener->release();
    // Plays a whole touch on a figure, and returns whether the figure claimed it. The end is sent
    // only after a claimed begin.
    const auto touchOn = [&](OtherPlayer* figure) {
        figure->setSelector(listener.get(), static_cast<SpriteCallback>(&TouchListener::began),
                            static_cast<SpriteCallback>(&TouchListener::ended));
        // The figure's middle, as a screen point of the touch.
        const engine::Point world = figure->convertToWorldSpace(engine::Point(35, 60));
        const engine::Point camera = GameCamera::getInstance()->getCameraPoint();
        const float scale = map->getMapScale();
        // The camera point is in map units, so it is scaled before it is taken off: world x 500
        // with camera 100 at scale 0.5 gives screen x 450.
        const engine::Point screen(world.x - camera.x * scale, world.y - camera.y * scale);
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        touch->release();
        // The touch takes its y from the top edge while the point counts from the bottom: with a
        // window 640 high, 200 becomes 440.
        touch->setTouchInfo(0, screen.x, engine::Director::getInstance()->getWinSize().height - screen.y);
        const bool claimed = figure->ccTouchBegan(touch.get(), nullptr);
        if (claimed)
            figure->ccTouchEnded(touch.get(), nullptr);
        return claimed;
    };
    OtherPlayer* figure = otherPlayer(40);
    EXPECT_TRUE(touchOn(figure));
    EXPECT_EQ(listener->touches, 1);
    ASSERT_EQ(listener->ends.size(), 1u);
    EXPECT_EQ(listener->ends[0], figure->getTouchEndPoint());

    // false hides and true shows, so getFigureHidden() answers the opposite of the argument.
    figure->setHideOrShowFigure(false);
    EXPECT_FALSE(touchOn(figure));
    EXPECT_TRUE(figure->getFigureHidden());
    figure->setHideOrShowFigure(true);
    EXPECT_TRUE(touchOn(figure));

    for (int id : {-100, -200})
        EXPECT_TRUE(touchOn(otherPlayer(id))) << id;
    // -103 keeps its plate, as the test above shows, and yet takes no touch: the two rules go by
    // different ids.
    EXPECT_FALSE(touchOn(otherPlayer(-103)));
    // The same figure took a touch a moment ago, so the refusal comes from the death state alone.
    figure->setState(SPRITE_STATE_DEATH);
    EXPECT_FALSE(touchOn(figure));
    // One at first, one after being shown again and two on the simulated figures make 4; a refused
    // touch must not reach the listener.
    EXPECT_EQ(listener->touches, 4);
}

TEST_F(PlayersTest, FiguresShowWhatTheirRecordsSay) {
    // The own player: a riding flag without a mount model is cleared; the
    // peace buff, the head titles and the VIP level of the client state show.
    record->m_strPlayerName = "Own";
    record->m_strTeamName = "Team";
    record->m_nAppellationID = 6;
    record->m_bOnHorse = true;
    record->m_nHorseModelID = 0;
    record->m_dicBuff->setObject(engine::Integer::create(1), MyPlayer::kPeaceProtectionBuff);
    record->m_dicHeadTitle->setObject(engine::Integer::create(3), 0);
    record->m_dicHeadTitle->setObject(engine::Integer::create(8), 1);
    DataManager::getInstance()->getVipData()->m_nVipLevelCode = 1304;
    // SetUp has already run this with a nearly empty record. The values set above are picked up by
    // running it again.
    player->initPlayer(record.get(), attributes.get());
    EXPECT_FALSE(record->m_bOnHorse);
    EXPECT_EQ(player->getName(), "Own");
    // rfind with start 0 can match at the beginning only, so this checks that the label starts
    // with the team name, whatever follows it.
    EXPECT_EQ(player->getTeamLabel()->getString().rfind("Team", 0), 0u);
    EXPECT_GT(player->getTitleImage()->getScale(), 0) << "title 6 shows";
    // The qualified name runs the base class's placing and gives the position that the own
    // player's version is measured against.
    player->Player::setPositionFixFactionName();
    const float plateName = player->getNameLabel()->getPositionX();
    player->setPositionFixFactionName();
    EXPECT_FLOAT_EQ(player->getNameLabel()->getPositionX(), plateName - 5)
        << "the own name sits 5 further left";
    EXPECT_TRUE(player->getPeaceProtection());
    EXPECT_EQ(player->getVIPBadge()->displayFrame(),
              engine::SpriteFrameCache::getInstance()->spriteFrameByName("vip04.png"));
    EXPECT_EQ(player->getHeadTitles()->count(), 2u);
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);

    // Another player: seated by its record, its badge from the last VIP id of
    // its list, the fix mark a hundred times its byte; counted while it exists.
    const int before = OtherPlayer::getCount();
    {
        // The inner block ends the life of the figure and its record, so that the count can be
        // checked again after it.
        engine::RefPtr<OtherPlayerData> data(OtherPlayerData::create());
        data->m_nRoleID = 45;
        data->m_nSitState = 1;
        data->m_nRealmGrade = 3;
        data->m_nLevel = 20;
        // Each entry is a pair of strings, id first. 1302 and 1307 are both VIP ids and the later
        // one decides, giving vip07.png; 77 is not one and is passed over.
        for (const char* id : {"1302", "77", "1307"}) {
            engine::Array* pair = engine::Array::create();
            pair->addObject(engine::String::create(id));
            pair->addObject(engine::String::create("1.000000"));
            data->m_arrVipBuff->addObject(pair);
        }
        engine::RefPtr<OtherPlayer> figure(OtherPlayer::createPlayer());
        figure->initPlayer(data.get());
        EXPECT_EQ(OtherPlayer::getCount(), before + 1);
        EXPECT_EQ(figure->getState(), SPRITE_STATE_SIT);
        EXPECT_EQ(figure->getVIPBadge()->displayFrame(),
                  engine::SpriteFrameCache::getInstance()->spriteFrameByName("vip07.png"));
        // The cache returns the same texture object for the same path, so comparing pointers is
        // enough to tell which picture is shown.
        EXPECT_EQ(figure->getFixMark()->getTexture(),
                  engine::TextureCache::getInstance()->addImage("images/icon1/icon_fix_3.png"))
            << "the fix mark a hundred times its byte";
        // Drops the pool's references while the RefPtrs still hold theirs. Without this the figure
        // would outlive the block and the count below would be one too high.
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(OtherPlayer::getCount(), before);
    EXPECT_TRUE(capture.contains("g_nOtherPlayer_index=" + std::to_string(before)));
}
