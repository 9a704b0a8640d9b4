// The HUD controller's display: screen adaptation, default state, cooldown
// views, the scene refresh, the bars and heads, the restoration bars, the
// chat strip, the notice marquees and the connection boxes. Each test gives
// the HUD layer just the members it works on.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/custom/CustomProgressBar.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "data/DataManager.h"
#include "data/chat/ChatData.h"
#include "engine/base/Value.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "support/ImageFixtures.h"
#include "support/TipsLayouts.h"

namespace {

// The text a rich-text line shows: its labels' texts in order.
std::string shownText(engine::Node* node) {
    // Walks depth first: the node's own label text comes first, then each child's in list order,
    // so a line built from several labels reads as one string. The node must not be null, since
    // its child list is read without a check.
    std::string text;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
        text = label->getString();
    // A node's child list can be null, so it is tested before the loop.
    if (node->getChildren())
        for (engine::Ref* child : node->getChildren()->data())
            text += shownText(static_cast<engine::Node*>(child));
    return text;
}

// Fixture shared by the HUD tests. SetUp starts the game scene and keeps two plain pointers into
// it, the HUD layer and its controller. The helpers below then fill single members of the layer,
// so a test must bind whatever the controller call it makes will work on before making that call.
class HudDisplayTest : public UiTest {
protected:
    // A failed ASSERT here leaves SetUp, and GoogleTest then skips the test body but still runs
    // TearDown. So no test body runs with ui or hud null.
    void SetUp() override {
        UiTest::SetUp();
        ui = runGameScene();
        ASSERT_NE(ui, nullptr);
        hud = ui->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        // The asset manager is shared by the whole process and one test below turns its HD flag
        // off. Setting it back here also covers a test that left early through a failed ASSERT.
        CustomAssetManager::sharedAssetManager()->m_bIsHD = true;
        // ownPlayer() registers a player with the shared fight manager. It is cleared before the
        // base class takes the scene down, so the next test does not start with this one's player.
        FightManager::getInstance()->setPlayer(nullptr);
        UiTest::TearDown();
    }
    // A new node bound as the member, under the parent (the HUD layer by default).
    template <class T, class Node = T>
    T* bind(engine::RefPtr<T>& member, Node* node, engine::Point position = {}, engine::Size size = {},
            engine::Node* parent = nullptr) {
        // Position and size are set before the node reaches the controller, because calls such as
        // defautState and setAdaptAllPhone compute from the values they find at that moment.
        node->setPosition(position);
        node->setContentSize(size);
        (parent ? parent : static_cast<engine::Node*>(ui))->addChild(node);
        // Binding the same member a second time only redirects the member. The node bound before
        // stays a child of its parent, so tests that rebind must read through the member and not
        // search the parent's children.
        member = node;
        return node;
    }
    engine::Layer* layer(engine::RefPtr<engine::Layer>& member, engine::Point position = {},
                         engine::Size size = {}, engine::Node* parent = nullptr) {
        // The template arguments are deduced from the member and the new layer, and a null parent
        // is passed on so that bind() falls back to the HUD layer.
        return bind(member, engine::Layer::create(), position, size, parent);
    }
    engine::LabelTTF* label(engine::RefPtr<engine::LabelTTF>& member, float width,
                            engine::Node* parent = nullptr, float fontSize = 20) {
        engine::LabelTTF* node = engine::LabelTTF::create("", "Arial", fontSize, engine::Size(width, 0),
                                                          engine::kTextAlignmentLeft);
        // With the anchor at the lower left corner the label's position is its corner, whatever
        // text is set later.
        node->setAnchorPoint(engine::Point(0, 0));
        (parent ? parent : static_cast<engine::Node*>(ui))->addChild(node);
        member = node;
        return node;
    }
    // Makes the fight manager's current player at the given level. The art must be registered
    // first and the records attached before the level is set, since the level is one of the
    // numbers kept in them. Level 1 is the default; the target colour test asks for 50.
    MyPlayer* ownPlayer(int grade = 1) {
        // The plate's HP bar is made from these two frames.
        static const unsigned char white[4] = {255, 255, 255, 255};
        // adopt() takes over the reference that new created, so no separate release is needed
        // here.
        auto art = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        art->initWithData(white, engine::PixelFormat::RGBA8888, 1, 1, engine::Size(1, 1));
        for (const char* name : {"ui_zudui_bar_1.png", "ui_interface_bar_background.png"})
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(art.get(), engine::Rect(0, 0, 1, 1)), name);
        MyPlayer* player = MyPlayer::createPlayer();
        // The own player keeps its numbers in the client state's records.
        DataManager* state = DataManager::getInstance();
        // Both records belong to the client state, so a change made through the player can be read
        // back from DataManager. The HP test relies on this.
        player->initPlayer(state->m_pNetPlayerData.get(), state->getPlayerBaseAttribute());
        player->setGrade(grade);
        FightManager::getInstance()->setPlayer(player);
        return player;
    }
    // The chat strip's members with its clipping layer.
    void chatStrip(float fontSize = 20) {
        // This layer has to come first, because the two labels below are added to it as their
        // parent.
        layer(ui->m_psmallmessagefram);
        bind(ui->m_pmessagefram3, engine::Scale9Sprite::create());
        bind(ui->m_pmessagefram4, engine::Scale9Sprite::create());
        label(ui->m_pmessagefram3Label, 300, ui->m_psmallmessagefram.get(), fontSize);
        label(ui->m_pmessagefram4Label, 300, ui->m_psmallmessagefram.get(), fontSize);
        // Must come after the binds: defautState builds the clipping layer that chatClip() looks
        // up. Other members that a test wants included in the default state have to be bound
        // before chatStrip() is called.
        hud->defautState(true);
    }
    engine::Node* chatClip() const {
        // Looked up by tag on each call, so a test sees the clip that is in the strip at that
        // moment.
        return ui->m_psmallmessagefram->getChildByTag(UIMainLogic::kChatClipTag);
    }
    static engine::Array* lines(ChatChannel channel) {
        return DataManager::getInstance()->m_pChatData->getChatInfoArray(channel);
    }
    // Hands one line to the controller in the form of an event parameter: the channel in number
    // slot 1, the sender's name in object slot 4 and the text in object slot 5. The parameter
    // lives on the stack, so it is valid only during the call.
    void chat(int channel, const std::string& text) {
        Events::EVENTPARAM line;
        line.nParam1[1] = channel;
        line.nParam1[2] = 5;
        line.pParam[4] = engine::String::create("Ann");
        line.pParam[5] = engine::String::create(text);
        hud->saveChatData(&line);
    }

    UIMain_0316* ui = nullptr;
    UIMainLogic* hud = nullptr;
};

// The offset is half of what the screen has beyond the design size at the smaller of the two
// scales. For 2400x1080 that scale is 1080/720 = 1.5, the width is 2400/1.5 = 1600 design units,
// and (1600 - 1280)/2 = 160. For 1280x1024 it is 1, and (1024 - 720)/2 = 152. In both cases the
// other axis gets 0.
TEST_F(HudDisplayTest, AdaptationMovesTheTableNodesByTheOffsetOfTheWiderSide) {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
    struct Case {
        float frameW, frameH;
        engine::Point offset;
    } cases[] = {{2400, 1080, {160, 0}}, {1280, 1024, {0, 152}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameW);
        // The frame size must be in place before setAdaptAllPhone, which derives the offset from
        // it.
        view->setFrameSize(c.frameW, c.frameH);
        const engine::Point at(300, 300);
        // Each case binds new nodes at (300, 300). Nodes kept from the first case would already be
        // moved, and the second offset would add to the first.
        layer(ui->m_pleftlayer, at);                          // x - a
        layer(ui->m_pUIHeadLayer2, at);                       // y + b
        layer(ui->m_psamllmaplayer2, at);                     // x + a, y + b
        layer(ui->m_pplayerinfolayer1, at);                   // x - a, y + b
        layer(ui->m_pskilllayer, at);                         // x + a, y - b
        layer(ui->m_psmallmessagefram, at);                   // x - a, y - b
        bind(ui->m_pexpsprite, engine::Sprite::create(), at); // y - b
        hud->setAdaptAllPhone();
        // Traced for the skill layer, which goes right and down: the first case puts it at (460,
        // 300), the second at (300, 148). The signs push each node towards the screen edge or
        // corner it belongs to.
        const float a = c.offset.x, b = c.offset.y;
        EXPECT_FLOAT_EQ(hud->getAdaptOffset().x, a);
        EXPECT_FLOAT_EQ(hud->getAdaptOffset().y, b);
        EXPECT_EQ(ui->m_pleftlayer->getPosition(), engine::Point(300 - a, 300));
        EXPECT_EQ(ui->m_pUIHeadLayer2->getPosition(), engine::Point(300, 300 + b));
        EXPECT_EQ(ui->m_psamllmaplayer2->getPosition(), engine::Point(300 + a, 300 + b));
        EXPECT_EQ(ui->m_pplayerinfolayer1->getPosition(), engine::Point(300 - a, 300 + b));
        EXPECT_EQ(ui->m_pskilllayer->getPosition(), engine::Point(300 + a, 300 - b));
        EXPECT_EQ(ui->m_psmallmessagefram->getPosition(), engine::Point(300 - a, 300 - b));
        EXPECT_EQ(ui->m_pexpsprite->getPosition(), engine::Point(300, 300 - b));
        EXPECT_FLOAT_EQ(ui->getScale(), Utils::getGameSC());
    }
    // The view is shared, so the frame goes back to the design size for the tests that follow. The
    // loop uses only EXPECT, so a failed check does not skip this line.
    view->setFrameSize(1280, 720);
}

// The places are derived from the position and size each node has when defautState runs, so all
// binds come before chatStrip(). Each closed place is the open one moved by the node's own width
// or height.
TEST_F(HudDisplayTest, DefaultStateSavesTheSlidingPlacesClipsTheStripsAndOrdersTheLayers) {
    layer(ui->m_pleftlayer, {10, 20}, {200, 300});
    layer(ui->m_pquicklayer, {0, 100}, {100, 50});
    layer(ui->m_pzhengchanglayer, {300, 0}, {80, 40});
    bind(ui->m_pTopTipsNode, engine::Node::create(), {500, 600}, {0, 30});
    layer(ui->m_pUIHeadLayer1, {0, 650});
    layer(ui->m_pUIHeadLayerN);
    layer(ui->m_pUILayer);
    bind(ui->m_pBlackCover, engine::Sprite::create());
    layer(ui->m_psystemmessagelayer, {}, {800, 40});
    label(ui->m_psystemmessagelabel, 0, ui->m_psystemmessagelayer.get());
    layer(ui->m_psystemmessagelayer2, {}, {800, 40});
    label(ui->m_psystemmessagelabel2, 0, ui->m_psystemmessagelayer2.get());
    chatStrip(); // the default state with the open flag

    const UIMainLogic::SlidePlaces& places = hud->getSlidePlaces();
    // The left layer closes by its width of 200: 10 - 200 = -190, with y unchanged. It starts
    // closed, hence the check that it is hidden.
    EXPECT_EQ(places.leftOpen, engine::Point(10, 20));
    EXPECT_EQ(places.leftClosed, engine::Point(-190, 20));
    EXPECT_FALSE(ui->m_pleftlayer->isVisible());
    // True asks for the open place and false for the closed one. The quick layer drops by its
    // height, 100 - 50 = 50, and the zhengchang layer moves left by its width, 300 - 80 = 220.
    EXPECT_EQ(hud->getQuickLayerPlace(true), engine::Point(0, 100));
    EXPECT_EQ(hud->getQuickLayerPlace(false), engine::Point(0, 50));
    EXPECT_EQ(hud->getZhengchangLayerPlace(false), engine::Point(220, 0));
    // The top strip leaves upwards by its height, 600 + 30 = 630. The head layer's lowered place
    // is the same 30 down, 650 - 30 = 620.
    EXPECT_EQ(places.topTipsClosed, engine::Point(500, 630));
    EXPECT_EQ(places.headLowered, engine::Point(0, 620));
    // The quick layer's slides take the top strip between those points, never to the frame's corner.
    hud->openAction(true);
    // Ten steps of 0.1 s give the slide a full second, so the strip is read at rest and not on its
    // way.
    frames.steps(10, 0.1f);
    EXPECT_EQ(ui->m_pTopTipsNode->getPosition(), engine::Point(500, 600));
    hud->closeAction();
    frames.steps(10, 0.1f);
    EXPECT_EQ(ui->m_pTopTipsNode->getPosition(), places.topTipsClosed);

    auto* clip = dynamic_cast<CustomCutLayer*>(chatClip());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getZOrder(), 100);
    EXPECT_EQ(clip->getContentSize(), engine::Size(300, 99));
    // Exactly two children are expected, found below by their tags 103 and 104. Once chat lines
    // are laid out they take the place of both, as the tall line test shows.
    ASSERT_EQ(clip->getChildren()->count(), 2u);
    EXPECT_EQ(clip->getChildByTag(103)->getContentSize(), engine::Size(360, 99));
    EXPECT_NE(clip->getChildByTag(104), nullptr);

    // With the HD flag the first notice is clipped to width - 50 from 20 in.
    auto* notice = dynamic_cast<CustomCutLayer*>(ui->m_psystemmessagelabel->getParent());
    // The label was bound directly under its layer. A CustomCutLayer as its parent therefore
    // proves that defautState put a clip between them, and the next check that the clip sits in
    // the same layer.
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getParent(), ui->m_psystemmessagelayer.get());
    EXPECT_EQ(notice->getContentSize(), engine::Size(750, 40));
    EXPECT_FLOAT_EQ(notice->getPositionX(), 20);
    EXPECT_FALSE(ui->m_psystemmessagelayer->isVisible());
    EXPECT_EQ(ui->m_psystemmessagelabel2->getColor(), engine::Colour3B(0, 221, 36));

    // The dark cover lies just under the head layers, so while shown it covers what is below 9999
    // but not the heads, the sliding layers or the top strip. The general UI layer goes behind
    // siblings of order 0 with -2.
    const struct {
        engine::Node* node;
        int z;
    } order[] = {{ui->m_pBlackCover.get(), 9999},    {ui->m_pUIHeadLayer1.get(), 10000},
                 {ui->m_pUIHeadLayerN.get(), 10001}, {ui->m_pzhengchanglayer.get(), 10003},
                 {ui->m_pquicklayer.get(), 10004},   {ui->m_pTopTipsNode.get(), 10005},
                 {ui->m_pUILayer.get(), -2}};
    for (const auto& o : order)
        EXPECT_EQ(o.node->getZOrder(), o.z);
    EXPECT_FALSE(ui->m_pBlackCover->isVisible());

    // Without it: width - 200 from 100 in.
    CustomAssetManager::sharedAssetManager()->m_bIsHD = false;
    // The first label already sits inside a clip, so a new layer and label are bound to see the
    // clip built again with the other margins. The sums are 800 - 200 = 600 here against 800 - 50
    // = 750 before.
    layer(ui->m_psystemmessagelayer, {}, {800, 40});
    label(ui->m_psystemmessagelabel, 0, ui->m_psystemmessagelayer.get());
    hud->defautState(false);
    notice = dynamic_cast<CustomCutLayer*>(ui->m_psystemmessagelabel->getParent());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getContentSize(), engine::Size(600, 40));
    EXPECT_FLOAT_EQ(notice->getPositionX(), 100);
}

TEST_F(HudDisplayTest, InitStateAddsFiveEmptyReversedRadialBarsAndTheMarker) {
    // Writes a small picture for the cooldown bars into the package before initState asks for it.
    temp.write("package/images/ui_interface_cd.png", testsupport::asText(testsupport::makePng(8, 8)));
    layer(ui->m_pskilllayer);
    // The list goes from button 3 to button 5, so slots 3 and 4 belong to buttons 5 and 6. Indices
    // passed to getCoolDownBar and getSkillCenter are positions in this list, not the numbers in
    // the member names.
    engine::RefPtr<CCSpriteButton>* buttons[] = {&ui->m_pKillFuction1, &ui->m_pKillFuction2,
                                                 &ui->m_pKillFuction3, &ui->m_pKillFuction5,
                                                 &ui->m_pKillFuction6};
    for (int i = 0; i < 5; ++i)
        bind(*buttons[i], CCSpriteButton::create(), {100.0f * i, 0}, {80, 60}, ui->m_pskilllayer.get());
    hud->initState();
    // One frame passes before the bars are read, so the 0 percent is also what remains after an
    // update.
    frames.step(1.0f / 60);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CustomProgressBar* bar = dynamic_cast<CustomProgressBar*>(hud->getCoolDownBar(i));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getParent(), buttons[i]->get());
        EXPECT_EQ(bar->getType(), engine::kProgressTimerTypeRadial);
        EXPECT_TRUE(bar->isReverseDirection());
        EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
        // The bar sits in the middle of its 80x60 button, in the button's own coordinates: (40,
        // 30). The skill centre below is the same point in the skill layer, with the button's
        // position added; slot 4 gives 400 + 40 = 440.
        EXPECT_EQ(bar->getPosition(), engine::Point(40, 30));
        EXPECT_EQ(hud->getSkillCenter(i), engine::Point(100.0f * i + 40, 30));
    }
    engine::Node* marker = ui->m_pskilllayer->getChildByTag(UIMainLogic::kCoolDownMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getZOrder(), 3);
    // The marker starts on the centre of slot 0.
    EXPECT_EQ(marker->getPosition(), engine::Point(40, 30));
}

// Follows one flag, interface shown or hidden, through map loads and button presses. The steps
// build on each other: each expects the flag as the step before left it.
TEST_F(HudDisplayTest, RefreshAppliesTheHudFlagMakesTheMaskOnceAndEmptiesThePendingIds) {
    for (auto* member :
         {&ui->m_psamllmaplayer2, &ui->m_psmallmapLayer0813, &ui->m_pRewardLayer, &ui->m_psmallmessagefram})
        layer(*member);
    // An id is put in first, so that the empty list after the refresh proves it was cleared.
    hud->getPendingIds()->addObject(engine::Integer::create(4));
    hud->refreshUIForUIMain();
    engine::Scale9Sprite* mask = hud->getFullScreenMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getParent(), ui);
    // Far above the highest order the default state hands out, 10005, so the mask draws over the
    // whole HUD.
    EXPECT_EQ(mask->getZOrder(), 999999);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(hud->getPendingIds()->count(), 0u);
    EXPECT_TRUE(ui->m_psamllmaplayer2->isVisible());

    // The second shield button clears the flag: the small map, reward strip and chat strip hide.
    hud->onClickButtonCallBack_InterfaceShieldBtn2(nullptr, 32);
    EXPECT_FALSE(hud->getInterfaceShown());
    for (engine::Node* node : {static_cast<engine::Node*>(ui->m_psamllmaplayer2.get()),
                               static_cast<engine::Node*>(ui->m_psmallmapLayer0813.get()),
                               static_cast<engine::Node*>(ui->m_pRewardLayer.get()),
                               static_cast<engine::Node*>(ui->m_psmallmessagefram.get())})
        EXPECT_FALSE(node->isVisible());
    hud->refreshRewardLayer(true);
    EXPECT_FALSE(ui->m_pRewardLayer->isVisible()) << "event 417 keeps it hidden with the HUD hidden";

    // The next map load keeps the flag and only resets the mask.
    mask->setVisible(true);
    hud->refreshUIForUIMain();
    EXPECT_EQ(hud->getFullScreenMask(), mask);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(hud->getMaskLevel(), 100);
    EXPECT_FALSE(ui->m_psamllmaplayer2->isVisible());

    // It refuses to show the interface again during a team duel in 20322.
    DataManager* state = DataManager::getInstance();
    // Duel state 1 and scene 20322 together block the button. Below, the state alone goes back to
    // 0 while the scene stays, and the next press shows the interface, so the scene by itself does
    // not block it.
    state->setTeamServerDuelInto(1);
    state->currentSceneId = 20322;
    hud->onClickButtonCallBack_InterfaceShieldBtn2(nullptr, 32);
    EXPECT_FALSE(hud->getInterfaceShown());
    state->setTeamServerDuelInto(0);
    hud->onClickButtonCallBack_InterfaceShieldBtn2(nullptr, 32);
    EXPECT_TRUE(hud->getInterfaceShown());
    EXPECT_TRUE(ui->m_psamllmaplayer2->isVisible());

    // Entering a team duel (state 2) presses the button once at the map load and clears the state.
    state->currentSceneId = 20001;
    // The interface is shown at this point, so the single press made by the refresh hides it. The
    // state drops to 0 with it, which keeps the next map load from pressing the button again.
    state->setTeamServerDuelInto(2);
    hud->refreshUIForUIMain();
    EXPECT_FALSE(hud->getInterfaceShown());
    EXPECT_EQ(state->getTeamServerDuelInto(), 0);
}

TEST_F(HudDisplayTest, BarsReplaceTheirSpritesAndAnswerOnlyTheirTypes) {
    // A bar takes over its sprite's parent and place, so a sprite outside the tree gives null
    // instead of a loose bar.
    EXPECT_EQ(hud->createCCProgressTimer(engine::Sprite::create()), nullptr) << "no parent, no bar";
    // Earlier log lines are dropped so that the count of 2 belongs to the two lookups that follow,
    // one message each for type 11 and type 0.
    capture.clear();
    EXPECT_EQ(hud->getCCProgressTimer(11), nullptr);
    EXPECT_EQ(hud->getCCProgressTimer(0), nullptr);
    EXPECT_EQ(capture.count("NOT FOUND PROGRESS TYPE"), 2u);

    layer(ui->m_pUIHeadLayer1);
    engine::Sprite* sprite =
        bind(ui->m_pUIPlayerHead_hp1, engine::Sprite::create(), {30, 40}, {}, ui->m_pUIHeadLayer1.get());
    bind(ui->m_pKillFuctionSpriteLight, engine::Sprite::create(), {}, {}, ui->m_pUIHeadLayer1.get());
    // Turns the bound sprites into bars. Both sprites must have their parent by now, for the
    // reason checked at the top of this test.
    hud->initSpriteState();
    engine::ProgressTimer* bar = hud->getCCProgressTimer(UIMainLogic::kBarOwnHp);
    ASSERT_NE(bar, nullptr);
    // The sprite is taken out of the tree, not just hidden; the bar stands in its parent at its
    // old position and starts full.
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(bar->getParent(), ui->m_pUIHeadLayer1.get());
    EXPECT_EQ(bar->getZOrder(), 10);
    EXPECT_EQ(bar->getPosition(), engine::Point(30, 40));
    EXPECT_EQ(bar->getType(), engine::kProgressTimerTypeBar);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    // An ASSERT, because the next line calls through the same pointer. This bar starts hidden,
    // unlike the HP bar's full state above.
    ASSERT_NE(hud->getCCProgressTimer(UIMainLogic::kBarSkillLight), nullptr);
    EXPECT_FALSE(hud->getCCProgressTimer(UIMainLogic::kBarSkillLight)->isVisible());
}

// Traces a gain from the player to the record and then to the bar: 100 + 25 = 125 of 1000, which
// is 12.5 percent.
TEST_F(HudDisplayTest, HpGainedByTheOwnPlayerReachesItsRecordAndTheHeadBar) {
    layer(ui->m_pUIHeadLayer1);
    bind(ui->m_pUIPlayerHead_hp1, engine::Sprite::create(), {}, {}, ui->m_pUIHeadLayer1.get());
    hud->initSpriteState();
    MyPlayer* player = ownPlayer();
    player->setTotalHp(1000);
    player->setHp(100);

    player->addHp(25);
    EXPECT_EQ(player->getHp(), 125);
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_nHp, 125) << "the record the HUD reads";
    // The bar is brought up to date by this call, so it has to follow the HP change before the
    // percentage is read.
    hud->refreshPlayerHeadData(player);
    EXPECT_FLOAT_EQ(hud->getCCProgressTimer(UIMainLogic::kBarOwnHp)->getPercentage(), 12.5f);

    // Healing drops picked up, as a text and as a number; the total caps them.
    GameScene* game = GameScene::getRunningGameScene();
    ASSERT_NE(game, nullptr);
    // The rows run on one player and add up, so their order matters: 125 + 25 = 150, then 150 +
    // 300 = 450, then 450 + 2000 would be 2450 and stops at the total of 1000.
    const struct {
        engine::Ref* drop;
        int hp;
    } pickUps[] = {
        {engine::String::create("25"), 150},
        {engine::Integer::create(300), 450},
        {engine::String::create("2000"), 1000},
    };
    for (const auto& p : pickUps) {
        game->collectDropGoods(p.drop);
        EXPECT_EQ(player->getHp(), p.hp);
    }
    hud->refreshPlayerHeadData(player);
    EXPECT_FLOAT_EQ(hud->getCCProgressTimer(UIMainLogic::kBarOwnHp)->getPercentage(), 100);
}

TEST_F(HudDisplayTest, TheLowHealthOverlayFollowsTheWarningLevels) {
    layer(ui->m_pUIHeadLayer1);
    bind(ui->m_pUIPlayerHead_hp1, engine::Sprite::create(), {}, {}, ui->m_pUIHeadLayer1.get());
    hud->initSpriteState();
    // Creates the full-screen mask, which the head refresh below shows and hides. It has to exist
    // before the first refresh.
    hud->refreshUIForUIMain(); // the mask
    engine::Scale9Sprite* mask = hud->getFullScreenMask();
    ASSERT_NE(mask, nullptr);
    MyPlayer* player = ownPlayer();
    player->setHp(0);
    player->setTotalHp(0);

    // Before any maximum arrives nothing divides by zero and the overlay stays.
    hud->refreshPlayerHeadData(player);
    EXPECT_FLOAT_EQ(hud->getCCProgressTimer(1)->getPercentage(), 0);
    EXPECT_EQ(hud->getMaskLevel(), 100);

    // With a total of 100 the HP value is also the percentage, so the rows can be read as percent.
    player->setTotalHp(100);
    // One row is one head refresh, and the mask keeps its state from row to row. Level 100 stands
    // for no warning. The last row shows that recovery hides the mask but leaves the last frame
    // name in place, so the name alone does not tell whether a warning is up.
    struct Step {
        int hp;
        bool hideFirst; // hidden by hand first: shows whether the step sets the frame again
        std::string frame;
        bool shown;
        int level;
    } steps[] = {
        {35, false, "", false, 100},
        {25, false, "effect_death_0.png", true, 25},
        {25, true, "effect_death_0.png", false, 25}, // set once only
        {15, false, "effect_death_1.png", true, 15},
        {5, true, "effect_death_2.png", true, 5}, // renewed every frame
        {31, false, "effect_death_2.png", false, 100},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hp);
        // Hiding the mask tells a repeated setting from a skipped one. At 25 the level is
        // unchanged and the mask stays hidden; at 5 it comes back.
        if (s.hideFirst)
            mask->setVisible(false);
        player->setHp(s.hp);
        hud->refreshPlayerHeadData(player);
        EXPECT_EQ(hud->getMaskFrame(), s.frame);
        EXPECT_EQ(mask->isVisible(), s.shown);
        EXPECT_EQ(hud->getMaskLevel(), s.level);
        EXPECT_FLOAT_EQ(hud->getCCProgressTimer(1)->getPercentage(), static_cast<float>(s.hp));
        // The bar on the player's own plate must show the same percentage as the one in the head
        // area.
        ASSERT_NE(player->getHaemalStrand(), nullptr);
        EXPECT_FLOAT_EQ(player->getHaemalStrand()->getPercentage(), static_cast<float>(s.hp));
    }
}

// Layer 2 is the head of a targeted player and layer 3 that of a monster. Showing either one hides
// the other, which is checked in both directions.
TEST_F(HudDisplayTest, TargetHeadsShowLevelsNameColoursAndMissingPortraits) {
    layer(ui->m_pUIHeadLayer2);
    layer(ui->m_pUIHeadLayer3);
    label(ui->m_pHead_level_label2, 0, ui->m_pUIHeadLayer2.get());
    label(ui->m_pUIPlayerHead_avatar_name3, 0, ui->m_pUIHeadLayer3.get());
    label(ui->m_pHead_level_label3, 0, ui->m_pUIHeadLayer3.get());
    bind(ui->m_pTargetHeadIcon, engine::Sprite::create(), {}, {}, ui->m_pUIHeadLayer2.get());

    // Another player whose level is not known; its portrait has no picture.
    struct UnknownLevel : OtherPlayer {
        // A level of -1 marks an unknown one and is shown as a question mark. The icon number 7
        // turns up in the picture path that the log reports as missing.
        int getGrade() const override { return -1; }
        int getIconID() const override { return 7; }
    };
    OtherPlayer* other = engine::createNode<UnknownLevel>();
    capture.clear();
    hud->refreshTagtetHead_TILI(other);
    EXPECT_EQ(ui->m_pHead_level_label2->getString(), "?");
    EXPECT_TRUE(ui->m_pUIHeadLayer2->isVisible());
    EXPECT_FALSE(ui->m_pUIHeadLayer3->isVisible());
    EXPECT_TRUE(capture.contains("not found icon : images/icon1/7-09_0_00_00_00_0_0_1_0.png !!"));
    // Read through the member after the refresh. A missing picture leaves a usable sprite without
    // a texture there, so callers can go on using the icon.
    EXPECT_EQ(ui->m_pTargetHeadIcon->getTexture(), nullptr) << "an empty sprite";

    // Monster colours depend on the level difference to the own player, so one at level 50 has to
    // be registered before the rows run.
    ownPlayer(50);
    // The variant flag wins over the type, as rows two and three share one colour. Type 3 without
    // it is red even at equal level. For type 1 the difference decides: 56 is 6 above and red, 30
    // is 20 below and still green, 29 is 21 below and grey.
    const struct {
        int type, grade;
        bool variant;
        engine::Colour3B colour;
    } monsters[] = {
        {3, 50, false, {255, 0, 0}},     {3, 50, true, {138, 0, 255}}, {1, 50, true, {138, 0, 255}},
        {1, 50, false, {231, 207, 0}},   {1, 56, false, {255, 0, 0}},  {1, 30, false, {0, 221, 36}},
        {1, 29, false, {189, 189, 189}},
    };
    for (const auto& m : monsters) {
        SCOPED_TRACE(std::to_string(m.type) + " " + std::to_string(m.grade) + (m.variant ? " variant" : ""));
        // A new monster for each row, so no type, level or flag carries over.
        GeneralMonster* monster = GeneralMonster::create();
        monster->setType(m.type);
        monster->setGrade(m.grade);
        monster->setBianYi(m.variant);
        monster->setName("Wolf");
        hud->refreshTagtetHead_NO_TILI(monster);
        EXPECT_EQ(ui->m_pUIPlayerHead_avatar_name3->getColor(), m.colour);
        EXPECT_EQ(ui->m_pHead_level_label3->getString(), std::to_string(m.grade));
        EXPECT_TRUE(ui->m_pUIHeadLayer3->isVisible());
        EXPECT_FALSE(ui->m_pUIHeadLayer2->isVisible());
    }

    // Tapping the monster's head, or the player-target head with no other
    // player selected, opens no social buttons.
    layer(ui->m_pSocialBtnLayer)->setVisible(false);
    // The button layer was hidden just before, so a handler that opened it would be noticed.
    hud->onClickButtonCallBack_UIPlayerHead_avatar3(nullptr, 32);
    EXPECT_FALSE(ui->m_pSocialBtnLayer->isVisible());
    hud->onClickButtonCallBack_UIPlayerHead_avatar2(nullptr, 32);
    EXPECT_FALSE(ui->m_pSocialBtnLayer->isVisible());
}

TEST_F(HudDisplayTest, DivinePowerDigitsShowTheValueUpToEightDigits) {
    engine::RefPtr<engine::Sprite>* digits[] = {
        &ui->m_pTopTipsNum01, &ui->m_pTopTipsNum02, &ui->m_pTopTipsNum03, &ui->m_pTopTipsNum04,
        &ui->m_pTopTipsNum05, &ui->m_pTopTipsNum06, &ui->m_pTopTipsNum07, &ui->m_pTopTipsNum08};
    for (auto* digit : digits)
        bind(*digit, engine::Sprite::create());
    // The digits are put into their starting state before the first value is set.
    hud->defautState(true);
    // Counts the digit sprites that are visible. Which picture each one shows is not looked at.
    auto shown = [&] {
        int count = 0;
        for (auto* digit : digits)
            count += (*digit)->isVisible() ? 1 : 0;
        return count;
    };
    // Zero and negative values show no digit at all, not a single 0. The nine digits of 123456789
    // are cut to the eight sprites there are. The 7 comes last, so it also proves that sprites
    // left visible by a longer value are hidden again.
    const struct { int value, shown; } cases[] = {{1234, 4}, {0, 0}, {-5, 0}, {123456789, 8}, {7, 1}};
    for (const auto& c : cases) {
        hud->setShenTong(c.value);
        EXPECT_EQ(shown(), c.shown) << c.value;
    }
}

TEST_F(HudDisplayTest, TheTopStripsClockShowsTheTimeOfDayFromTheGameClock) {
    bind(ui->m_pTopTipsNode, engine::Node::create(), {500, 600}, {0, 30});
    label(ui->m_pTopTipsTimeTxt01, 0, ui->m_pTopTipsNode.get());
    hud->defautState(true);
    // 2023-11-14 22:13:20 UTC, then the same day at 07:05:09: hours, minutes and seconds, never the date.
    hud->updateTopState();
    EXPECT_EQ(ui->m_pTopTipsTimeTxt01->getString(), "22:13:20");
    // Takes 15 h 8 min 11 s from the fixture's time: 22:13:20 becomes 07:05:09. Hours, minutes and
    // seconds all fall below ten, so the leading zeros are checked as well.
    engine::setTimeSource([] { return engine::TimeOfDay{kNow - 15 * 3600 - 8 * 60 - 11, 0}; });
    hud->updateTopState();
    EXPECT_EQ(ui->m_pTopTipsTimeTxt01->getString(), "07:05:09");
}

// The refill is an action on the bar and moves only as frames are stepped. The blinking is a set
// of separate fade actions, each found by its tag on the node it runs on.
TEST_F(HudDisplayTest, RestorationRefillsInFiveSecondsAndBlinksOnlyWithoutBothSupplies) {
    layer(ui->m_pUIHeadLayer1);
    bind(ui->m_pInterfaceRestorationhp, engine::Sprite::create(), {}, {}, ui->m_pUIHeadLayer1.get());
    bind(ui->m_pInterfaceRestorationmp, engine::Sprite::create(), {}, {}, ui->m_pUIHeadLayer1.get());
    bind(ui->m_pInterfaceRestorationBtn, CCSpriteButton::create());
    hud->initSpriteState();
    engine::ProgressTimer* hp = hud->getBarSlot(UIMainLogic::kBarRestoreHp);
    engine::ProgressTimer* mp = hud->getBarSlot(UIMainLogic::kBarRestoreMp);
    ASSERT_NE(hp, nullptr);
    ASSERT_NE(mp, nullptr);
    EXPECT_FLOAT_EQ(hp->getPercentage(), 0) << "starts empty";

    hud->updateUImainRestoreHP(1, 1);
    // 25 steps of 0.1 s are half of the five seconds, so about 50 percent. One step is worth 2
    // percent, and the tolerance of 2.5 allows for being one step off.
    frames.steps(25, 0.1f);
    EXPECT_NEAR(hp->getPercentage(), 50, 2.5);
    // Brings the total to 5.5 s. The bar stops at 100 and its action is gone, so it does not start
    // over.
    frames.steps(30, 0.1f);
    EXPECT_FLOAT_EQ(hp->getPercentage(), 100);
    EXPECT_EQ(hp->numberOfRunningActions(), 0u);
    // With zeros the bar is empty at once; no frame is stepped before it is read.
    hud->updateUImainRestoreMP(0, 0);
    EXPECT_FLOAT_EQ(mp->getPercentage(), 0);

    // With one supply only, the button and the HP bar fade while the MP bar is left alone.
    hud->updateRestoreFadeAni(1, 0);
    EXPECT_NE(ui->m_pInterfaceRestorationBtn->getActionByTag(UIMainLogic::kRestoreButtonFadeTag), nullptr);
    EXPECT_NE(hp->getActionByTag(UIMainLogic::kRestoreHpFadeTag), nullptr);
    EXPECT_EQ(mp->getActionByTag(UIMainLogic::kRestoreMpFadeTag), nullptr);
    hud->updateRestoreFadeAni(1, 1);
    EXPECT_EQ(ui->m_pInterfaceRestorationBtn->numberOfRunningActions(), 0u);
    EXPECT_EQ(hp->numberOfRunningActions(), 0u);
    // A fade can be stopped halfway, so full opacity has to be restored or the bar would stay
    // dimmed.
    EXPECT_EQ(hp->getOpacity(), 255);
}

TEST_F(HudDisplayTest, StatusCodesAndTheReviveCountDownRaiseTheirEvents) {
    // Listener that writes down each event it is called for, in order of arrival: the id and the
    // first number of its parameter.
    struct Heard : engine::Ref {
        int on(Events::EventInfo& info) {
            ids.push_back(info.eventID);
            // An event may come without a parameter; -1 is kept then, so both lists stay the same
            // length.
            values.push_back(info.executeParam ? info.executeParam->nParam1[0] : -1);
            return 1;
        }
        std::vector<int> ids, values;
    };
    // The RefPtr adds its own reference to the one from new. The release that follows drops the
    // latter and leaves the RefPtr as sole owner.
    engine::RefPtr<Heard> heard = new Heard();
    heard->release();
    for (int id : {7, 19, 331, 352, 145, 148})
        Events::EventInterface::PushCallbackEvent(id, heard.get(),
                                                  static_cast<Events::EVENT_EXE>(&Heard::on));
    // Seven codes lead to five heard events, so at least two of them raise none of the ids
    // listened for. Event 7 is expected twice, so more than one code can end in the same event.
    for (int code : {42, 46, 45, 146, 157, 99, 11})
        hud->refreshUIForStatus(code);
    EXPECT_EQ(heard->ids, (std::vector<int>{7, 7, 19, 331, 352}));

    heard->ids.clear();
    heard->values.clear();
    DataManager* state = DataManager::getInstance();
    // Three scenes give two events, so one of them stays silent. Each event carries the 9 as its
    // first number.
    for (int scene : {20321, 20322, 20001}) {
        state->currentSceneId = scene;
        hud->setCountDown(9);
    }
    EXPECT_EQ(heard->ids, (std::vector<int>{145, 148}));
    EXPECT_EQ(heard->values, (std::vector<int>{9, 9}));
    // The listener dies with this function, so it is taken out of the event table first; otherwise
    // a later event would call a destroyed object.
    Events::EventInterface::DelCallbackEventByObject(heard.get());
}

TEST_F(HudDisplayTest, ChatLinesAreFiledAndTheStripOpensForFiveSecondsFromTheFirst) {
    chatStrip();
    bind(ui->m_pmessagefram3btnAni, engine::Sprite::create());

    chat(CHAT_CHANNEL_PRIVATE, "psst");
    EXPECT_EQ(ui->m_pmessagefram3btnAni->numberOfRunningActions(), 1u) << "the chat window is closed";
    // Six seconds outlast the strip's five, so the timing below starts from a closed strip.
    frames.steps(60, 0.1f); // the strip closes again

    chat(CHAT_CHANNEL_TEAM, "hello");
    // The team line is filed under its own channel and copied to the common one, which already
    // holds the private line: 1 and 2.
    EXPECT_EQ(lines(CHAT_CHANNEL_TEAM)->count(), 1u);
    EXPECT_EQ(lines(CHAT_CHANNEL_COMMON)->count(), 2u);
    EXPECT_TRUE(ui->m_pmessagefram3->isVisible());
    EXPECT_FALSE(ui->m_pmessagefram4->isVisible());
    // Three seconds in, a second line arrives. After 1.9 s more, 4.9 s in all, the strip is still
    // open; 0.2 s later, at 5.1 s, it is closed. Had the second line restarted the wait, it would
    // stay open until 8 s.
    frames.steps(30, 0.1f);
    chat(CHAT_CHANNEL_TEAM, "again"); // laid out again, its own wait runs on
    frames.steps(19, 0.1f);
    EXPECT_TRUE(ui->m_pmessagefram3->isVisible());
    frames.steps(2, 0.1f); // 5 s after the first line
    EXPECT_FALSE(ui->m_pmessagefram3->isVisible());
    EXPECT_TRUE(ui->m_pmessagefram4->isVisible());
    // The closed strip's clip is 49 high, against 99 when open.
    EXPECT_EQ(chatClip()->getContentSize().height, 49);

    // A system line is kept but neither copied nor shown.
    const std::size_t shown = chatClip()->getChildren()->count();
    chat(CHAT_CHANNEL_SYSTEM, "notice");
    EXPECT_EQ(lines(CHAT_CHANNEL_SYSTEM)->count(), 1u);
    EXPECT_EQ(lines(CHAT_CHANNEL_COMMON)->count(), 3u);
    EXPECT_EQ(chatClip()->getChildren()->count(), shown);
    EXPECT_FALSE(ui->m_pmessagefram3->isVisible());
}

TEST_F(HudDisplayTest, TheNewestChatLineShowsEvenWhenTallerThanTheStrip) {
    // At font size 200 a single line is higher than the 99 of the open strip, so no line fits
    // completely.
    chatStrip(200);
    chat(CHAT_CHANNEL_COMMON, "older");
    chat(CHAT_CHANNEL_COMMON, "newest");
    engine::Node* clip = chatClip();
    // The one child is the newest line. The older one is dropped, and nothing of what the default
    // state put into the clip remains.
    ASSERT_EQ(clip->getChildren()->count(), 1u);
    auto* line = dynamic_cast<engine::Node*>(clip->getChildren()->objectAtIndex(0));
    ASSERT_NE(line, nullptr);
    // The line head (the sender's name, no head texts here), then the text.
    EXPECT_EQ(shownText(line), "Annnewest");
    // The line keeps its full height and starts at y 0; the clip cuts off what goes beyond it.
    EXPECT_GT(line->getContentSize().height, clip->getContentSize().height);
    EXPECT_FLOAT_EQ(line->getPositionY(), 0);
}

TEST_F(HudDisplayTest, QueuedNoticesRunOneAfterAnotherForTenPointOneSecondsEach) {
    layer(ui->m_psystemmessagelayer, {}, {800, 40});
    label(ui->m_psystemmessagelabel, 0, ui->m_psystemmessagelayer.get());
    // Builds the notice's clip, so it has to run before the first notice is queued.
    hud->defautState(true);
    for (const char* text : {"one", "two", "three"})
        hud->setSystemNotification(text);
    // The first notice leaves the queue as soon as it starts, so only two and three are waiting.
    EXPECT_EQ(hud->getSystemNotifications().size(), 2u) << "the first runs";
    std::vector<std::string> seen;
    // A run of 10.1 s is 101 ticks, so three runs end at tick 303. The 320 ticks go past that, so
    // the layer is hidden and the queue empty afterwards. Samples fall on ticks 100, 201 and 302,
    // one in each run.
    for (int tick = 1; tick <= 320; ++tick) {
        frames.step(0.1f);
        if (tick % 101 == 100) // just before each run ends
            seen.push_back(ui->m_psystemmessagelabel->getString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(ui->m_psystemmessagelayer->isVisible());
    EXPECT_TRUE(hud->getSystemNotifications().empty());
}

TEST_F(HudDisplayTest, ConnectionBoxesFollowTheTipKindAndTheStoredErrorCode) {
    // Layouts and texts go in before the first onShow_Tip, after which both boxes exist.
    testsupport::writeTipsLayouts(temp);
    packageDb("INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
              "(100023, 'a', 'Network error'), (100024, 'b', 'Lost'), (100184, 'c', 'Leave');");
    // Kind none makes both boxes but shows neither, which gives the test access to them before a
    // real tip.
    hud->onShow_Tip(UIMainLogic::kTipNone, "");
    UITips1* box = hud->getUITips1();
    UITips05* wait = hud->getUITips05();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(box->getIsUImain());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(wait->isVisible());

    // A text that no row of the table holds, so the first case below can prove that the label was
    // not touched.
    box->getLabel()->setString("as it was");
    // Code 1042154 must be first, while the label still has the text set by hand: it changes
    // neither the text nor the code. 40020 takes text 100184, and 77, a code without a text of its
    // own, takes 100023. Both are set back to 0 once shown.
    const struct {
        int code;
        std::string text;
        int codeAfter;
    } cases[] = {{1042154, "as it was", 1042154}, {40020, "Leave", 0}, {77, "Network error", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        hud->setNetErrorCode(c.code);
        hud->onShow_Tip(2, "");
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getLabel()->getString(), c.text);
        EXPECT_EQ(hud->getNetErrorCode(), c.codeAfter);
        EXPECT_EQ(hud->getShownTip(), 2);
    }
    // Kind 1 swaps the message box for the waiting box, with text 100024, so the two are not on
    // screen together.
    hud->onShow_Tip(1, "");
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->m_pMsg->getString(), "Lost");
    EXPECT_EQ(hud->getShownTip(), 1);
    // Kind 3 shows the text passed in instead of one from the table. The stored code is already 0
    // here.
    hud->onShow_Tip(3, "Refused");
    EXPECT_EQ(box->getLabel()->getString(), "Refused");
    EXPECT_EQ(hud->getShownTip(), 3);
}

} // namespace
