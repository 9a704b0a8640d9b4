// The HUD's action controls over a game scene with its HUD, a map and the
// own player: the skill bar and its cooldowns, the quick buttons, the
// game-pad commands, the direction pad, the main attack button, the weapon
// prompt, the souls, the PK chooser and the two sliding panels.
#include <string>
#include <vector>

#include "FightFixture.h"
#include "HudReset.h"
#include "common/Event/EventInterface.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/map/MapTransportData.h"
#include "data/npc/NpcData.h"
#include "data/skill/SkillData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/effect/CSoul.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/ai/AIManager.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/PKStateNode.h"
#include "manager/ui/UIDirButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIMainBagCells.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMainWeaponPrompt.h"
#include "manager/ui/UIMain_0316.h"
#include "support/HudLayout.h"
#include "support/ScreenMessages.h"
#include "support/TipsLayouts.h"

namespace {

// Presses the HUD's controls the way the layout would and checks the outcome in widget positions,
// raised events, server messages and the state of a real player. The set-up writes layout sources,
// builds the HUD from them, swaps in a controller whose slide points can be set, and adds the game
// scene and the player. Control then runs from a button handler of the layer through the
// controller to the scene, the player or the event system. Anything timed moves only when a test
// steps the frames, so checks just before and just after a limit pin it down.
constexpr const char* kPKRowPath = "package/20130603/Files/Main/PKStateNode.ccbi";

// The HUD with the members the controls use, at fixed places.
const char kControlsLayout[] = R"(
node UIMain_0316
  size contentSize 1280 720
  node CCLayer root skilllayer
  node CCSpriteButton root KillFuction1
    position position 100 100
    size contentSize 80 80
  node CCSpriteButton root KillFuction2
    position position 200 100
    size contentSize 80 80
  node CCSpriteButton root KillFuction3
    position position 300 100
    size contentSize 80 80
  node CCSpriteButton root KillFuction5
    position position 100 200
    size contentSize 80 80
  node CCSpriteButton root KillFuction6
    position position 200 200
    size contentSize 80 80
  node CCSpriteButton root KillFuction4
    position position 400 50
    size contentSize 60 60
  node CCSprite root SkillTxt001
  node CCSprite root SkillTxt002
  node CCSprite root SkillTxt003
  node CCSprite root SkillTxt005
  node CCSprite root SkillTxt004
  node CCSprite root skilllayerPic01
    position position 400 50
  node CCSprite root SelectBtnTxt01
  node CCSprite root SelectBtnTxt02
  node CCSprite root SelectBtnTxt03
  node CCSprite root SelectBtnTxt04
  node CCSprite root BlackCover
    check visible false
  node CCLayer root quicklayer
    position position 0 -100
    node CCSpriteButton root quickbutton1
      position position 10 0
      size preferedSize 40 40
    node CCSpriteButton root quickbutton2
      position position 50 0
      size preferedSize 40 40
    node CCSpriteButton root quickbutton3
      position position 90 0
      size preferedSize 40 40
    node CCSpriteButton root quickbutton4
      position position 130 0
      size preferedSize 40 40
    node CCSpriteButton root quickbutton5
      position position 170 0
      size preferedSize 40 40
    node CCSpriteButton root quickbutton6
      position position 210 0
      size preferedSize 40 40
    node CCSpriteButton root quickbutton7
      position position 250 0
      size preferedSize 40 40
    node CCSpriteButton root quickbutton8
      position position 290 0
      size preferedSize 40 40
    node CCSpriteButton root quickbuttonBangPai
      position position 330 0
      size preferedSize 40 40
    node CCSpriteButton root quickbuttonshopx
      position position 370 0
      size preferedSize 40 40
  node CCLayer root zhengchanglayer
    position position -300 0
  node CCNode root TopTipsNode
  node CCLayer root UIHeadLayer1
  node CCSpriteButton root qiehuananniuskill
  node CCSpriteButton root qiehuananniu
  node CCLayer root smallmessagefram
  node CCNode root UIMainTaskNode01
  node CCLayer root leftlayer
    position position -200 300
    check visible false
  node CCSpriteButton root shensuobtn1
  node CCSpriteButton root shensuobtn2
  node CCLayer root autofindwabaolayer
  node CCLayer root pklayer
  node CCSpriteButton root pkstatebtn
  node CCNode root PKBackNode
    check visible false
    node CCBFile root PKStateNode1
      file ccbFile "20130603/Files/Main/PKStateNode.ccbi"
    node CCBFile root PKStateNode2
      file ccbFile "20130603/Files/Main/PKStateNode.ccbi"
    node CCBFile root PKStateNode3
      file ccbFile "20130603/Files/Main/PKStateNode.ccbi"
    node CCBFile root PKStateNode4
      file ccbFile "20130603/Files/Main/PKStateNode.ccbi"
)";

// One source serves four rows: the HUD layout nests this file four times, and the set-up gives
// each copy its mode.
const char kPKRowLayout[] = R"(
node PKStateNode
  node CCControlButton root onclickheping
    blockControl ccControl "onclickheping:" root 32
  node CCSprite root hepingBack
  node CCSprite root hepingIconLight
  node CCSprite root hepingIconGray
  node CCLabelTTF root hepingLabel
)";

// The texts the PK rows show.
const char kPKTexts[] = R"(
INSERT INTO t_language_flash (id, f_text) VALUES (2309, 'Peace');
INSERT INTO t_language_flash (id, f_text) VALUES (2967, 'Team');
INSERT INTO t_language_flash (id, f_text) VALUES (2456, 'Guild');
INSERT INTO t_language_flash (id, f_text) VALUES (2167, 'All');
INSERT INTO t_language_flash (id, f_text) VALUES (100029, ' mode');
INSERT INTO t_language (id, f_text) VALUES (300000, 'Not here');
)";

// Counts the raises of callback events and keeps each one's first integer.
class EventLog : public engine::Ref {
public:
    // Registers this object as the listener for each id, so events raised before its construction
    // are missed.
    explicit EventLog(std::vector<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&EventLog::onRaise));
    }
    // Without this the event system would go on calling an object that is gone, since tests keep
    // the log on the stack.
    ~EventLog() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // Both lists grow together, so equal indices belong to the same raise. An event without
    // parameters is entered as 0, which looks the same as a first integer of 0.
    int onRaise(Events::EventInfo& info) {
        raised.push_back(info.eventID);
        first.push_back(info.executeParam ? info.executeParam->nParam1[0] : 0);
        return 1;
    }
    std::vector<int> raised;
    std::vector<int> first;
};

// A scene hook for skill presses that only records the skill ids.
class SkillHook : public engine::Node {
public:
    // The HUD passes the skill id as a string object, and the cast relies on that.
    void press(engine::Ref* text) { pressed.push_back(static_cast<engine::String*>(text)->getString()); }
    std::vector<std::string> pressed;
};

// Each pair is a skill id and its cooldown in seconds, in slot order; id 0 makes an empty slot.
// The list is returned without a reference of its own, so the tests hold it in a RefPtr while
// frames run.
engine::Array* skillList(std::vector<std::pair<int, float>> slots) {
    engine::Array* list = engine::Array::create();
    for (const auto& [id, cool] : slots) {
        SkillData* record = SkillData::create();
        record->m_nId = id;
        record->m_fCoolTime = cool;
        list->addObject(record);
    }
    return list;
}

// The bag and the guide panel of the weapon prompt, of the tests' own.
class TestBag : public UIBaseLayer, public UIMainBagCells {
public:
    UI_LAYOUT_CREATOR(TestBag)
    bool getNameAndIconWithIndex(int index, std::string& name, int& iconId, int& itemId) override {
        // Name and item id are derived from the index, so a result shows which entry was asked
        // for: index 5 gives "Sword 5" and item 905.
        name = "Sword " + std::to_string(index);
        iconId = 7;
        itemId = 900 + index;
        return true;
    }
    int useItem(int itemId, int index) override {
        // Stored as index first and item id second, the reverse of the parameter order.
        used.emplace_back(index, itemId);
        return 1;
    }
    std::vector<std::pair<int, int>> used;
};
UI_LAYOUT_LOADER(TestBag, engine::LayerLoader)
UI_LAYOUT_CREATE(TestBag)

class TestGuide : public UIBaseLayer, public UIMainWeaponPrompt {
public:
    UI_LAYOUT_CREATOR(TestGuide)
    bool init() override {
        // The base has to succeed before a child is added. The label is the one part this guide
        // has; the title, icon and button getters return null, so the prompt has to work without
        // them.
        if (!UIBaseLayer::init())
            return false;
        name = engine::LabelTTF::create("", "Arial", 12);
        addChild(name.get());
        return true;
    }
    engine::Node* getGuideTitle(int) const override { return nullptr; }
    engine::Sprite* getGuideIcon() const override { return nullptr; }
    engine::LabelTTF* getGuideName() const override { return name.get(); }
    CCSpriteButton* getGuideBtn() const override { return nullptr; }
    engine::RefPtr<engine::LabelTTF> name;
};
UI_LAYOUT_LOADER(TestGuide, engine::LayerLoader)
UI_LAYOUT_CREATE(TestGuide)

// The controller with the points the HUD's default state records settable.
class ControlsHud : public UIMainLogic {
public:
    // The object is handed out only through init with its layer, so a test never holds a
    // controller that is not tied to a HUD.
    static ControlsHud* make(UIMain_0316* layer) {
        return engine::createRefWith<ControlsHud>([&](ControlsHud* hud) { return hud->init(layer); });
    }
    // A slide ends exactly on these points. Set by hand they make the end positions known numbers
    // instead of whatever the default state recorded.
    void setQuickPoints(const engine::Point& quickOpen, const engine::Point& quickClosed,
                        const engine::Point& rowOpen, const engine::Point& rowClosed) {
        m_ptQuickLayerOpen = quickOpen;
        m_ptQuickLayerClosed = quickClosed;
        m_ptZhengchangLayerOpen = rowOpen;
        m_ptZhengchangLayerClosed = rowClosed;
    }
    // The same for the function menu, which has one open and one closed point.
    void setMenuPoints(const engine::Point& open, const engine::Point& closed) {
        m_ptLeftLayerOpen = open;
        m_ptLeftLayerClosed = closed;
    }
};

} // namespace

class HudControlsTest : public FightTest {
protected:
    // The order matters: layout sources and texts must exist before the HUD is first requested,
    // since it is built from them at that moment. The controller is replaced before the rows and
    // the direction pad are set up, so both belong to the new one.
    void SetUp() override {
        FightTest::SetUp();
        resetHud();
        testsupport::writeTipsLayouts(temp);
        testsupport::writeLayoutSource(temp, kPKRowPath, kPKRowLayout);
        testsupport::writeHudLayout(temp, kControlsLayout);
        openDb(kPKTexts);
        layer = UIMain_0316::getInstance();
        // The main button's layout name ends in a blank, which the layout
        // sources cannot write: bound by hand.
        layer->onAssignCCBMemberVariable(layer, "KillFuctionmain ", CCSpriteButton::create());
        hud = ControlsHud::make(layer);
        // From here on the layer's button handlers reach this controller, whose points the tests
        // can set.
        layer->setUIMainLogic(hud);
        PKStateNode* rows[] = {layer->m_pPKStateNode1.get(), layer->m_pPKStateNode2.get(),
                               layer->m_pPKStateNode3.get(), layer->m_pPKStateNode4.get()};
        // The index is the mode a row stands for, 0 to 3 from the first row to the fourth, and the
        // controller is the one a pressed row talks to.
        for (int mode = 0; mode < 4; ++mode)
            if (rows[mode])
                rows[mode]->initView(mode, hud);
        game = GameScene::create();
        // The running game scene, which floating notices go to.
        game->setTag(GAME_SCENE_TAG);
        scene->addChild(game);
        // A real player replaces the recording one in the registry, because these tests look at
        // states, cooldown permissions and directions. The fixture's recording own player is then
        // no longer the registered one.
        player = ownPlayer(map, 10, 10);
        registry->setPlayer(player);
        hud->initDirButton();
    }
    // The AI and the HUD go before the base fixture takes down the map and scene under them. The
    // same reset also opens the set-up, so a test does not start with a HUD left by an earlier
    // one.
    void TearDown() override {
        AIManager::relese();
        resetHud();
        FightTest::TearDown();
    }
    static void resetHud() { resetHudState(); }
    // Goes through the layer's handler rather than the controller, so the forwarding between the
    // two is tested as well. The sender is null unless a test supplies one.
    void press(void (UIMain_0316::*button)(engine::Ref*, engine::ControlEvent),
               engine::Ref* sender = nullptr) {
        (layer->*button)(sender, engine::kControlEventTouchUpInside);
    }
    // A recording hook in place of the scene's own for skill presses.
    SkillHook* hookSkills() {
        // The fixture holds the reference, so the hook stays valid even while the HUD is pointed
        // at another target and back.
        hook = engine::createNode<SkillHook>();
        hud->setSelectorSkill(hook.get(), static_cast<UIMainLogic::SceneCallback>(&SkillHook::press));
        return hook.get();
    }
    // Advances the frames in fixed steps instead of one jump, so actions and timers pass through
    // their middle states.
    void settle(float seconds) { frames.advance(seconds, kStep); }

    GameScene* game = nullptr;
    UIMain_0316* layer = nullptr;
    ControlsHud* hud = nullptr;
    MyPlayer* player = nullptr;
    engine::RefPtr<SkillHook> hook;
};

// ---- Skill bar ----

TEST_F(HudControlsTest, ASkillListShowsItsFilledSlotsAndPlacesTheJumpButton) {
    // Slots 0 to 4 belong to KillFuction1, 2, 3, 5 and 6; KillFuction4 is the jump button and
    // holds no skill. With ids of 0 in slots 3 and 4, the last two buttons have to vanish together
    // with their captions.
    engine::RefPtr<engine::Array> list(skillList({{51011, 1}, {51012, 2}, {51013, 3}, {0, 0}, {0, 0}}));
    // 0 means no default is stored, which lets the first record, 51011, become the default.
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nDefaultSkillID = 0;
    hud->initSkillPotion(list.get(), 0);
    for (CCSpriteButton* shown :
         {layer->m_pKillFuction1.get(), layer->m_pKillFuction2.get(), layer->m_pKillFuction3.get()})
        EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(layer->m_pKillFuction5->isVisible());
    EXPECT_FALSE(layer->m_pKillFuction6->isVisible());
    EXPECT_FALSE(layer->m_pSkillTxt005->isVisible());
    EXPECT_FALSE(layer->m_pSkillTxt004->isVisible());
    EXPECT_TRUE(layer->m_pSkillTxt003->isVisible());
    EXPECT_FALSE(layer->m_pKillFuction5->isTouchEnabled());
    // The layout puts the jump button at y 50. With slot 3 empty it moves up into the free place
    // at y 200, and its mark moves with it.
    EXPECT_FLOAT_EQ(layer->m_pKillFuction4->getPositionY(), 200) << "at the height of KillFuction5";
    EXPECT_FLOAT_EQ(layer->m_pskilllayerPic01->getPositionY(), 200);
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_nDefaultSkillID, 51011)
        << "the first record when no default was stored";
    EXPECT_EQ(player->getActiveSkillID(), 51011);

    // The same list again only re-places the jump button: cooldowns and the default stay.
    hud->isCD(51012);
    ASSERT_FALSE(hud->isSlotAvailable(1));
    // Three values are disturbed before the repeated call: the button's height, the cooldown of
    // slot 1 and the stored default. Only the height may be put right, and the wanted skill 51011
    // is ignored because the list is the same.
    layer->m_pKillFuction4->setPositionY(0);
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nDefaultSkillID = 51013;
    hud->initSkillPotion(list.get(), 51011);
    EXPECT_FLOAT_EQ(layer->m_pKillFuction4->getPositionY(), 200);
    EXPECT_FALSE(hud->isSlotAvailable(1));
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_nDefaultSkillID, 51013);

    // A new list: a wanted skill it holds becomes the default, one it lacks keeps the stored one.
    engine::RefPtr<engine::Array> full(
        skillList({{51011, 1}, {51012, 2}, {51013, 3}, {52002, 4}, {52003, 5}}));
    // 99999 is in no slot, so the stored 51013 stays. The new list also ends the cooldown that
    // slot 1 still had from before.
    hud->initSkillPotion(full.get(), 99999);
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_nDefaultSkillID, 51013);
    EXPECT_TRUE(hud->isSlotAvailable(1)) << "a new list makes every slot available";
    // Slot 3 is filled now, so the jump button has to make room: from the height of 200 it goes up
    // to 288.
    EXPECT_FLOAT_EQ(layer->m_pKillFuction4->getPositionY(), 200 + 70 + 18) << "above a shown KillFuction5";
    // Slots 2 and 3 are empty here, yet 52003 in slot 4 is still found and taken: the search does
    // not stop at a gap.
    engine::RefPtr<engine::Array> again(skillList({{51011, 1}, {51012, 2}, {0, 0}, {0, 0}, {52003, 5}}));
    hud->initSkillPotion(again.get(), 52003);
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_nDefaultSkillID, 52003);
}

TEST_F(HudControlsTest, TheJumpButtonTurnsDoubleJumpOnAndItsMarkFollowsTheMode) {
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nPp = 10;
    hud->setJumpButtion();
    engine::Sprite* mark = layer->m_pskilllayerPic01.get();
    // Read after the jump button has been set up, because the mark must later come back to exactly
    // this point.
    const engine::Point rest = mark->getPosition();

    hud->onClickButtonCallBack_KillFuction4(nullptr, 0);
    EXPECT_TRUE(game->getJumpKeyState());
    EXPECT_TRUE(map->getDoubleJump());
    EXPECT_TRUE(player->getIsDoubleJump());
    EXPECT_EQ(player->getState(), SPRITE_STATE_JUMP) << "a standing player hops";
    ASSERT_NE(mark->getActionByTag(UIMainLogic::kJumpMarkTag), nullptr);
    // At 0.4 s the mark is 6 above its rest point, which proves that the action really moves it
    // and is not merely attached.
    settle(0.4f);
    EXPECT_FLOAT_EQ(mark->getPositionY(), rest.y + 6);

    // Whatever ends the mode stops the mark at its rest point.
    map->setDoubleJump(false);
    EXPECT_EQ(mark->getActionByTag(UIMainLogic::kJumpMarkTag), nullptr);
    EXPECT_EQ(mark->getPosition(), rest);

    // The button's release lets the key go: out of the mode the player
    // stands once it lands instead of hopping on.
    attributes->m_nHp = 100;
    // The same handler serves for both directions: the first call put the key down, this one lets
    // it go. Both the scene and the map have to forget the key.
    hud->onClickButtonCallBack_KillFuction4(nullptr, 0);
    EXPECT_FALSE(game->getJumpKeyState());
    EXPECT_FALSE(map->getJumpKeyState());
    // Long enough for the running hop to end; a key still held would start another one.
    settle(2.0f);
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
}

TEST_F(HudControlsTest, ACooldownWithdrawsItsSlotsPermissionUntilItEnds) {
    engine::RefPtr<engine::Array> list(
        skillList({{51011, 1}, {51012, 2}, {51013, 3}, {52002, 4}, {52003, 5}}));
    // Every slot is filled, so each skill in the table below has both a slot and a record with its
    // cooldown length.
    hud->initSkillPotion(list.get(), 0);
    // The player's attack kinds are the slots shifted by one: slot 0 is kind 1 and slot 4 is kind
    // 5. Kind 0 belongs to no slot.
    const struct {
        int skill, slot;
        float length;
    } cases[] = {{51011, 0, 1}, {51013, 2, 3}, {52003, 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        hud->isCD(c.skill);
        EXPECT_FALSE(hud->isSlotAvailable(c.slot));
        EXPECT_FALSE(player->getIsAttack(c.slot + 1));
        // Looks 0.1 s before and 0.1 s after the end. For 52003 with 5 seconds that is 4.9 s,
        // still withdrawn, and 5.1 s, given back.
        settle(c.length - 0.1f);
        EXPECT_FALSE(player->getIsAttack(c.slot + 1));
        settle(0.2f);
        EXPECT_TRUE(hud->isSlotAvailable(c.slot));
        EXPECT_TRUE(player->getIsAttack(c.slot + 1));
    }

    // A skill no slot holds withdraws kind 0 only: every slot stays usable.
    hud->isCD(12345);
    for (int slot = 0; slot < UIMainLogic::kSkillSlots; ++slot) {
        EXPECT_TRUE(hud->isSlotAvailable(slot));
        EXPECT_TRUE(player->getIsAttack(slot + 1));
    }

    // A skill outside its own slot is timed by the record holding it.
    engine::RefPtr<engine::Array> moved(skillList({{51013, 1}, {51012, 2}, {51011, 9}, {0, 0}, {0, 0}}));
    hud->initSkillPotion(moved.get(), 0);
    hud->isCD(51013);
    settle(1.1f);
    EXPECT_TRUE(hud->isSlotAvailable(0));
    EXPECT_TRUE(player->getIsAttack(1));
}

TEST_F(HudControlsTest, SkillPressesAndCyclingGoToTheScenesHookOnlyForFilledSlots) {
    // Slots 0, 2 and 4 are filled and 1 and 3 empty, so every step of the cycle has a gap to jump
    // over or an end to wrap round.
    engine::RefPtr<engine::Array> list(skillList({{51011, 1}, {0, 0}, {51013, 3}, {0, 0}, {52003, 5}}));
    hud->initSkillPotion(list.get(), 0);
    SkillHook* skills = hookSkills();
    // Starting a cooldown makes the skill's slot the current one, and cycling counts from there.
    hud->setCD(52003);
    EXPECT_EQ(hud->getCurrentSlot(), 4);
    hud->changeSkill(true);
    EXPECT_EQ(skills->pressed, std::vector<std::string>{"51011"}) << "forward from slot 4 wraps to slot 0";
    // Brings the current slot back to 0. Backward from 0 wraps to slot 4, which gives 52003; the
    // forward step after it gives 51013 from slot 2, not 51011. A press that is only recorded
    // therefore leaves the current slot at 0, and forward from there skips the empty slot 1.
    hud->setCD(51011);
    hud->changeSkill(false);
    hud->changeSkill(true);
    EXPECT_EQ(skills->pressed, (std::vector<std::string>{"51011", "52003", "51013"}));

    press(&UIMain_0316::onClickButtonCallBack_KillFuction2);
    EXPECT_EQ(skills->pressed.size(), 3u) << "an empty slot presses nothing";

    // Before a scene sets its hook, presses do nothing.
    hud->setSelectorSkill(nullptr, nullptr);
    hud->changeSkill(true);
    EXPECT_EQ(skills->pressed.size(), 3u);
}

// ---- Quick buttons ----

TEST_F(HudControlsTest, QuickButtonsRaiseTheirWindowsEvents) {
    // The log listens before the first press and keeps the order, so each later check also proves
    // that nothing else was raised in between.
    EventLog events({70, 181, 298, 422});
    press(&UIMain_0316::onClickButtonCallBack_quickbuttonBangPai);
    EXPECT_EQ(events.raised, std::vector<int>{422}) << "no guild: the recommendation list";

    NetPlayerData* record = ownRecord();
    record->m_bHasFaction = true;
    record->m_nFactionID = 31;
    // The player takes over its guild from the record here; changing the record alone would not be
    // enough for this test. The guild's id 31 then travels as the event's first integer.
    player->initPlayer(record, attributes.get());
    press(&UIMain_0316::onClickButtonCallBack_quickbuttonBangPai);
    EXPECT_EQ(events.raised, (std::vector<int>{422, 70}));
    EXPECT_EQ(events.first.back(), 31);

    DataManager::getInstance()->m_pMapTransportData->m_nCurSceneID = 20323;
    // Counted beforehand because other notices may already be on the screen; the refusal adds
    // exactly one.
    const std::size_t notices = testsupport::screenMessages().size();
    press(&UIMain_0316::onClickButtonCallBack_quickbutton6);
    EXPECT_EQ(events.raised.size(), 2u) << "the entrance does not open on map 20323";
    EXPECT_EQ(testsupport::screenMessages().size(), notices + 1);
    DataManager::getInstance()->m_pMapTransportData->m_nCurSceneID = 20001;
    press(&UIMain_0316::onClickButtonCallBack_quickbutton6);
    EXPECT_EQ(events.raised.back(), 181);

    // The shop closes an open quick layer before the mall opens.
    layer->m_pquicklayer->setPosition(engine::Point(0, 0));
    hud->onClickButtonCallBack_quickbuttonshopx(nullptr, 0);
    EXPECT_EQ(events.raised.back(), 298);
    // This test never sets the slide points, so open and closed are both (0, 0) and the position
    // cannot show the closing. The skill layer being visible again is the sign of it.
    settle(0.4f);
    EXPECT_EQ(layer->m_pquicklayer->getPosition(), engine::Point(0, 0)) << "closed point never recorded";
    EXPECT_TRUE(layer->m_pskilllayer->isVisible());
}

TEST_F(HudControlsTest, MeditationFightAndDoubleMeditationAskTheServer) {
    WalkServer server;
    // Automatic walking is switched on first so that the press has something to end.
    game->setAuatoPath(true);
    press(&UIMain_0316::onClickButtonCallBack_dazuobutton);
    EXPECT_EQ(server.bodies(50503), std::vector<std::string>{""});
    EXPECT_FALSE(game->getAuatoPath());

    press(&UIMain_0316::onClickButtonCallBack_fightbutton);
    // The button asks for the opposite of the present state: 1 while the player is not fighting
    // automatically, 0 while it is. The state is changed by hand because the press sends a
    // request.
    player->setAutomatic(true);
    press(&UIMain_0316::onClickButtonCallBack_fightbutton);
    EXPECT_EQ(server.bodies(50583),
              (std::vector<std::string>{std::string(1, '\x01'), std::string(1, '\x00')}));

    // The player id is expected as an Integer object. The String with the same digits is ignored,
    // so two calls leave a single message: a 1, the id 4242 as a 32-bit number and another 1.
    hud->onConfirmDoubleTrain(engine::Integer::create(4242));
    hud->onConfirmDoubleTrain(engine::String::create("4242"));
    EXPECT_EQ(server.bodies(50511),
              std::vector<std::string>{std::string(1, '\x01') + testsupport::GameServerPeer::int32(4242) +
                                       std::string(1, '\x01')});
}

TEST_F(HudControlsTest, TheRideButtonMountsAndDismountsTheOwnPlayer) {
    engine::RefPtr<NetPlayerData> record(NetPlayerData::create());
    // The player and the data manager are given the same record, so the button's change to the
    // riding flag is seen from both sides.
    player->initPlayer(record.get(), attributes.get());
    DataManager* state = DataManager::getInstance();
    // Keeps the former record alive while another one takes its place in the shared data manager;
    // the end of the test puts it back.
    engine::RefPtr<NetPlayerData> kept(state->m_pNetPlayerData.get());
    state->m_pNetPlayerData.hold(record.get());
    state->mountOpened = true;
    // Any model id but 0 would do to give the role a mount; 0 is used below for a role without
    // one.
    record->m_nHorseModelID = 3;

    press(&UIMain_0316::onClickButtonCallBack_horsebutton);
    EXPECT_TRUE(record->m_bOnHorse);
    EXPECT_TRUE(player->getBeast() && player->getBeast()->isVisible()) << "the mount is drawn under the role";
    press(&UIMain_0316::onClickButtonCallBack_horsebutton);
    EXPECT_FALSE(record->m_bOnHorse);
    // A mount sprite that was dropped and one that is merely hidden both count as dismounted.
    EXPECT_FALSE(player->getBeast() && player->getBeast()->isVisible());

    // Without a mount of its own the role stays on foot.
    record->m_nHorseModelID = 0;
    press(&UIMain_0316::onClickButtonCallBack_horsebutton);
    EXPECT_FALSE(record->m_bOnHorse);
    // The data manager outlives the test, so the flag and the record are restored for the tests
    // that follow.
    state->mountOpened = false;
    state->m_pNetPlayerData.hold(kept.get());
}

TEST_F(HudControlsTest, TheMeditationPanelOpensThroughItsLogicsEvents) {
    EventLog events({366, 367});
    // Closing before the first opening must raise no 367, as there is no panel to close.
    hud->closeUISit();
    EXPECT_TRUE(events.raised.empty()) << "no panel yet";
    // The panel's own class from a layout without its nodes: its logic shows it on 366.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Realm/UIRealmTips01.ccbi",
                                   "node UIRealmTips01\n  size contentSize 300 200\n");
    hud->openUISit();
    UIBaseLayer* panel = hud->getUISit();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The panel is 200 high and the HUD 720, so centring gives 260 and the further 20 make 280.
    // The x value stays at 0.
    EXPECT_EQ(panel->getPosition(), engine::Point(0, (720 - 200) / 2 + 20));
    // The task node gives way to the panel and has to come back when the panel closes.
    EXPECT_FALSE(layer->m_pUIMainTaskNode01->isVisible());
    hud->closeUISit();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(events.raised, (std::vector<int>{366, 367}));
    EXPECT_TRUE(layer->m_pUIMainTaskNode01->isVisible());
}

// ---- Game-pad commands ----

TEST_F(HudControlsTest, GamePadCommandsWalkPressAndCycleThenTheQueueEmpties) {
    engine::RefPtr<engine::Array> list(skillList({{51011, 1}, {51012, 2}, {0, 0}, {0, 0}, {0, 0}}));
    // The skill list is set before any walking, because the later commands press skills from it.
    // Only slots 0 and 1 are filled.
    hud->initSkillPotion(list.get(), 0);
    SkillHook* skills = hookSkills();
    // The hook replaced the scene: walking needs the scene back.
    const struct {
        // Commands 1 to 4 run left, down, right and up, an order unlike the order of the table, so
        // each row carries the direction it expects.
        int command;
        int direction;
    } walks[] = {{1, SPRITE_DIRECTION_LEFT},
                 {3, SPRITE_DIRECTION_RIGHT},
                 {2, SPRITE_DIRECTION_DOWN},
                 {4, SPRITE_DIRECTION_UP}};
    hud->setSelectorSkill(game, static_cast<UIMainLogic::SceneCallback>(&GameScene::callBackKillButton));
    // Touching and lifting at one point gives the pad a centre and leaves its knob reported free,
    // with no thumb on it while commands arrive.
    hud->setDirPosition(engine::Point(300, 300));
    hud->setDirEnded(engine::Point(300, 300));
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.command);
        hud->getPendingIds()->addObject(engine::Integer::create(walk.command));
        // A single pass must both carry out the command and take it out of the queue; left there,
        // it would run again on the next pass.
        hud->ShouBingGame(kStep);
        EXPECT_TRUE(map->isRocker());
        EXPECT_EQ(player->getDirection(), walk.direction);
        EXPECT_EQ(hud->getPendingIds()->count(), 0u);
    }
    hud->getPendingIds()->addObject(engine::Integer::create(0));
    hud->ShouBingGame(kStep);
    EXPECT_FALSE(map->isRocker()) << "0 stops the player";

    // Walking needed the scene as target, skill presses need the recording hook again. The pointer
    // is still good because the fixture holds the hook.
    hud->setSelectorSkill(skills, static_cast<UIMainLogic::SceneCallback>(&SkillHook::press));
    for (int command : {6, 7, 9, -1, 8})
        hud->getPendingIds()->addObject(engine::Integer::create(command));
    // Five queued commands go through in one pass. They lead to two presses, both of 51012, and
    // the numbers without a skill press are removed from the queue just the same.
    hud->ShouBingGame(kStep);
    EXPECT_EQ(skills->pressed, (std::vector<std::string>{"51012", "51012"}));
    EXPECT_EQ(hud->getPendingIds()->count(), 0u);
}

// ---- Direction pad ----

TEST_F(HudControlsTest, TheKnobFollowsTheThumbWithinItsRadiusAndRestsDimmed) {
    UIDirButton* knob = hud->getDirButton();
    ASSERT_NE(knob, nullptr);
    EXPECT_FLOAT_EQ(knob->getRadius(), Utils::getDirButtonH() + 70);
    EXPECT_FALSE(knob->isVisible());
    // The frame rests dimmed at 180 and goes to 255 as soon as a thumb is down.
    EXPECT_EQ(hud->getDirFrame()->getOpacity(), 180);
    EXPECT_EQ(knob->getPosition(), Utils::getDirButtonDefaultPosition());

    const engine::Point centre(300, 300);
    hud->setDirPosition(centre);
    EXPECT_TRUE(knob->isVisible());
    EXPECT_EQ(hud->getDirFrame()->getOpacity(), 255);
    EXPECT_FALSE(knob->getActive());
    const float r = knob->getRadius();
    // The limit itself is allowed: at a distance of exactly the radius the knob stays under the
    // thumb. Further out, as with 1000 below, it stops at the radius in the thumb's direction.
    hud->setDirMoved(centre + engine::Point(0, r));
    EXPECT_EQ(knob->getPosition(), centre + engine::Point(0, r)) << "exactly at the radius: kept";
    hud->setDirMoved(centre + engine::Point(1000, 0));
    EXPECT_EQ(knob->getPosition(), centre + engine::Point(r, 0));

    // A cancel and a lift both bring the knob to the centre, but the free flag is raised by the
    // lift alone.
    hud->setDirCaled(centre + engine::Point(10, 0));
    EXPECT_EQ(knob->getPosition(), centre);
    EXPECT_FALSE(knob->getActive()) << "a cancel does not report the knob free";
    hud->setDirEnded(centre);
    EXPECT_TRUE(knob->getActive());

    // The zero point is not taken as a place to touch: it hides the knob and sends the frame back
    // to its default place.
    hud->setDirPosition(engine::Point());
    EXPECT_FALSE(knob->isVisible());
    EXPECT_EQ(hud->getDirFrame()->getPosition(), Utils::getDirButtonDefaultPosition());

    // The size reads back doubled: 40 by 30 becomes 80 by 60.
    knob->setPreferredSize(engine::Size(40, 30));
    EXPECT_EQ(knob->getPreferredSize(), engine::Size(80, 60));
}

// ---- Main attack button ----

TEST_F(HudControlsTest, SelectSkipsTheOwnGuildsFlagAndPursuesAnNPC) {
    NetPlayerData* record = ownRecord();
    record->m_bHasFaction = true;
    record->m_nFactionID = 8;
    // Hands guild 8 from the record to the player, which the comparison with the flag's owner
    // needs.
    player->initPlayer(record, attributes.get());
    // Clears the fixture's monsters and the other player, so the first press finds nothing and the
    // flag and the NPC are later the only candidates.
    registry->getCurrentMonsters()->removeAllObjects();
    registry->removeAllOtherPlayer();
    CCSpriteButton* button = layer->m_pKillFuctionmain.get();
    hud->refreshKillFuctionmain(-1);
    hud->onClickButtonCallBack_KillFuctionmain(button, 0);
    EXPECT_EQ(game->getTargetId(), 0) << "nothing on screen, nothing happens";
    EXPECT_EQ(game->getNpcTarget(), nullptr);

    // Kind 5 makes this monster a guild flag. At 40 it is nearer than the NPC at 60, so choosing
    // the NPC proves that the flag was passed over and not just further away.
    RecordingMonster* flag = addMonster(70, 1, 5);
    flag->setOwnerGuildID(8);
    flag->setPosition(player->getPosition() + engine::Point(40, 0));
    NpcItem* item = NpcItem::createNPCItem();
    item->m_nNpcID = 5;
    NPC* npc = NPC::createNPC(item);
    map->addNPC(npc);
    npc->setPosition(player->getPosition() + engine::Point(0, 60));
    hud->onClickButtonCallBack_KillFuctionmain(button, 0);
    EXPECT_NE(game->getTargetId(), 70) << "the own guild's flag is not picked";
    EXPECT_EQ(game->getNpcTarget(), npc);
    EXPECT_FALSE(map->getAutoSick()) << "an NPC is pursued without the attack flag";

    // The pursuit turned the button to talk and the automatic play on; back to select.
    flag->setOwnerGuildID(9);
    hud->refreshKillFuctionmain(-1);
    player->setAutomatic(false);
    hud->onClickButtonCallBack_KillFuctionmain(button, 0);
    EXPECT_EQ(game->getTargetId(), 70) << "another guild's flag is an enemy";
    EXPECT_TRUE(map->getAutoSick());
}

TEST_F(HudControlsTest, TheMainButtonsModeAndWhatAPressSkips) {
    hud->refreshKillFuctionmain(2);
    EXPECT_TRUE(layer->m_pSelectBtnTxt03->isVisible());
    EXPECT_FALSE(layer->m_pSelectBtnTxt01->isVisible());
    EXPECT_FALSE(layer->m_pSelectBtnTxt04->isVisible());
    // Mode 3 is not stored while the button is in mode 2: both the tag and the caption stay.
    hud->refreshKillFuctionmain(3);
    EXPECT_EQ(layer->m_pKillFuctionmain->getTag(), 2) << "looking keeps the talk mode";
    EXPECT_TRUE(layer->m_pSelectBtnTxt03->isVisible());
    hud->refreshKillFuctionmain(1);
    EXPECT_TRUE(hud->isAttack());

    // Jumping uses the active skill; automatic fight ignores the press.
    RecordingMonster* target = monster;
    // Puts a monster within easy reach, so that the presses below find no target because they are
    // skipped and not because nobody is near.
    target->setPosition(player->getPosition() + engine::Point(40, 0));
    player->setActiveSkillID(51011);
    // In the air the press must neither choose a target nor change the active skill, which was set
    // just before so that a change would show.
    player->setDirectionAndState(SPRITE_DIRECTION_RIGHT, SPRITE_STATE_JUMP);
    hud->onClickButtonCallBack_KillFuctionmain(layer->m_pKillFuctionmain.get(), 0);
    EXPECT_EQ(player->getActiveSkillID(), 51011);
    EXPECT_EQ(game->getTargetId(), 0);
    player->setStand();
    player->setAutomatic(true);
    hud->refreshKillFuctionmain(-1);
    hud->onClickButtonCallBack_KillFuctionmain(layer->m_pKillFuctionmain.get(), 0);
    EXPECT_EQ(game->getTargetId(), 0);
    // The last press repeats the skipped one with the automatic fight off. Its success shows that
    // the automatic fight was the reason for the earlier 0.
    player->setAutomatic(false);
    hud->onClickButtonCallBack_KillFuctionmain(layer->m_pKillFuctionmain.get(), 0);
    EXPECT_NE(game->getTargetId(), 0) << "the select mode picks the monster";
}

// ---- Weapon prompt and souls ----

TEST_F(HudControlsTest, TheWeaponPromptShowsEveryTwelfthPassAndHidesItself) {
    engine::NodeLoaderLibrary* loaders = CCBLoader::GetMe()->getNodeLoaderLibrary();
    // The tests' own bag stands in for the game's.
    loaders->unregisterNodeLoader("UIPackage");
    loaders->registerNodeLoader("UIPackage", TestBagLoader::loader());
    loaders->unregisterNodeLoader("UIGuide");
    loaders->registerNodeLoader("UIGuide", TestGuideLoader::loader());
    loaders->unregisterNodeLoader("UINPCFunction");
    loaders->registerNodeLoader("UINPCFunction", TestBagLoader::loader());
    loaders->unregisterNodeLoader("UIEquipStrengthNew");
    loaders->registerNodeLoader("UIEquipStrengthNew", TestBagLoader::loader());
    // The hosted window table checks a window's type, so it has to be told that the test's bag is
    // accepted under these two names.
    ASSERT_TRUE(hostedWindowTable().attach("UIPackage", isKindOf<TestBag>));
    ASSERT_TRUE(hostedWindowTable().attach("UIEquipStrengthNew", isKindOf<TestBag>));
    for (const char* file : {"Package/UIPackage", "Guide/UIGuide", "NPCFunction/UINPCFunction",
                             "EquipStrength/UIEquipStrengthNew"}) {
        const std::string path(file);
        // The root node is named after the part behind the slash, so "Guide/UIGuide" yields a
        // layout whose root is UIGuide. The root name selects the loader registered above.
        testsupport::writeLayoutSource(temp, "package/20130603/Files/" + path + ".ccbi",
                                       "node " + path.substr(path.find('/') + 1) + "\n");
    }
    picture("images/icon1/7-09_0_00_00_00_0_0_1_0.png", 4, 4);
    hud->initInterfaceState();
    hud->initOthers();
    auto* guide = dynamic_cast<TestGuide*>(hud->getUIGuideLayer());
    ASSERT_NE(guide, nullptr);
    guide->setVisible(false);
    engine::IntDictionary* weapons = DataManager::getInstance()->getWeaponData();

    // The pass counter is static and goes on counting across HUDs; from an unknown start the
    // twelfth pass could not be predicted.
    UIMainLogic::s_nWeaponPass = 0;
    // The key is the bag index and the stored number a separate value: key 5 comes back as "Sword
    // 5" with item id 905.
    weapons->setObject(engine::Integer::create(3), 5);
    for (int pass = 1; pass <= 11; ++pass)
        hud->updateWeapon();
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(weapons->count(), 1u);
    // The twelfth pass shows the prompt and takes the entry out, so the same weapon is not offered
    // twice.
    hud->updateWeapon();
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(weapons->count(), 0u);
    EXPECT_EQ(guide->name->getString(), "Sword 5");
    EXPECT_EQ(hud->getWeaponItemId(), 905);
    // Checked at 3.4 s and again at 3.6 s, on either side of the 3.5 s after which the prompt
    // hides.
    settle(3.4f);
    EXPECT_TRUE(guide->isVisible());
    settle(0.2f);
    EXPECT_FALSE(guide->isVisible()) << "hidden 3.5 s later without a press";

    // While the strengthening window is open, announced weapons wait.
    hud->initHostedWindow("UIEquipStrengthNew")->setVisible(true);
    weapons->setObject(engine::Integer::create(4), 6);
    // Twelve passes include one that would show the prompt. The entry must survive it, or the
    // weapon would be lost while the window is open.
    for (int pass = 1; pass <= 12; ++pass)
        hud->updateWeapon();
    EXPECT_EQ(weapons->count(), 1u);
    EXPECT_FALSE(guide->isVisible());
    hud->getHostedWindow("UIEquipStrengthNew")->setVisible(false);
    for (int pass = 1; pass <= 12; ++pass)
        hud->updateWeapon();
    EXPECT_TRUE(guide->isVisible());
    // Accepting the offer uses index 6 with item 906 in the bag and hides the prompt at once,
    // without waiting for its 3.5 s.
    hud->autoSetWeapon(nullptr);
    auto* bag = dynamic_cast<TestBag*>(hud->getHostedWindow("UIPackage"));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->used, (std::vector<std::pair<int, int>>{{6, 906}}));
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(HudControlsTest, WithoutABagWindowTheOfferWritesItsCheckLineAndStaysHidden) {
    // Lines from the set-up are dropped, so the one found below comes from this offer.
    capture.clear();
    hud->compareWeapon(3, 2);
    EXPECT_TRUE(capture.contains("compareWeapon"));
    // -1 means that no bag position is on offer, so a later press has nothing to use.
    EXPECT_EQ(hud->getWeaponPosition(), -1);
}

TEST_F(HudControlsTest, TwoSoulsInARowTakeTheTwoSecondControlPoints) {
    // A sized parent for the particle batch, inside the HUD layer, so the souls have a place to
    // fly in.
    engine::RefPtr<engine::Node> badge(engine::Node::create());
    badge->setContentSize(engine::Size(40, 40));
    layer->addChild(badge.get());
    engine::ParticleBatchNode* batch = hud->getParticleBatchNode();
    if (!batch) {
        // The batch may not exist yet; initialising the interface state creates it.
        hud->initInterfaceState();
        batch = hud->getParticleBatchNode();
    }
    ASSERT_NE(batch, nullptr);
    badge->addChild(batch);
    // Two calls in direct succession, because the control points alternate from one soul to the
    // next. The batch lists the souls in the order they were started.
    hud->runSoulAction(monster);
    hud->runSoulAction(monster);
    ASSERT_EQ(batch->getChildrenCount(), 2u);
    std::vector<float> heights;
    for (engine::Ref* child : batch->getChildren()->data()) {
        auto* soul = dynamic_cast<CSoul*>(child);
        ASSERT_NE(soul, nullptr);
        heights.push_back(soul->getPositionY());
    }
    // Both souls started together, so at any moment their heights differ only by their curves; at
    // 1.5 s the second one is the lower.
    settle(1.5f);
    std::vector<float> midway;
    for (engine::Ref* child : batch->getChildren()->data())
        midway.push_back(static_cast<engine::Node*>(child)->getPositionY());
    // The second soul's curve dips to -500 or below, the first's stays above it.
    EXPECT_LT(midway[1], midway[0]);
    // At 3.5 s in all both flights are over, and the empty batch shows that arrived souls do not
    // pile up.
    settle(2.0f);
    EXPECT_EQ(batch->getChildrenCount(), 0u) << "each soul leaves on arrival";
}

// ---- PK chooser ----

TEST_F(HudControlsTest, ThePKChooserAsksTheServerAndShowsOnlyTheModeInForce) {
    ASSERT_NE(layer->m_pPKStateNode2, nullptr) << "the rows are bound";
    // A row's label is put together from two texts of the table above, "Team" and " mode".
    EXPECT_EQ(layer->m_pPKStateNode2->getLabel()->getString(), "Team mode");
    EXPECT_EQ(layer->m_pPKStateNode4->getMode(), 3);

    // Choosing "all" asks the server; the display waits for its answer.
    hud->setPKMode(1);
    WalkServer server;
    layer->m_pPKBackNode->setVisible(true);
    // The fourth row stands for mode 3, which goes out as a single byte. The chooser closes at
    // once, but the second row stays lit until a new mode is set.
    layer->m_pPKStateNode4->onClickButtonCallBack_onclickheping(nullptr, 0);
    EXPECT_EQ(server.bodies(10901), std::vector<std::string>{std::string(1, '\x03')});
    EXPECT_FALSE(layer->m_pPKBackNode->isVisible());
    EXPECT_TRUE(layer->m_pPKStateNode2->getBack()->isVisible());
    EXPECT_FALSE(layer->m_pPKStateNode4->getBack()->isVisible());

    for (const char* frame : {"ui_interface_PK_btn_banghui1.png", "ui_interface_PK_btn_banghui2.png"})
        addFrame(frame);
    // Plays the part of the server's answer. The button frames for this mode are loaded just
    // before, as the state button takes its picture from them.
    hud->setPKMode(2);
    PKStateNode* rows[] = {layer->m_pPKStateNode1.get(), layer->m_pPKStateNode2.get(),
                           layer->m_pPKStateNode3.get(), layer->m_pPKStateNode4.get()};
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        // The lit background and the gray icon are opposites in every row, so a row left over from
        // the former mode would fail here.
        EXPECT_EQ(rows[mode]->getBack()->isVisible(), mode == 2);
        EXPECT_EQ(rows[mode]->getIconGray()->isVisible(), mode != 2);
    }
    EXPECT_EQ(rows[2]->getLabel()->getColor(), engine::Colour3B(246, 220, 154));
    EXPECT_EQ(rows[0]->getLabel()->getColor(), engine::Colour3B(169, 169, 169));
    EXPECT_NE(layer->m_ppkstatebtn->getBackgroundSpriteForState(engine::kControlStateNormal), nullptr);

    // A mode outside 0 to 3 leaves the display on the former mode.
    capture.clear();
    // 7 has no row. The call is logged, and the third row keeps its light because the old display
    // is not cleared first.
    hud->setPKMode(7);
    EXPECT_TRUE(capture.contains("111111111___7"));
    EXPECT_TRUE(rows[2]->getBack()->isVisible());
}

TEST_F(HudControlsTest, ThePKButtonTogglesTheChooserWhichClosesItselfAfterThreeSeconds) {
    engine::Node* chooser = layer->m_pPKBackNode.get();
    press(&UIMain_0316::onClickButtonCallBack_pkstatebtn);
    EXPECT_TRUE(chooser->isVisible());
    settle(1.0f);
    press(&UIMain_0316::onClickButtonCallBack_pkstatebtn);
    EXPECT_FALSE(chooser->isVisible()) << "a second press within 3 s";
    // Opens again straight after the manual closing at 1 s. Still open 2.9 s later, or 3.9 s after
    // the first opening, it shows that the first timer was dropped and did not close the new one.
    press(&UIMain_0316::onClickButtonCallBack_pkstatebtn);
    settle(2.9f);
    EXPECT_TRUE(chooser->isVisible());
    // Now 3.1 s after the last opening, just past the limit.
    settle(0.2f);
    EXPECT_FALSE(chooser->isVisible());
}

// ---- Function menu and quick layer ----

class HudPanelsTest : public HudControlsTest {
protected:
    // The points may be set only after the first second: until then the default state is still
    // sliding the groups, and its own points are in use.
    void SetUp() override {
        HudControlsTest::SetUp();
        // The HUD's default state slides its groups to their places first.
        settle(1.0f);
        // The closed points, 100 down and 300 to the left, match the places in the layout source.
        hud->setQuickPoints(engine::Point(0, 0), engine::Point(0, -100), engine::Point(0, 0),
                            engine::Point(-300, 0));
        hud->setMenuPoints(engine::Point(0, 300), engine::Point(-200, 300));
    }
    // Both groups have to be exactly at their open points. During a slide neither this nor the
    // closed check holds, so the two are not opposites.
    bool quickLayerOpen() const {
        return layer->m_pquicklayer->getPosition() == engine::Point(0, 0) &&
               layer->m_pzhengchanglayer->getPosition() == engine::Point(0, 0);
    }
    bool quickLayerClosed() const {
        return layer->m_pquicklayer->getPosition() == engine::Point(0, -100) &&
               layer->m_pzhengchanglayer->getPosition() == engine::Point(-300, 0);
    }
};

TEST_F(HudPanelsTest, TheQuickLayerOpensOnceAndAnyButtonDuringTheSlideClosesIt) {
    EventLog events({417, 418});
    press(&UIMain_0316::onClickButtonCallBack_qiehuananniuskill);
    // 0.1 s falls inside the slide, where a second press could start the opening again and raise
    // 418 twice.
    settle(0.1f);
    press(&UIMain_0316::onClickButtonCallBack_qiehuananniuskill);
    EXPECT_TRUE(layer->m_pBlackCover->isVisible());
    EXPECT_FALSE(layer->m_pskilllayer->isVisible());
    EXPECT_EQ(events.raised, std::vector<int>{418}) << "a press during the slide does not open again";
    settle(0.3f);
    EXPECT_TRUE(quickLayerOpen());

    // Closed again; the shield buttons and the open button do not collapse it.
    press(&UIMain_0316::onClickButtonCallBack_qiehuananniu);
    settle(0.4f);
    EXPECT_TRUE(quickLayerClosed());
    EXPECT_TRUE(layer->m_pskilllayer->isVisible());
    EXPECT_EQ(events.raised.back(), 417);
    press(&UIMain_0316::onClickButtonCallBack_qiehuananniuskill);
    settle(0.1f);
    // The shield buttons count as presses on the HUD too, but they must leave the running slide
    // alone.
    press(&UIMain_0316::onClickButtonCallBack_InterfaceShieldBtn);
    press(&UIMain_0316::onClickButtonCallBack_InterfaceShieldBtn2);
    settle(0.1f);
    EXPECT_TRUE(layer->m_pBlackCover->isVisible()) << "still opening";
    // Pressed 0.2 s into the slide, an ordinary quick button reverses it: the cover goes at once
    // and the groups return to their closed points.
    press(&UIMain_0316::onClickButtonCallBack_quickbutton5);
    EXPECT_FALSE(layer->m_pBlackCover->isVisible());
    settle(0.4f);
    EXPECT_TRUE(quickLayerClosed());
}

TEST_F(HudPanelsTest, CloseQuickFunctionClosesWindowsOnlyWithTheLayerOpen) {
    press(&UIMain_0316::onClickButtonCallBack_qiehuananniuskill);
    settle(0.4f);
    ASSERT_TRUE(quickLayerOpen());
    hud->closeQuickFunction();
    settle(0.4f);
    EXPECT_TRUE(quickLayerClosed());
    // With the layer already closed, the second call must neither slide nor toggle it open.
    hud->closeQuickFunction();
    settle(0.4f);
    EXPECT_TRUE(quickLayerClosed());
}

TEST_F(HudPanelsTest, HiddenAndShownQuickButtonsCloseAndOpenTheRow) {
    const std::vector<CCSpriteButton*>& buttons = hud->getQuickButtons();
    // Ten buttons stand 40 apart from x 10, so button i is at 10 + 40 * i; the guild button is
    // index 8 and the shop index 9.
    ASSERT_EQ(buttons.size(), 10u);
    // Index 0 stays visible itself, yet the buttons to its right still move up by one width:
    // button 1 goes from 50 to 10 and button 9 from 370 to 330.
    hud->hideQuickButton(buttons[0], 0);
    EXPECT_TRUE(buttons[0]->isVisible()) << "index 0 is never hidden";
    EXPECT_FLOAT_EQ(buttons[1]->getPositionX(), 50 - 40);
    EXPECT_FLOAT_EQ(buttons[9]->getPositionX(), 370 - 40);
    // Shifts add up. Button 4 has now moved twice, from 170 to 90, while button 2 on the left of
    // the hidden one stays at 50.
    hud->hideQuickButton(buttons[3], 3);
    EXPECT_FALSE(buttons[3]->isVisible());
    EXPECT_FLOAT_EQ(buttons[2]->getPositionX(), 90 - 40);
    EXPECT_FLOAT_EQ(buttons[4]->getPositionX(), 170 - 80);
    // Undoes one shift and no more: button 4 goes back to 130, since the move caused by index 0 is
    // still in force.
    hud->showQuickButton(buttons[3], 3);
    EXPECT_TRUE(buttons[3]->isVisible());
    EXPECT_FLOAT_EQ(buttons[4]->getPositionX(), 170 - 40);

    hud->hideQuickButton(buttons[6], 6);
    // The animated way does not take back single shifts but lays out the whole row with a spacing
    // of 42, so button 9 ends at 388 whatever was hidden before.
    hud->actionShowQucikButton(buttons[6], 6, 0.3f);
    settle(0.4f);
    for (int j = 1; j < 10; ++j)
        EXPECT_FLOAT_EQ(buttons[j]->getPositionX(), 10 + 42 * j) << j;
    // Moves one button out of place on purpose. A second layout would put it back at 94, so its
    // staying at 0 proves that the repeated index was ignored.
    buttons[2]->setPositionX(0);
    hud->actionShowQucikButton(buttons[6], 6, 0.3f);
    settle(0.4f);
    EXPECT_FLOAT_EQ(buttons[2]->getPositionX(), 0) << "the index shown last does nothing";
}

TEST_F(HudPanelsTest, TheFunctionMenuSlidesAndKeepsItsPlaceInDungeons) {
    // The counterpart button stays hidden while the menu slides and appears when it has arrived,
    // so the menu cannot be turned round halfway by that button.
    press(&UIMain_0316::onClickButtonCallBack_shensuobtn1);
    EXPECT_TRUE(layer->m_pleftlayer->isVisible());
    EXPECT_FALSE(layer->m_pshensuobtn2->isVisible());
    settle(0.4f);
    EXPECT_EQ(layer->m_pleftlayer->getPosition(), engine::Point(0, 300));
    EXPECT_TRUE(layer->m_pshensuobtn2->isVisible());
    EXPECT_TRUE(layer->m_pautofindwabaolayer->isVisible()) << "no dig-treasure target: left as it was";
    press(&UIMain_0316::onClickButtonCallBack_shensuobtn2);
    settle(0.4f);
    EXPECT_FALSE(layer->m_pleftlayer->isVisible());
    EXPECT_TRUE(layer->m_pshensuobtn1->isVisible());
    EXPECT_TRUE(layer->m_pautofindwabaolayer->isVisible());

    DataManager::getInstance()->m_pMapTransportData->m_nCurSceneID = 20225;
    // Makes sure that map 20225 really counts as a dungeon; otherwise the checks below would test
    // the ordinary case.
    ASSERT_GT(DataManager::getInstance()->nowScenceIsInstance(), 0);
    // In a dungeon the guide's request must leave the menu at its closed point with the open
    // button showing. The same call on map 20001 opens it, so the map makes the difference.
    hud->openLeftLayer_guide();
    EXPECT_FALSE(layer->m_pleftlayer->isVisible());
    EXPECT_EQ(layer->m_pleftlayer->getPosition(), engine::Point(-200, 300));
    EXPECT_TRUE(layer->m_pshensuobtn1->isVisible());
    DataManager::getInstance()->m_pMapTransportData->m_nCurSceneID = 20001;
    hud->openLeftLayer_guide();
    EXPECT_TRUE(layer->m_pleftlayer->isVisible());
    EXPECT_FALSE(layer->m_pshensuobtn1->isVisible());
}
