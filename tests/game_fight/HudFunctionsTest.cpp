// The HUD's corner: the function buttons and their three rows, the badges
// and their counts, the presses that ask the server, the online-reward
// countdown, the play-time clock and the newbie gift panel, over a game
// scene with its HUD and a loopback game server.
#include "HudCornerFixture.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "game_charwin/CharWinFixture.h"
#include "manager/effect/CSoul.h"
#include "manager/ui/uimain/badges/Badges.h"
#include "support/RaisedEvents.h"
#include "support/ScreenMessages.h"
#include "support/TouchInjector.h"

// ---- Rows and counts ----

TEST_F(HudFunctionsTest, TheFirstRowClosesUpWhenABadgeHides) {
    // The definition flag picks the rows' start and step: 1100 and 90 here, 815 and 72 in the
    // low-definition test.
    CustomAssetManager::sharedAssetManager()->m_bIsHD = true;
    ASSERT_NE(layer->m_pPlayTips, nullptr) << "the badges bind as HUD members";
    // The HUD's refresh hides the switched buttons the client state has not
    // turned on; here every one shows.
    for (int button : {10, 11, 12})
        hud->setUIButtionShowOrHide(button, true);
    // Button 3 is the switch of the PlayTips badge, as the second half shows by turning it off.
    hud->setUIButtionShowOrHide(3, true);
    // With all shown, the row runs leftwards from 1100: 1100 - 90 = 1010, then 1010 - 90 = 920.
    // The shop button follows at a shorter distance, 920 - 36 = 884.
    EXPECT_FLOAT_EQ(x(layer->m_pPlayTips.get()), 1100);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips.get()), 1010);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips02.get()), 920);
    EXPECT_FLOAT_EQ(x(layer->m_pMainIconShopBtn.get()), 884);

    // Hiding a badge must free its place as well, so RewardTips takes over 1100 and RewardTips02
    // moves from 920 to 1010.
    hud->setUIButtionShowOrHide(3, false);
    EXPECT_FALSE(layer->m_pPlayTips->isVisible());
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips.get()), 1100);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips02.get()), 1010) << "one step further right";

    // The second row: first recharge takes half a step; the third row starts
    // at the lucky wheel, which keeps its place.
    EXPECT_FLOAT_EQ(x(layer->m_pFirstPayTips.get()), 1010);
    // Half of the 90 step: 1010 - 45 = 965.
    EXPECT_FLOAT_EQ(x(layer->m_pFactionEncourageBtn.get()), 965);
    // From the wheel on, distances follow the widths in the corner layout: 700 - 80 = 620 past the
    // 80 wide wheel, 620 - 60 = 560 past the 60 wide KFHDBtn. A further 80 gives 480.
    EXPECT_FLOAT_EQ(x(layer->m_pXYZPBtn.get()), 700);
    EXPECT_FLOAT_EQ(x(layer->m_pKFHDBtn.get()), 620);
    EXPECT_FLOAT_EQ(x(layer->m_pSignBtn.get()), 560);
    EXPECT_FLOAT_EQ(x(layer->m_pRMBtn.get()), 480);
}

TEST_F(HudFunctionsTest, LowDefinitionRowsStartFurtherLeftWithSmallerSteps) {
    // Set before the switch call, because the positions are worked out during that call.
    CustomAssetManager::sharedAssetManager()->m_bIsHD = false;
    // The call matters here for the re-layout it causes; button 13 itself is not checked.
    hud->setUIButtionShowOrHide(13, true);
    EXPECT_FLOAT_EQ(x(layer->m_pPlayTips.get()), 815);
    EXPECT_FLOAT_EQ(x(layer->m_pRewardTips.get()), 743) << "815 - 72";
    EXPECT_FLOAT_EQ(x(layer->m_pFirstPayTips.get()), 750);
    EXPECT_FLOAT_EQ(x(layer->m_pFactionEncourageBtn.get()), 714) << "trunc(750 - 36)";
}

TEST_F(HudFunctionsTest, TheTreeBadgeHidesAtEveryRelayoutAndShowsItsCount) {
    TreeTips* tree = layer->m_pTreeTips.get();
    // The count also picks the backing: 10 has two digits and uses Back01, 3 has one and uses
    // Back, and 0 hides number and backings alike. Exactly one backing may show at a time.
    hud->refreshTreeNum(10);
    EXPECT_TRUE(tree->getNum()->isVisible());
    EXPECT_EQ(tree->getNum()->getString(), "10");
    EXPECT_FALSE(tree->getBack()->isVisible());
    EXPECT_TRUE(tree->getBack01()->isVisible());
    hud->refreshTreeNum(3);
    EXPECT_TRUE(tree->getBack()->isVisible());
    EXPECT_FALSE(tree->getBack01()->isVisible());
    hud->refreshTreeNum(0);
    EXPECT_FALSE(tree->getNum()->isVisible());
    EXPECT_FALSE(tree->getBack()->isVisible());
    EXPECT_FALSE(tree->getBack01()->isVisible());

    // Shown by hand, so that the hidden state below can come only from the re-layout.
    tree->setVisible(true);
    hud->setUIButtionShowOrHide(9, true);
    EXPECT_FALSE(tree->isVisible()) << "until the next tree count";
    hud->refreshTreeNum(2);
    EXPECT_TRUE(tree->isVisible());
}

// The badge's number and animation go together, on at 12 and off at 0. The two neighbouring
// buttons carry no count and follow flags in DataManager instead.
TEST_F(HudFunctionsTest, RewardCountsShowOnlyOnTheActivityBadge) {
    RewardTips* rewards = layer->m_pRewardTips.get();
    rewards->setRewardNum(12);
    EXPECT_EQ(rewards->getNum()->getString(), "12");
    EXPECT_TRUE(rewards->getAnimation()->isVisible());
    rewards->setRewardNum(0);
    EXPECT_FALSE(rewards->getNum()->isVisible());
    EXPECT_FALSE(rewards->getAnimation()->isVisible());

    // The flags are set to opposite values, so one call with the same arguments must show one
    // button and hide the other. This proves that the flags decide and not the arguments.
    DataManager::getInstance()->setKFHDong(true);
    DataManager::getInstance()->setXYZPan(false);
    hud->isShowActivityPar(true, 5);
    EXPECT_TRUE(layer->m_pKFHDBtn->isVisible());
    EXPECT_FALSE(layer->m_pXYZPBtn->isVisible());
}

TEST_F(HudFunctionsTest, FirstRechargeArtAndVipFrames) {
    // The frames must be in the cache before the refresh, since the button art is looked up by
    // frame name.
    addFrame("UI_n_RightTopIcon_Shouchong.png");
    addFrame("UI_n_RightTopIcon_Shouchong_h.png");
    addFrame("UI_n_RightTopIcon_Chongzhi01.png");
    addFrame("UI_n_RightTopIcon_Chongzhi02.png");
    CCSpriteButton* button = layer->m_pFirstPayTips->getButton();
    ActivityUIFirstRechargeData* record = DataManager::getInstance()->getActivityUIFirstRechargeData();
    ASSERT_NE(record, nullptr);
    // Hidden first, so that the refresh has to show the badge itself.
    layer->m_pFirstPayTips->setVisible(false);

    record->setFirstRechargeType(1);
    hud->refreshFirstRechargeBtn();
    EXPECT_EQ(shownFrame(button->getBackgroundSpriteForState(engine::kControlStateNormal)),
              "UI_n_RightTopIcon_Shouchong.png");
    EXPECT_TRUE(layer->m_pFirstPayTips->isVisible());
    // Type 2 swaps both the normal and the highlighted art, and the refresh also copies the type
    // into DataManager's FristPayType.
    record->setFirstRechargeType(2);
    hud->refreshFirstRechargeBtn();
    EXPECT_EQ(DataManager::getInstance()->getFristPayType(), 2);
    EXPECT_EQ(shownFrame(button->getBackgroundSpriteForState(engine::kControlStateNormal)),
              "UI_n_RightTopIcon_Chongzhi01.png");
    EXPECT_EQ(shownFrame(button->getBackgroundSpriteForState(engine::kControlStateHighlighted)),
              "UI_n_RightTopIcon_Chongzhi02.png");

    CCSpriteButton* vip = layer->m_pTopTipsBtn02.get();
    // The sprite pointer is kept so the next check can tell an untouched button from one given a
    // new sprite.
    engine::Sprite* before = vip->getBackgroundSpriteForState(engine::kControlStateNormal);
    // The level is padded to two digits, 7 giving vip07.png. While that frame is absent the old
    // sprite must stay, so the button never goes blank.
    hud->refreshVIPBtn(7);
    EXPECT_EQ(vip->getBackgroundSpriteForState(engine::kControlStateNormal), before) << "no frame vip07";
    addFrame("vip07.png");
    hud->refreshVIPBtn(7);
    EXPECT_EQ(shownFrame(vip->getBackgroundSpriteForState(engine::kControlStateNormal)), "vip07.png");
}

// ---- Presses ----

TEST_F(HudFunctionsTest, PressesThatAskTheServer) {
    // The server has to be up before the first press, as its record of received messages is what
    // the checks read.
    WalkServer server;
    layer->onClickButtonCallBack_SignBtn(nullptr, engine::kControlEventTouchUpInside);
    layer->onClickButtonCallBack_MonthPayBtn(nullptr, engine::kControlEventTouchUpInside);
    layer->onClickButtonCallBack_FactionEncourageBtn(nullptr, engine::kControlEventTouchUpInside);

    // The rise-order chapter: a chapter past 11 starts again at 1.
    engine::RefPtr<Reach_DB> held(new Reach_DB());
    // The object starts with one reference and RefPtr adds its own; this release leaves RefPtr as
    // the owner, so the record lives until the test ends.
    held->release();
    Reach_DB* reach = held.get();
    // Kind 0 marks the record that the rise-order button reads.
    reach->m_nKind = 0;
    reach->m_nChapter = 12;
    reach->m_nCount = 2;
    DataManager::getInstance()->AddReachData(reach);
    hud->onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);
    // 11 is the last chapter sent unchanged. Together with 12 above it pins both sides of the
    // limit.
    reach->m_nChapter = 11;
    DataManager::getInstance()->AddReachData(reach);
    hud->onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);

    // Comparing the whole list checks the number of messages too: a list with one empty string
    // means exactly one message without a payload, while no message would give an empty list.
    EXPECT_EQ(server.bodies(54301), std::vector<std::string>{""});
    EXPECT_EQ(server.bodies(50531), std::vector<std::string>{std::string(1, '\x01')});
    EXPECT_EQ(server.bodies(61319), std::vector<std::string>{""});
    // The chapter travels as a single byte: 12 was sent as 1, and 11 as 0x0b.
    EXPECT_EQ(server.bodies(90231),
              (std::vector<std::string>{std::string(1, '\x01'), std::string(1, '\x0b')}));
}

TEST_F(HudFunctionsTest, WithNothingToClaimTheActivityBadgeShowsANoticeInstead) {
    // The press happens on the badge but its outcome is looked for on the HUD, so the HUD's
    // listeners go in first.
    hud->registerEvent();
    // The notice depends on a reward count of zero; a leftover count would take the press down
    // another path.
    ASSERT_EQ(DataManager::getInstance()->getRewardNum(), 0);
    // Counted before the press, so messages already on the screen do not disturb the check.
    const std::size_t before = testsupport::screenMessages().size();
    layer->m_pRewardTips->onClickButtonCallBack_ActivityBtn(nullptr, engine::kControlEventTouchUpInside);
    const std::vector<MsgData*> shown = testsupport::screenMessages();
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back()->m_strText, "Nothing to claim");
    EXPECT_EQ(hud->getHostedWindow("UIMainButtonTips"), nullptr);
}

// The two buttons share one place: opening the assistant hides the rise-order button, and closing
// it brings that button back.
TEST_F(HudFunctionsTest, TheAssistantAndRiseOrderButtonsTakeTurns) {
    UIAssistantBtn* assistant = layer->m_pUIAssistantBtnUsed.get();
    UIRiseOrderBtn* rise = layer->m_pUIRiseOrderBtn.get();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(rise, nullptr);
    DataManager* state = DataManager::getInstance();
    // The rise-order button needs its own opened flag; without it neither case could show the
    // button.
    state->riseOrderOpened = true;
    const struct {
        bool assistantOn;
        bool assistantShown;
        bool riseShown;
    } cases[] = {{false, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assistantOn);
        state->assistantOpened = c.assistantOn;
        hud->openUIAssistatBtn();
        EXPECT_EQ(assistant->isVisible(), c.assistantShown);
        EXPECT_EQ(rise->isVisible(), c.riseShown);
    }
    // assistantOpened is still true from the last case, so closing works on the buttons without
    // asking that flag.
    hud->closeUIAssistatBtn();
    EXPECT_FALSE(assistant->isVisible());
    EXPECT_TRUE(rise->isVisible());

    // The rise-order count and the assistant's flag come from the two reach records.
    hud->InitRiseOrderEntry();
    // No record has been added yet, so neither the count nor the flag has anything to show.
    EXPECT_FALSE(rise->getNum()->isVisible());
    EXPECT_FALSE(assistant->getFlag()->isVisible());
    Reach_DB chapter;
    // Kind 0 feeds the rise-order number, here "3"; the kind 1 record below feeds the assistant's
    // flag.
    chapter.m_nKind = 0;
    chapter.m_nCount = 3;
    state->AddReachData(&chapter);
    Reach_DB reached;
    reached.m_nKind = 1;
    reached.m_nCount = 1;
    state->AddReachData(&reached);
    hud->InitRiseOrderEntry();
    EXPECT_TRUE(rise->getNum()->isVisible());
    EXPECT_EQ(rise->getNum()->getString(), "3");
    EXPECT_TRUE(assistant->getFlag()->isVisible());
    // The records are locals of this test while DataManager is a singleton, so the list is emptied
    // before they go out of scope.
    state->removeAllReachData();
}

TEST_F(HudFunctionsTest, TheChatFrameGlowFollowsTheFinger) {
    engine::Node* glow = layer->m_pmessagefram3btnAni.get();
    ASSERT_NE(glow, nullptr);
    // Hidden while the finger is on the button, shown once it slides off or lifts. The expected
    // values alternate, so an event that is ignored after the first step fails its check.
    const std::pair<unsigned int, bool> steps[] = {
        {engine::kControlEventTouchDown, false},
        {engine::kControlEventTouchDragOutside, true},
        {engine::kControlEventTouchDragInside, false},
        {engine::kControlEventTouchUpInside, true},
    };
    for (const auto& [event, shown] : steps) {
        hud->onClickButtonCallBack_messagefram3Btn(nullptr, event);
        EXPECT_EQ(glow->isVisible(), shown) << event;
    }
}

// ---- The newbie gift ----

TEST_F(HudFunctionsTest, TheGiftPanelWaitsForTheLevelOfItsPack) {
    XinshoulibaoEffect* gift = layer->m_pXinshoulibao.get();
    // One level below the 30 that item 4001 asks for in its f_limit_grade column.
    player->getPlayerBaseAttribute()->m_nLevel = 29;
    hud->refreshXinshouLiBaoEffect(4001, 105, 1);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_TRUE(gift->getRedLabel()->isVisible());
    // The $1 in text 100031 is replaced by the pack's level.
    EXPECT_EQ(gift->getRedLabel()->getString(), "Needs level 30");
    EXPECT_FALSE(gift->getLabel()->isVisible());
    EXPECT_FALSE(gift->getGlow()->isVisible());
    EXPECT_FALSE(gift->getOpenButton()->isEnabled());
    // The outcome is also stored in DataManager, where it can be read without the panel.
    EXPECT_FALSE(DataManager::getInstance()->newcomerGiftReachable);
    EXPECT_EQ(DataManager::getInstance()->newcomerGiftLevel, 30);

    // Exactly the needed level is enough. The two labels swap, and the glow and the open button
    // come on with the plain one.
    player->getPlayerBaseAttribute()->m_nLevel = 30;
    hud->refreshXinshouLiBaoEffect(4001, 105, 1);
    EXPECT_EQ(gift->getLabel()->getString(), "Open it");
    EXPECT_TRUE(gift->getLabel()->isVisible());
    EXPECT_FALSE(gift->getRedLabel()->isVisible());
    EXPECT_TRUE(gift->getGlow()->isVisible());
    EXPECT_TRUE(gift->getOpenButton()->isEnabled());

    WalkServer server;
    gift->onClickButtonCallBack_XinshoulibaoBtn1(nullptr, engine::kControlEventTouchUpInside);
    // The body is the item as a 32-bit number, then the cell in two bytes, high byte first: 0x0069
    // is 105. The length 2 is needed because the leading zero byte would otherwise end the string
    // at once.
    EXPECT_EQ(server.bodies(11201), std::vector<std::string>{testsupport::GameServerPeer::int32(4001) +
                                                             std::string("\x00\x69", 2)});
}

TEST_F(HudFunctionsTest, TheGrowthPromptOffersOnlyGiftKinds) {
    XinshoulibaoEffect* gift = layer->m_pXinshoulibao.get();
    // Shown beforehand, so a refused item has to hide the panel and cannot pass by leaving it
    // alone.
    gift->setVisible(true);
    Events::EVENTPARAM param;
    // The parameter works both ways: slot 0 carries the item in, and slot 1 brings back 1 if a
    // gift was offered or 0 if not.
    param.nParam1[0] = 4002;
    Events::EventInfo info;
    info.executeParam = &param;
    hud->chengZhangPrompt(info);
    EXPECT_FALSE(gift->isVisible());
    EXPECT_EQ(param.nParam1[1], 0);
    EXPECT_FALSE(DataManager::getInstance()->newcomerGiftShown);

    // Without a cell request answered, a bag record of a gift kind is offered.
    PackageGoods* goods = PackageGoods::createGoods();
    goods->setId(4001);
    // The bag index turns into the panel's cell, checked as 107 below.
    goods->setIndex(107);
    DataManager::getInstance()->getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
    // With no item named, the prompt searches the bag. Item 4001 has gift kind 3, so it is
    // accepted where kind 21 was not.
    param.nParam1[0] = 0;
    hud->chengZhangPrompt(info);
    EXPECT_EQ(param.nParam1[1], 1);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_EQ(gift->getItemId(), 4001);
    EXPECT_EQ(gift->getCell(), 107);
}

// ---- The countdown and the clock ----

TEST_F(HudFunctionsTest, TheCountdownStopsAtZeroAndAnEndedRecordShowsReady) {
    CountdownReward* countdown = layer->m_pCountdownReward.get();
    // Entered by hand, and so paired with the onExit at the end of the test.
    countdown->onEnter();
    ActivityOnLineData* online = DataManager::getInstance()->getActivityOnLineData();
    ASSERT_NE(online, nullptr);
    online->setIsHaveActivity(true);
    online->setIsActivityEnd(false);
    // One second left means that a single tick must bring the countdown to its end.
    online->setTime(1);
    hud->showCountdownReward();
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(countdown->getTimerLabel()->getString(), "00:00:01");
    // Two steps of 0.6 make 1.2 seconds, enough for the one-second tick. The label must stop at
    // zero and the timer must remove itself, so it cannot run below zero.
    frames.steps(2, 0.6f);
    EXPECT_EQ(countdown->getTimerLabel()->getString(), "00:00:00");
    EXPECT_FALSE(countdown->isScheduled(&CountdownReward::refreshTime));

    // The record's end flag, not the zero on the label, switches from the counting node to the
    // ready node; refreshView reads the flag again.
    online->setIsActivityEnd(true);
    countdown->refreshView();
    EXPECT_FALSE(countdown->getCountingNode()->isVisible());
    EXPECT_TRUE(countdown->getReadyNode()->isVisible());
    countdown->onExit();
}

TEST_F(HudFunctionsTest, ThePlayTimeClockWarnsInColour) {
    engine::LabelTTF* clock = layer->m_pUIMainTimer.get();
    // A start value in seconds and the colour expected one tick later.
    struct Case {
        int start;
        engine::Colour3B colour;
    };
    // Event 330 sets the clock; one tick later it shows start + 1.
    const Case cases[] = {
        {10799, engine::Colour3B(0, 255, 0)},
        {10800, engine::Colour3B(255, 255, 0)},
        {17998, engine::Colour3B(255, 255, 0)},
        {17999, engine::Colour3B(255, 0, 0)},
    };
    // The pairs sit on the limits. 10799 shows 10800, three hours, and is still green; 10801 is
    // yellow. 17999 is yellow as well, and 18000, five hours, is red. So the first limit is
    // exclusive and the second inclusive.
    for (const Case& c : cases) {
        Events::EVENTPARAM param;
        param.nParam1[0] = c.start;
        Events::EventInfo info;
        info.eventID = 330;
        info.executeParam = &param;
        hud->onEvent(info);
        // The tick is called directly, so no frames have to run and the clock moves by exactly one
        // second.
        hud->refreshCumulativeTime(1.0f);
        const engine::Colour3B shown = clock->getColor();
        EXPECT_EQ(shown.r, c.colour.r) << c.start;
        EXPECT_EQ(shown.g, c.colour.g) << c.start;
        EXPECT_EQ(shown.b, c.colour.b) << c.start;
    }
    // The last case leaves 17999 + 1 = 18000 seconds, which is 05:00:00 behind the "Online " text
    // of row 100094.
    EXPECT_EQ(clock->getString(), "Online 05:00:00");
}

TEST_F(HudFunctionsTest, TheClockStartedTwiceRunsOnce) {
    engine::LabelTTF* clock = layer->m_pUIMainTimer.get();
    // The second event arrives while the first clock is running; it must replace the value without
    // adding a second timer.
    for (int start : {100, 200}) {
        Events::EVENTPARAM param;
        param.nParam1[0] = start;
        Events::EventInfo info;
        info.eventID = 330;
        info.executeParam = &param;
        hud->onEvent(info);
    }
    // Three seconds on one clock: 200 + 3, not two clocks ticking together.
    frames.steps(6, 0.5f);
    // 203 seconds are 3 minutes and 23 seconds. A second timer would have counted further in the
    // same frames.
    EXPECT_EQ(clock->getString(), "Online 00:03:23");
}

// ---- The demon pot ----

TEST_F(HudFunctionsTest, ThePotShowsTheIconOfItsQuarterAndAnimatesWhenFull) {
    RefiningmonsterpotTips* pot = layer->m_pRefiningmonsterpotTips.get();
    ASSERT_NE(pot, nullptr);
    PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    // Returns the index of the one visible icon, -1 for none and 9 for more than one, so a single
    // comparison also catches two icons showing together.
    auto shownIcon = [&] {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (pot->getIcon(i)->isVisible())
                shown = shown == -1 ? i : 9;
        return shown;
    };
    // The upper end belongs to the quarter: 25 still gives icon 0 and 26 gives icon 1, 75 gives
    // icon 2, and 99 is the last value with an icon.
    const std::pair<int, int> quarters[] = {{0, 0}, {25, 0}, {26, 1}, {75, 2}, {99, 3}};
    for (const auto& [count, icon] : quarters) {
        own->m_nDemonPotProgress = count;
        pot->updateRefineMonsterPotIcon();
        EXPECT_EQ(shownIcon(), icon) << count;
    }

    own->m_nDemonPotProgress = 100;
    pot->updateRefineMonsterPotIcon();
    EXPECT_EQ(shownIcon(), -1) << "no icon at a full pot";
    ASSERT_NE(pot->getAnimatedPot(), nullptr);
    EXPECT_TRUE(pot->getAnimatedPot()->isVisible());
    // One running action shows that the pot is animated and not merely visible.
    EXPECT_EQ(pot->getAnimatedPot()->numberOfRunningActions(), 1u);

    // A change within the same quarter draws nothing until event 208.
    own->m_nDemonPotProgress = 30;
    pot->updateRefineMonsterPotIcon();
    // Hidden by hand as a probe. 30 and 40 both lie in 26 to 50, so an update that redraws would
    // bring icon 1 back.
    pot->getIcon(1)->setVisible(false);
    own->m_nDemonPotProgress = 40;
    pot->updateRefineMonsterPotIcon();
    EXPECT_EQ(shownIcon(), -1);
    Events::EVENTPARAM param;
    // The event forces the redraw that the unchanged quarter had held back.
    Events::EventInterface::ExecuteCallbackEvent(208, &param);
    EXPECT_EQ(shownIcon(), 1);
}

TEST_F(HudFunctionsTest, AKillsSoulFliesUnderThePotBadgeUntilItArrives) {
    RefiningmonsterpotTips* pot = layer->m_pRefiningmonsterpotTips.get();
    ASSERT_NE(pot, nullptr);
    // Creates the batch that the souls are added to, so it must come before the kill.
    hud->initInterfaceState();
    engine::ParticleBatchNode* batch = hud->getParticleBatchNode();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), pot) << "the souls' batch hangs under the badge";
    // A child with a negative z order is drawn before its parent, which puts the souls behind the
    // badge's own picture.
    EXPECT_EQ(batch->getZOrder(), -100);

    // The own player's kill of a monster that carries a soul; the recording monster records its
    // knock-back's end, so the real one's runs here.
    registry->monsterDeath(kMonster, 1, player->getID(), 1);
    // The class name in the call bypasses the override, so the base version runs and releases the
    // soul.
    monster->GeneralMonster::beatBackEnd();
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    auto* soul = dynamic_cast<CSoul*>(batch->getChildren()->objectAtIndex(0));
    ASSERT_NE(soul, nullptr);
    // Climbs from the soul to the HUD layer. If the chain breaks, the assertion ends the test
    // before a null parent is followed.
    for (engine::Node* up = soul; up != layer; up = up->getParent())
        ASSERT_NE(up, nullptr) << "the soul is not on the HUD";
    // The soul must be used up by the first knock-back's end, or a repeated end would send
    // another.
    monster->GeneralMonster::beatBackEnd();
    EXPECT_EQ(batch->getChildrenCount(), 1u) << "one soul for one kill";
    // Small steps let the flight and its arrival run as they would over frames; 3.1 seconds must
    // cover the whole way.
    frames.advance(3.1, 0.05f);
    EXPECT_EQ(batch->getChildrenCount(), 0u) << "the soul leaves on arrival";
}

TEST_F(HudFunctionsTest, AFullPotFiresOncePerTwoSecondsAndOtherwiseOpensTheCharacterWindow) {
    RefiningmonsterpotTips* pot = layer->m_pRefiningmonsterpotTips.get();
    PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    WalkServer server;
    own->m_nDemonPotProgress = 100;
    own->m_nDemonPotSkill = 0;
    pot->onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, engine::kControlEventTouchUpInside);
    // Follows at once, well inside the two seconds, so it must send nothing and the list below
    // holds one body.
    pot->onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(10083),
              std::vector<std::string>{testsupport::GameServerPeer::int32(70016) + std::string(1, '\x02') +
                                       testsupport::GameServerPeer::int32(0)});
    EXPECT_TRUE(DataManager::getInstance()->demonPotSkillFired);
    // Below a full pot nothing is sent: the character window opens instead (on the character window's
    // small fixture layouts, its logic in the HUD's slot), and shows.
    charwin_test::writeCharacterLayouts(temp);
    hud->initUILogic();
    // A new badge has seen no press, so the wait started by the earlier presses cannot be the
    // reason why nothing is sent.
    RefiningmonsterpotTips* fresh = RefiningmonsterpotTips::create();
    // One below full is the nearest value that must not fire.
    own->m_nDemonPotProgress = 99;
    fresh->onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(10083).size(), 1u);
    UIBaseLayer* character = hud->getHostedWindow("UIPlayerAttribute");
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(character->isVisible());
    EXPECT_NE(character->getParent(), nullptr);

    // The badge shows fragments in whole fives: 49 / 5 gives 9 and 50 / 5 gives 10. The step to
    // two digits also switches the backing to Back01, as on the tree badge.
    own->m_nDemonPotFragments = 49;
    pot->updatedemonPotFragNum();
    EXPECT_EQ(pot->getFragmentNum()->getString(), "9");
    EXPECT_TRUE(pot->getFragmentBack()->isVisible());
    EXPECT_FALSE(pot->getFragmentBack01()->isVisible());
    own->m_nDemonPotFragments = 50;
    pot->updatedemonPotFragNum();
    EXPECT_EQ(pot->getFragmentNum()->getString(), "10");
    EXPECT_FALSE(pot->getFragmentBack()->isVisible());
    EXPECT_TRUE(pot->getFragmentBack01()->isVisible());
}

TEST_F(HudFunctionsTest, ThePotFillsTheHudsBarAndAFullPotCallsTheGuideUnlessItIsOff) {
    RefiningmonsterpotTips* pot = layer->m_pRefiningmonsterpotTips.get();
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(pot->getNumBar(), nullptr);
    // Turns the badge's plain bar sprite into a progress timer. The timer takes over the sprite's
    // parent, and the sprite itself leaves the tree.
    hud->initSpriteState();
    engine::ProgressTimer* bar = hud->getBarSlot(UIMainLogic::kBarPot);
    ASSERT_NE(bar, nullptr) << "made from the badge's bar sprite";
    EXPECT_EQ(bar->getParent(), pot) << "in the sprite's place";
    EXPECT_EQ(pot->getNumBar()->getParent(), nullptr);
    // A rate of 0 across and 1 up keeps the width fixed while the percentage changes the height.
    EXPECT_EQ(bar->getBarChangeRate(), engine::Point(0, 1)) << "it grows upwards";

    // Starts the guide from a new instance, so no step left from earlier use affects the result.
    UIGuideLogic::destroyInstance();
    DataManager* state = DataManager::getInstance();
    PlayerBaseAttribute* own = state->getPlayerBaseAttribute();
    // The guide's demon-pot step runs for task 120 once the pot is open: it
    // moves the HUD's dialog cover out of sight.
    TaskAI::getInstance()->setCurrentTaskID(120);
    state->demonPotOpened = true;
    engine::Node* cover = hud->getUILayerGray();
    ASSERT_NE(cover, nullptr);
    const struct {
        int count;
        bool guideOff;
        bool guided;
    } steps[] = {
        {40, false, false}, {99, false, false}, {100, false, true}, {100, true, false}, {100, false, true}};
    // 99 does not call the guide and 100 does. The last two steps keep the pot at 100 and change
    // just the switch, which shows that the guide is asked again at each update of a full pot.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        // Put back before each step, so a height of 20000 can come only from the update that
        // follows.
        cover->setPositionY(0);
        own->m_nDemonPotProgress = step.count;
        state->guideOff = step.guideOff;
        pot->updateRefineMonsterPotIcon();
        EXPECT_FLOAT_EQ(bar->getPercentage(), static_cast<float>(step.count));
        EXPECT_EQ(cover->getPositionY() == 20000, step.guided);
    }
    // Task and guide state live in singletons, so they are put back for the tests that run later.
    TaskAI::getInstance()->setCurrentTaskID(-1);
    state->guideOff = false;
    UIGuideLogic::destroyInstance();
}

TEST_F(HudFunctionsTest, ATapOnTheFirstRechargeBadgeRaisesItsEvent) {
    FirstPayTips* badge = layer->m_pFirstPayTips.get();
    ASSERT_NE(badge, nullptr);
    badge->setVisible(true);
    // A node outside the running scene would get no touches, and the tap would fail for a reason
    // unrelated to the event.
    ASSERT_TRUE(badge->isRunning()) << "the badge entered the scene with the HUD";
    CCSpriteButton* button = badge->getButton();
    ASSERT_NE(button, nullptr);
    // The corner's stand-in badge is a sliver on the screen's edge: give it room.
    badge->setPosition(engine::Point(badge->getPosition().x, 300));
    button->setContentSize(engine::Size(60, 60));
    const engine::Size size = button->getContentSize();
    // The button's middle, (30, 30) in its own coordinates, is converted because the tap takes a
    // point on the screen.
    const engine::Point centre = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    // The recorder must be listening before the tap. The count of one then covers the whole path
    // from the touch through the selector in the badge's layout to the event, and rules out a
    // double call.
    Raised raised({454});
    testsupport::tap(centre);
    EXPECT_EQ(raised.counts[454], 1);
}
