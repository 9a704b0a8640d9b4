// The dungeon and arena displays of the HUD: the count panel with its timer
// chain, the 3-2-1 count-downs, the solo-run start, reward, failure and arena
// result, the gameplay windows the HUD opens directly, the guide shortcuts
// and the three enter buttons.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Packets/Arena/CGLeaveJJC.h"
#include "Packets/PK/CGDuelGuideEnd.h"
#include "Packets/instance/CGInstanceFail.h"
#include "Packets/instance/CGInstanceSingle.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/cimelia/CimeliaData.h"
#include "data/faction/FactionPacket.h"
#include "data/map/MapTransportData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/team/TeamInformationData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/EffectLayer.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIInstanceCount.h"
#include "manager/ui/UIMainAnalogyDialogue.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/UI_Num_ani.h"
#include "manager/ui/uimain/Gameplay/UIGRHS.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionJJC.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuel.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuelLogic.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/duel/UIDuelLogic.h"
#include "manager/ui/uimain/duel/UIDuelTips.h"
#include "manager/ui/uimain/faction/UIFactionWarRule.h"
#include "manager/ui/uimain/instance/UIInstanceReward.h"

namespace {

// Seconds of a dungeon the server counts from.
constexpr int kInstanceSeconds = 1800;
constexpr float kTickSeconds = 1.0f;
constexpr float kCutDownSeconds = 3.0f;
constexpr float kDuelTipsDelay = 2.0f;
// The arena guide runs up to this level.
constexpr int kArenaGuideLevel = 39;
constexpr int kArenaGuideEvent = 276;
constexpr int kZhenmotaScene = 20321;
constexpr int kFactionWarScene = 20244;

std::string number(int n) {
    return std::to_string(n);
}

// A null node and a node that isn't a label both fail the cast, so callers can pass the result of
// a member lookup unchecked; the text is then dropped.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
        label->setString(text);
}

void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

// Scene 0 stands in when there is no transport data, and the name is empty without a database, so
// the title label can always be set.
std::string currentMapName() {
    DataManager* data = DataManager::getInstance();
    const int scene = data->m_pMapTransportData ? data->m_pMapTransportData->m_nCurSceneID : 0;
    DBManager* db = DBManager::getInstance();
    return db ? db->queryMapName(scene) : std::string();
}

} // namespace

// Gives null when the HUD, the count panel or the named member is missing. setText and setShown
// accept that null, so the panel updates below need no checks of their own.
engine::Node* UIMainLogic::instanceCountMember(const char* name) const {
    UIInstanceCount* panel = m_pUIMain ? m_pUIMain->m_pInstanceCount.get() : nullptr;
    return panel ? panel->getMember(name) : nullptr;
}

void UIMainLogic::setInstanceCountText(const char* name, const std::string& text) const {
    setText(instanceCountMember(name), text);
}

// Built once: a second call finds m_pNumAni set and returns. A failed load leaves it unset, so a
// later call tries again.
void UIMainLogic::initUI_Num_ani() {
    if (m_pNumAni || !m_pUIMain)
        return;
    engine::Node* numbers = CCBLoader::GetMe()->GetNode(UI_Num_ani::kLayoutFile, this);
    if (!numbers)
        return;
    m_pNumAni = numbers;
    // The loaded node carries its animation manager as the user object; startCutDown casts this
    // reference back to run the number sequence.
    m_pNumAniManager = numbers->getUserObject();
    numbers->setPosition(engine::Point(Utils::getGameLogicW() / 2 - 200, Utils::getGameLogicH() - 230));
    m_pUIMain->addChild(numbers);
    // Kept hidden here, because startCutDown is what makes the numbers visible.
    numbers->setVisible(false);
}

// Switches the panel by kind: 0 hides the panel and its arrow and returns before the timer state
// is touched. Kinds up to 10 show InstanceNode, 11 FactionWarNode and 12 DDDXNode. These three
// conditions exclude one another, so at most one group shows.
void UIMainLogic::setIsInstanceUI(int instanceKind) {
    UIInstanceCount* panel = m_pUIMain ? m_pUIMain->m_pInstanceCount.get() : nullptr;
    CCSpriteButton* arrow = m_pUIMain ? m_pUIMain->m_pInstanceSpreadBtn.get() : nullptr;
    // The top buttons give way to the panel; their switch has no effect on this HUD.
    if (instanceKind == 0) {
        if (panel) {
            panel->setScale(0);
            panel->setVisible(false);
        }
        setShown(arrow, false);
        return;
    }
    if (panel) {
        panel->setScale(1);
        panel->setVisible(true);
    }
    if (arrow) {
        arrow->setVisible(true);
        // Scale -1 goes with the panel being open. The spread button negates the scale on each
        // press, so this line also resets the arrow's direction after an earlier dungeon.
        arrow->setScale(-1);
    }
    initFubenUI(instanceKind);
    setShown(instanceCountMember("InstanceNode"), instanceKind <= 10);
    setShown(instanceCountMember("FactionWarNode"), instanceKind == 11);
    setShown(instanceCountMember("DDDXNode"), instanceKind == 12);
    // Clears the stop that showInstanceReward sets. Without this, refreshInstancTime and
    // refreshDDDX would store new figures but never start the tick chain for the next dungeon.
    m_bInstanceTimerStopped = false;
    m_nInstanceElapsed = 0;
}

// Writes the starting texts for one kind. Kind 12 matches neither branch, so its labels keep their
// texts until refreshDDDX fills them.
void UIMainLogic::initFubenUI(int instanceKind) {
    if (instanceKind <= 10) {
        setInstanceCountText("UIInstanceCountTxt01", currentMapName());
        if (instanceKind == 3) {
            // Wave 1 with value 0 writes "1" and "100/100", so the wave display starts full before
            // the first real update.
            refreshInstancBoshu(1, 0);
            setInstanceCountText("UIInstanceCountTxt02", Language::GetText(100292));
            setInstanceCountText("UIInstanceCountTxt04", Language::GetText(100293));
        } else {
            setInstanceCountText("UIInstanceCountTxt02", Language::GetText(100290));
            setInstanceCountText("UIInstanceCountTxt04", Language::GetText(100291));
        }
    } else if (instanceKind == 11) {
        setInstanceCountText("FactionWarTxt01", currentMapName());
        setInstanceCountText("FactionWarTxt03", "0");
        setInstanceCountText("FactionWarTxt05", "0");
    }
}

// One tick of the dungeon clock: it advances the elapsed seconds, writes the remaining time and
// schedules itself again. With a total of 1800 and 0 elapsed, the first tick makes 1 elapsed and
// shows 29:59.
void UIMainLogic::refreshInstanceTime() {
    // The way the chain ends: returning here schedules no further tick. The stop flag therefore
    // takes effect at the next tick, not at the moment it is set.
    if (m_bInstanceTimerStopped) {
        m_nInstanceElapsed = 0;
        return;
    }
    ++m_nInstanceElapsed;
    // Held at 0, so a clock that runs past its total stays at 00:00 instead of showing negative
    // parts, although the ticks go on.
    const int remaining = std::max(m_nInstanceTotal - m_nInstanceElapsed, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", remaining / 60, remaining % 60);
    setInstanceCountText("UIInstanceCountTxt05", text);
    // Both layouts' labels are written on each tick, because the clock doesn't know which kind is
    // open; setInstanceCountText ignores a missing one.
    setInstanceCountText("DDDXTxt05", text);
    UIInstanceCount* panel = m_pUIMain ? m_pUIMain->m_pInstanceCount.get() : nullptr;
    if (!panel)
        return;
    // One chain only: a tick restarts the wait of the one before.
    panel->stopAllActions();
    // The wait runs as an action on the panel, so the chain needs the panel to exist. Stopping the
    // panel's actions elsewhere would also stop the clock.
    panel->runAction(
        engine::Sequence::create(engine::DelayTime::create(kTickSeconds),
                                 engine::CallFunc::create(this, &UIMainLogic::refreshInstanceTime)));
}

// Takes the elapsed seconds and a count, and starts the tick chain or restarts its one-second
// wait. After the reward has stopped the timer, the values are still stored but no tick starts.
void UIMainLogic::refreshInstancTime(int elapsed, int count) {
    if (!m_pUIMain || !m_pUIMain->m_pInstanceCount)
        return;
    m_nInstanceCount = count;
    m_nInstanceTotal = kInstanceSeconds;
    if (!m_bInstanceTimerStopped)
        refreshInstanceTime();
    // Set after the tick, so that the tick's increment isn't added to the given figure. The value
    // reaches the label a second later: 60 becomes 61 in the next tick and shows 28:59.
    m_nInstanceElapsed = elapsed;
    setInstanceCountText("UIInstanceCountTxt03", number(count));
}

// Drives the same clock as refreshInstancTime, but is given the remaining seconds instead of the
// elapsed ones.
void UIMainLogic::refreshDDDX(int count, int remaining) {
    if (!m_pUIMain || !m_pUIMain->m_pInstanceCount)
        return;
    setInstanceCountText("DDDXTxt03", number(count));
    m_nInstanceTotal = kInstanceSeconds;
    if (!m_bInstanceTimerStopped)
        refreshInstanceTime();
    // Turns remaining into elapsed time, since the tick counts upwards: 600 left becomes 1200
    // elapsed, and the next tick shows 09:59.
    m_nInstanceElapsed = kInstanceSeconds - remaining;
}

// Writes what is left of 100, so a value of 30 shows as 70/100. The two labels are the same ones
// the count and the clock use, so whichever update ran last is what they show.
void UIMainLogic::refreshInstancBoshu(int wave, int value) {
    setInstanceCountText("UIInstanceCountTxt03", number(wave));
    setInstanceCountText("UIInstanceCountTxt05", number(100 - value) + "/100");
}

// Fills one of the two numbers that initFubenUI starts at 0 for kind 11; updateMaxNum fills the
// other.
void UIMainLogic::updateMyMaxNum(int n) {
    setInstanceCountText("FactionWarTxt05", number(n));
}

void UIMainLogic::updateMaxNum(int n) {
    setInstanceCountText("FactionWarTxt03", number(n));
}

void UIMainLogic::onClickButtonCallBack_InstanceSpreadBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    UIInstanceCount* panel = m_pUIMain ? m_pUIMain->m_pInstanceCount.get() : nullptr;
    if (panel)
        panel->setIsClickAndVisible(!panel->isVisible(), false);
    // Negating the scale mirrors the arrow: -1 from setIsInstanceUI becomes 1 on the first press
    // and -1 again on the second.
    if (CCSpriteButton* arrow = m_pUIMain ? m_pUIMain->m_pInstanceSpreadBtn.get() : nullptr)
        arrow->setScale(-arrow->getScale());
    engine::log("onClickButtonCallBack_InstanceSpreadBtn");
}

// Shared by both count-downs: shows the number animation and, three seconds later, calls the given
// member function through onCutDownEnd. The follow-up hangs on the carrier's action and not on the
// animation, so it still runs when the numbers were never built.
void UIMainLogic::startCutDown(void (UIMainLogic::*followUp)()) {
    setShown(m_pSceneNameLabel.get(), false);
    m_nCutDownCount = 3;
    if (m_pNumAni) {
        m_pNumAni->setVisible(true);
        if (auto* animation = dynamic_cast<engine::LayoutAnimationManager*>(m_pNumAniManager.get()))
            animation->runSequenceNamed(UI_Num_ani::kSequence);
    }
    // An empty sprite made once to carry the delay. With an action target of its own,
    // stopAllActions below cancels an earlier count-down without touching actions on the HUD or
    // the numbers.
    if (!m_pCutDownCarrier) {
        m_pCutDownCarrier = engine::Sprite::create();
        if (m_pCutDownCarrier && m_pUIMain)
            m_pUIMain->addChild(m_pCutDownCarrier.get());
    }
    if (!m_pCutDownCarrier)
        return;
    // One slot holds the follow-up, so just one count-down can be pending. Starting another within
    // the three seconds replaces the first, whose follow-up then never runs.
    m_pCutDownFollowUp = followUp;
    m_pCutDownCarrier->stopAllActions();
    m_pCutDownCarrier->runAction(
        engine::Sequence::create(engine::DelayTime::create(kCutDownSeconds),
                                 engine::CallFunc::create(this, &UIMainLogic::onCutDownEnd)));
}

// The stored follow-up isn't cleared after the call; the next startCutDown overwrites it before
// scheduling.
void UIMainLogic::onCutDownEnd() {
    if (m_pCutDownFollowUp)
        (this->*m_pCutDownFollowUp)();
}

void UIMainLogic::showInstanceCutDown() {
    startCutDown(&UIMainLogic::sendInstanceSingle);
}

void UIMainLogic::showJingJiChangCutDown() {
    startCutDown(&UIMainLogic::hideJingJiChangCutDown);
}

// The follow-up of showInstanceCutDown: requests the solo run, ends the guide state and then
// leaves the scene.
void UIMainLogic::sendInstanceSingle() {
    DataManager* data = DataManager::getInstance();
    Packets::CGInstanceSingle message;
    // The id goes into the message just when an item of type 1 exists; otherwise the field keeps
    // the value the packet was constructed with.
    if (CimeliaItem* treasure = data->getCimeliaItemByType(1))
        message.m_nCimeliaID = treasure->get_id();
    SocketOutputStream::SendPacket(&message);
    data->setInstanceGuideStep(0);
    data->setInstanceGuide(false);
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->magicLeaveScene(0);
}

// The follow-up of showJingJiChangCutDown: hides the numbers, lifts the player stop and reports
// the end of the duel guide.
void UIMainLogic::hideJingJiChangCutDown() {
    DataManager* data = DataManager::getInstance();
    const PlayerBaseAttribute* player = data->getPlayerBaseAttribute();
    // The limit is inclusive: level 39 still raises the guide event and level 40 doesn't. The
    // steps below run at either level.
    if (player && player->m_nLevel <= kArenaGuideLevel)
        Events::EventInterface::ExecuteCallbackEvent(kArenaGuideEvent);
    setShown(m_pNumAni.get(), false);
    if (GameMap* map = GameMap::getExistingInstance())
        map->setPlayerStop(false);
    data->setDuelGuide(false);
    Packets::CGDuelGuideEnd message;
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::showInstanceReward(int first, int second) {
    // Stops the clock while the reward shows. The flag stays set until setIsInstanceUI opens
    // another panel.
    m_bInstanceTimerStopped = true;
    showHostedWindow("UIInstanceReward");
    if (auto* reward = dynamic_cast<UIInstanceReward*>(getHostedWindow("UIInstanceReward")))
        reward->showReward(first, second);
}

void UIMainLogic::instanceRandomReward(int /*first*/, int /*second*/) {}

void UIMainLogic::showInstanceFail() {
    // Both of the prompt's selectors are sendInstanceFail, so either answer sends the same
    // message.
    UITips1::createAndShowInGameScene(Language::GetText(100294), this,
                                      tipsSelector(&UIMainLogic::sendInstanceFail), nullptr,
                                      tipsSelector(&UIMainLogic::sendInstanceFail), nullptr);
}

void UIMainLogic::sendInstanceFail(engine::Ref* /*sender*/) {
    Packets::CGInstanceFail message;
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::sendBackMainCity() {
    Packets::CGLeaveJJC message;
    SocketOutputStream::SendPacket(&message);
}

// The effect layer gets the result in every case, while the result box is skipped during a team
// server duel. The box is filled at once but shown after two seconds.
void UIMainLogic::showJJCResult(bool win, int a, int b, int c, int /*d*/, int itemId,
                                const std::string& /*text*/, int rank) {
    EffectLayer::getInstance()->setJJCResult(win);
    if (DataManager::getInstance()->getTeamServerDuelInto() != 0)
        return;
    if (!getHostedWindow("UIDuelTips"))
        initUIdelTips();
    auto* box = dynamic_cast<UIDuelTips*>(getHostedWindow("UIDuelTips"));
    if (!box)
        return;
    box->setUIMainLogic(this);
    box->setResult(win, a, b, c, itemId, rank);
    // A second result within the delay cancels the pending show, so the box appears once, two
    // seconds after the latest result.
    box->stopAllActions();
    box->runAction(engine::Sequence::create(engine::DelayTime::create(kDuelTipsDelay),
                                            engine::CallFunc::create(this, &UIMainLogic::showUIDuelTips)));
}

// The gameplay windows the HUD opens directly, through their hosting rows.
void UIMainLogic::createUIInstance() {
    initHostedWindow("UIInstanceNew");
}

// Not a plain getter: it goes through initHostedWindow as createUIInstance does. Use
// getHostedWindow where a window should merely be looked up.
UIBaseLayer* UIMainLogic::getUIInstanceNew() {
    return initHostedWindow("UIInstanceNew");
}

void UIMainLogic::hideUIInstance() {
    releaseHostedWindow("UIInstanceNew");
}

void UIMainLogic::initUINPCFunctionJJC() {
    initHostedWindow("UINPCFunctionJJC");
}

void UIMainLogic::showUINPCFunctionJJC() {
    initUINPCFunctionJJC();
    if (auto* dialog = dynamic_cast<UINPCFunctionJJC*>(getHostedWindow("UINPCFunctionJJC")))
        if (UINPCFunctionJJCLogic* logic = dialog->getLogic())
            logic->show(false);
}

// Opens the same window as showUINPCFunctionJJC, but without the logic's show(false) call.
void UIMainLogic::showUINPCFunctionInstance() {
    initUINPCFunctionJJC();
}

void UIMainLogic::hideUIDDDXDescribe() {
    releaseHostedWindow("UIDDDXDescribe");
}

void UIMainLogic::hideUITeamServerDuel() {
    releaseHostedWindow("UITeamServerDuel");
}

void UIMainLogic::initUIFunctionAnimtion() {
    initHostedWindow("UIFunctionAnimtion");
}

void UIMainLogic::showAnalogyAnimation(int step) {
    initUIFunctionAnimtion();
    if (auto* dialogue = dynamic_cast<UIMainAnalogyDialogue*>(getHostedWindow("UIFunctionAnimtion")))
        dialogue->showAnalogyAnimation(step);
}

void UIMainLogic::sotpAnalogyConfirm() {
    // Looks the dialogue up without creating it, so a stop request with no dialogue open does
    // nothing.
    if (auto* dialogue = dynamic_cast<UIMainAnalogyDialogue*>(getHostedWindow("UIFunctionAnimtion")))
        dialogue->sotpConfirmBtn();
}

void UIMainLogic::showDDDXDescribe() {
    // An open popup stays as it is; a new one is made shown.
    if (!getHostedWindow("UIDDDXDescribe"))
        initHostedWindow("UIDDDXDescribe");
}

// The pointer must be null or point to a TeamServerDuelData, as the cast from void* can't be
// checked. With data the window is filled directly; without it the logic's sendShowUI is used.
void UIMainLogic::showUITeamServerDuel(void* data) {
    auto* window = dynamic_cast<UITeamServerDuel*>(initHostedWindow("UITeamServerDuel"));
    UITeamServerDuelLogic* logic = window ? window->getLogic() : nullptr;
    if (!logic)
        return;
    if (data)
        logic->ShowUI(static_cast<TeamServerDuelData*>(data));
    else
        logic->sendShowUI();
}

void UIMainLogic::refreshUITeamServerDuelAdd(int challenges, int price) {
    // Updates an already open window; a late answer after closing doesn't open it again.
    auto* window = dynamic_cast<UITeamServerDuel*>(getHostedWindow("UITeamServerDuel"));
    if (UITeamServerDuelLogic* logic = window ? window->getLogic() : nullptr)
        logic->refreshUITeamServerDuelAdd(challenges, price);
}

void UIMainLogic::showHuSong(int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
    // An open window is reused and just gets new content; initHostedWindow is called when none of
    // this type is found.
    auto* window = dynamic_cast<UIGRHS*>(getHostedWindow("UIGRHS"));
    if (!window)
        window = dynamic_cast<UIGRHS*>(initHostedWindow("UIGRHS"));
    if (window && window->getLogic())
        window->getLogic()->setContent(v1, v2, v3, v4, v5, v6, v7);
}

void UIMainLogic::showFactionWarEnd(const std::string& text, int result, int rank, int reward) {
    if (auto* popup = dynamic_cast<UIFactionWarResult*>(initHostedWindow("UIFactionWarResult")))
        popup->showUI(text, result, rank, reward);
}

void UIMainLogic::showUIFactionWarResult_null() {
    UIBaseLayer* popup = getHostedWindow("UIFactionWarResult");
    if (!popup)
        return;
    // The popup may be closing from its own press or countdown step.
    keepUntilFrameEnd({popup});
    // The hosting row lets go first, yet the popup is still used on the next line. The hold taken
    // above keeps that pointer valid even if this was the last reference.
    releaseHostedWindow("UIFactionWarResult");
    popup->removeFromParent();
}

void UIMainLogic::initUIFunctionAnimtion_NULL() {
    releaseHostedWindow("UIFunctionAnimtion");
}

// The guide's shortcuts into the gameplay window: each opens it and asks for
// one tab, the last one also starting the must-do list a page on.
namespace {
// Shows the window and hands back its logic, or null when the window or its logic is missing; the
// guide functions then skip their step.
UIGameplayLogic* openGameplay(UIMainLogic& hud) {
    auto* window = dynamic_cast<UIGameplay*>(hud.showHostedWindow("UIGameplay"));
    return window ? window->getLogic() : nullptr;
}
} // namespace

void UIMainLogic::guideGamePlayBIZUO() {
    if (UIGameplayLogic* logic = openGameplay(*this))
        logic->setLayer(GameplayType_BiZuo);
}

void UIMainLogic::guideGamePlayRIChang() {
    if (UIGameplayLogic* logic = openGameplay(*this))
        logic->setLayer(GameplayType_FB);
}

void UIMainLogic::guideGamePlayRIBOSS() {
    if (UIGameplayLogic* logic = openGameplay(*this))
        logic->setLayer(GameplayType_Boss);
}

void UIMainLogic::guideGamePlayBIZUO_right1() {
    if (UIGameplayLogic* logic = openGameplay(*this)) {
        // The start page is given before the tab is chosen, so it is already in place when
        // setLayer runs.
        logic->setStartPage(2);
        logic->setLayer(GameplayType_BiZuo);
    }
}

void UIMainLogic::onChangeGamePlayLayer4() {
    guideGamePlayRIChang();
}

void UIMainLogic::guideCloseGamePlay() {
    // Closes by calling the close button's own handler with a null sender and a default event, so
    // the guide takes the same path as a press. A window that isn't open is left alone.
    if (auto* window = dynamic_cast<UIGameplay*>(getHostedWindow("UIGameplay")))
        window->onClickButtonCallBack_UIGameplayCloseBtn(nullptr, engine::ControlEvent{});
}

// The arena guide: the duel window, and the guide's challenge through its first player button.
void UIMainLogic::guideEnterJingjichang() {
    // The duel window must exist before its first player button can be pressed, so it is created
    // when absent. The logic is then fetched through its slot, and a missing one ends the step
    // quietly.
    if (!getHostedWindow("UIDuel"))
        initUIDuel();
    if (auto* duel = dynamic_cast<UIDuelLogic*>(getUILogic(UIDuelLogic::UILOGIC_SLOT)))
        duel->onClickButtonCallBack_DuelPlayerBtn1(nullptr, engine::ControlEvent{});
}

void UIMainLogic::guideAttackOthergPlayer() {
    FightManager::getInstance()->guideJingjichangAttack();
}

void UIMainLogic::onClickZhenmotaEnter(engine::Ref* /*sender*/) {
    // The scene id is fixed here, so the button sends the same scene whatever map the player is
    // on.
    FactionPacket::requestZhenmotaEnter(kZhenmotaScene);
}

void UIMainLogic::onClickFactionMijingEnter(engine::Ref* /*sender*/) {
    FactionPacket::requestFactionMijingEnter2();
}

void UIMainLogic::onClickFactionWarEnter(engine::Ref* /*sender*/) {
    FactionPacket::requestFactionWarEnter(kFactionWarScene);
}
