// The game scene's own-player frame step with its special targets and the
// dig-treasure tip, the route to a target scene, the magic-weapon flash, the
// marriage flowers and the first-entry reports.
#include <cstdio>

#include "Packets/Activity/CGActivityHeavenReq.h"
#include "Packets/CGShenTong.h"
#include "Packets/Collect/CGCollet.h"
#include "Packets/PK/CGPkModeChange.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/FrameTime.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/StaticVariable.h"
#include "data/faction/FactionPacket.h"
#include "data/hook/HookData.h"
#include "data/map/TransOutItem.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "data/tip/BaseTipItem.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/graphics/ParticleSnow.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/EffectLayer.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "net/NetManager.h"

namespace {

// The channels that hear the role's data on the first entry.
constexpr int kRoleReportChannels[] = {1019, 1015, 1018, 1028, 1035, 1041, 1021};
// enterSceneAfter raises this event on every entry, with the number of earlier entries as its
// parameter.
constexpr int kSceneEntered = 208;
// The quest whose guide opens gathering.
constexpr int kGatheringQuest = 130;
// showHangUp raises this event when the result form is 1 and kHangUpClaim for any other form.
constexpr int kHangUpReport = 252;
constexpr int kHangUpClaim = 201;

} // namespace

void GameScene::showText(int textId) {
    UIShowMsg msg(textId);
    msg.m_nShowType = 5;
    msg << UIShowMsg::SHOWMSG;
}

// One frame of the own player. The death prompt is updated even without a player; everything after
// the check relies on m_pMyPlayer being set. Targets come first, then the HUD heads, the transfer
// check, the movement and the treasure tip.
void GameScene::updatePalyer(float dt) {
    updateDeathPrompt(dt);
    if (!m_pMyPlayer)
        return;
    // The helpers behind this call dereference m_pMyPlayer unchecked, so it has to stay below the
    // null test.
    updateSpecialTarget();
    if (UIMainLogic* hud = getUIMainLogic()) {
        hud->refreshPlayerHeadData(m_pMyPlayer);
        if (BaseSprite* target = getTargetSpriteCache())
            hud->refreshTagtetHeadData(target);
    }
    // The transfer check runs once each time a walk ends.
    const int state = m_pMyPlayer->getState();
    // Walking arms the flag and the first standing frame spends it: WALK, WALK, STAND, STAND calls
    // updateSCPoint on the third frame only. Other states leave the flag alone, so a walk that
    // passes through a jump is still checked once the player stands.
    if (state == SPRITE_STATE_STAND && m_nPortalCheckArmed == 1) {
        m_nPortalCheckArmed = 0;
        updateSCPoint();
    } else if (state == SPRITE_STATE_WALK) {
        m_nPortalCheckArmed = 1;
    }
    // A dead player is not moved, and the timer for the position display does not advance either.
    if (state != SPRITE_STATE_DEATH && m_pGameMap) {
        m_pGameMap->moveSprite(dt);
        m_dTopBarTimer += dt;
        if (frametime::passed(m_dTopBarTimer, kTopBarInterval)) {
            if (UIMainLogic* hud = getUIMainLogic()) {
                const engine::Point grid = m_pGameMap->getPlayerNetPoint();
                hud->setTopStateBarPlayerPosition(static_cast<int>(grid.x), static_cast<int>(grid.y));
            }
            // The timer restarts even when there is no HUD, so a missed refresh simply waits for
            // the next interval.
            m_dTopBarTimer = 0;
        }
        // The state is read again because moveSprite may have changed it since the copy above was
        // taken.
        if (m_bDoubleSitWalk && m_pMyPlayer->getState() == SPRITE_STATE_STAND)
            requestDoubleSit();
    }
    updateDigTreasure();
}

// Callers drop the target as soon as they have acted on it, since updateSpecialTarget runs every
// frame. With unlessJumping a player in mid-jump keeps moving, but the target is cleared in either
// case.
void GameScene::stopAndForgetTarget(bool unlessJumping) {
    if (m_pGameMap && !(unlessJumping && m_pMyPlayer && m_pMyPlayer->getState() == SPRITE_STATE_JUMP))
        m_pGameMap->setStopPlayerMove();
    m_nTargetId = 0;
    m_nTargetKind = 0;
}

// Returns the text for the first condition that fails, or 0 when the flag may be fought. A missing
// role record counts as the wrong scene mode. The test for having a guild precedes the owner
// comparison, so a player without one gets the text about that and never the one about the own
// flag.
int GameScene::guildFlagRefusal(const BaseSprite* flag) const {
    const NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    if (!record || record->m_nSceneMode != kFlagSceneMode)
        return kFlagModeText;
    if (!m_pMyPlayer || m_pMyPlayer->getFactionID() < 1)
        return kFlagNoGuildText;
    if (m_pMyPlayer->getGrade() < kFlagGrade)
        return kFlagGradeText;
    if (flag->getOwnerGuildID() == m_pMyPlayer->getFactionID())
        return kFlagOwnGuildText;
    // A flag still counting down is protected.
    if (const auto* monster = dynamic_cast<const GeneralMonster*>(flag);
        monster && monster->getDownTime() >= 1)
        return kFlagProtectedText;
    // The caller uses the result as a condition, so no refusal text may have the id 0.
    return 0;
}

// Returns true only when a request went out, which tells the caller whether to stop the player.
// The base can be used from twice as far: with an interaction distance of 100, a player 150 away
// can plant at the base but not take the banner.
bool GameScene::requestGuildFlag(const BaseSprite* flag, float distance) {
    const float reach = static_cast<float>(m_pMyPlayer->getInteractionDistance());
    if (flag->getType() == kWarBanner && distance < reach)
        FactionPacket::requestFactionWarTakeFlag(flag->getID());
    else if (flag->getType() == kBannerBase && distance < 2 * reach)
        FactionPacket::requestFactionFlagInseter(flag->getID());
    else
        return false;
    return true;
}

void GameScene::updateSpecialTarget() {
    BaseSprite* target = getTargetSprite();
    if (!target) {
        // Without a target, the choice of a foe is left to selectTargetFoe.
        selectTargetFoe();
        return;
    }
    const float distance = Utils::getTwoPointDistance(m_pMyPlayer->getPosition(), target->getPosition());
    const float reach = static_cast<float>(m_pMyPlayer->getInteractionDistance());
    switch (target->getType()) {
    case kGatheringPoint:
        // Out of reach nothing is sent and the target is kept, so the test repeats each frame
        // while the player approaches.
        if (distance < reach) {
            Packets::CGCollet request;
            request.m_nObjectID = target->getID();
            SocketOutputStream::SendPacket(&request);
            stopAndForgetTarget(true);
        }
        return;
    case kHeavenObject:
        if (distance < reach) {
            Packets::CGActivityHeavenReq request;
            request.m_nObjectID = target->getID();
            SocketOutputStream::SendPacket(&request);
            stopAndForgetTarget();
        }
        return;
    case kWarBanner:
    case kBannerBase:
        if (requestGuildFlag(target, distance))
            stopAndForgetTarget();
        return;
    case kGuildFlag:
        // Refusals are tested only within battle distance. Dropping the target after the text
        // keeps the same refusal from being shown again on the next frame for this selection.
        if (distance < static_cast<float>(m_pMyPlayer->getBattleDisTance())) {
            if (const int refusal = guildFlagRefusal(target)) {
                showText(refusal);
                stopAndForgetTarget();
            } else {
                selectTargetFoe();
            }
        }
        return;
    default:
        selectTargetFoe();
    }
}

// Runs every frame and adds the tip once the player stands on the recorded spot in the recorded
// scene. A scene id of 0 means that nothing is recorded.
void GameScene::updateDigTreasure() {
    DataManager* state = DataManager::getInstance();
    DigTreasureData* dig = state->m_pDigTreasureData.get();
    if (!dig || dig->m_nSceneID == 0 || dig->m_nSceneID != state->currentSceneId || !m_pGameMap)
        return;
    const engine::Point at = m_pGameMap->getPlayerNetPoint();
    // The casts drop the fraction before the cells are compared. For a record at (40, 25), x may
    // be 39 or 40 and y 24 or 25, so a grid x of 40.9 still matches while 41.0 does not.
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    // The 2 x 2 cells whose corner is one below the record's point.
    if (x < dig->m_nPosX - 1 || x > dig->m_nPosX || y < dig->m_nPosY - 1 || y > dig->m_nPosY)
        return;
    // Either a set flag or a tip of this type already in the list prevents a second one.
    if (dig->m_nFlag != 0 || state->getItemCountByTipType(kDigTreasureTip) > 0)
        return;
    engine::RefPtr<CommonTipItem> tip(new CommonTipItem);
    // The new object starts with one reference and the RefPtr adds its own; this gives up the
    // first, so the RefPtr's reference ends with the scope.
    tip->release();
    tip->setTipType(kDigTreasureTip);
    state->addTipIconItem(tip.get());
    setAuatoFight(false);
    if (UIMainLogic* hud = getUIMainLogic())
        hud->updateTipIcon();
    // Later frames now stop at the flag test, even after the tip has been removed from the list.
    dig->m_nFlag = 1;
}

// Walks only the leg inside the current scene, to the point that leads onwards. It does nothing
// when no target scene is set or the player is already there.
void GameScene::checkUpPathFinding() {
    DataManager* state = DataManager::getInstance();
    const NetPlayerData* record = state->m_pNetPlayerData.get();
    if (!record || !m_pGameMap || record->m_nTargetSceneID == 0 ||
        record->m_nTargetSceneID == state->currentSceneId)
        return;
    engine::Array* route = state->getTargetSceneSCPointData(record->m_nTargetSceneID);
    if (!route || route->count() == 0)
        return;
    // The route is listed backwards: its last point stands in this scene.
    if (const auto* point = dynamic_cast<const TransOutItem*>(route->lastObject()))
        m_pGameMap->movePlayerTo(
            engine::Point(static_cast<float>(point->m_nPosX), static_cast<float>(point->m_nPosY)), false);
}

// Prepares the emitters without starting them; playFlowerByTime finds them again by tag, numbered
// from kFlowerTagBase + 1 to kFlowerTagBase + count.
void GameScene::createFlower(const char* format, int count) {
    // Stored because playFlowerByTime loops up to it. An emitter that could not be created leaves
    // a gap in the tags, which the cast there skips.
    m_nFlowerCount = count;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (int i = 1; i <= count; ++i) {
        engine::ParticleSnow* flowers = engine::ParticleSnow::createWithTotalParticles(350);
        if (!flowers)
            continue;
        flowers->setDuration(engine::kParticleDurationInfinity);
        // Places the emitter above the visible top edge: at a height of 640 it sits at 704, so the
        // flowers drift in from outside.
        flowers->setPosition(visible.width / 2, visible.height * 1.1f);
        flowers->setTag(kFlowerTagBase + i);
        char file[256];
        // The format receives the index first and the total second. With a count of 3, a pattern
        // such as "f_%d_%d.png" gives f_1_3.png, f_2_3.png and f_3_3.png.
        std::snprintf(file, sizeof file, format, i, count);
        flowers->setTexture(engine::TextureCache::getInstance()->addImage(file));
        flowers->setScale(4.0f);
        flowers->setAngle(90);
        flowers->setAngleVar(180);
        flowers->setSpeed(30);
        flowers->setSpeedVar(15);
        // Stopped before it joins the scene, so nothing is emitted until resetSystem is called.
        flowers->stopSystem();
        addChild(flowers);
    }
}

void GameScene::playFlowerByTime(float seconds) {
    for (int i = 1; i <= m_nFlowerCount; ++i)
        if (auto* flowers = dynamic_cast<engine::ParticleSystem*>(getChildByTag(kFlowerTagBase + i))) {
            // Replaces the endless duration from createFlower, so the emitter ends by itself.
            // Another call restarts it with the new time.
            flowers->setDuration(seconds);
            flowers->resetSystem();
        }
}

void GameScene::setVlibleZhiMang(bool visible) {
    if (!m_pMagicWeaponFlash)
        return;
    // Only the change from hidden to visible shows the text and starts the timer; asking again
    // while it is visible does not extend the time.
    if (visible && !m_pMagicWeaponFlash->isVisible()) {
        showText(kZhiMangText);
        // A timer from an earlier showing may still be pending if the flash was hidden by hand.
        // With a delay of 5 seconds, hiding at 3 and showing at 4 would otherwise let the old
        // timer hide the new flash at 5.
        m_pMagicWeaponFlash->stopActionByTag(kZhiMangHideTag);
        engine::Action* hide =
            engine::Sequence::create(engine::DelayTime::create(kZhiMangSeconds),
                                     engine::CallFunc::create(this, &GameScene::hideZhiMang));
        hide->setTag(kZhiMangHideTag);
        m_pMagicWeaponFlash->runAction(hide);
    }
    m_pMagicWeaponFlash->setVisible(visible);
}

void GameScene::hideZhiMang() {
    if (m_pMagicWeaponFlash)
        m_pMagicWeaponFlash->setVisible(false);
}

// Reports the role only for the listed channels and only while the entry count is 0.
// enterSceneAfter raises that count, so on the first entry this must be called before it.
void GameScene::setPlatformMessage() {
    bool reported = false;
    for (int channel : kRoleReportChannels)
        reported = reported || channel == Utils::getChannelId();
    if (!reported || StaticVariable::s_uEnterSceneCount != 0 || !m_pMyPlayer)
        return;
    NetManager* net = NetManager::getInstance();
    const NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    Utils::setPlafromMessage(std::to_string(m_pMyPlayer->getID()), record ? record->m_strPlayerName : "",
                             std::to_string(m_pMyPlayer->getGrade()), net->getSelectServerID(),
                             net->getSelectServerName());
}

// The guide start and the entry reports belong to the first entry; the event and the gathering
// check happen on every one.
void GameScene::enterSceneAfter() {
    DataManager* state = DataManager::getInstance();
    if (StaticVariable::s_uEnterSceneCount == 0) {
        if (!state->guideOff)
            UIGuideLogic::getInstance()->startGuiding();
        Utils::gameEnter();
        NetManager::getInstance()->gameCount("5");
    }
    Events::EVENTPARAM param;
    param.nParam1[0] = static_cast<int>(StaticVariable::s_uEnterSceneCount);
    Events::EventInterface::ExecuteCallbackEvent(kSceneEntered, &param);
    // Raised after the event, so listeners get 0 on the first entry and 1 on the second.
    ++StaticVariable::s_uEnterSceneCount;
    if (!state->guideOff && TaskAI::getInstance()->getCurrentTaskID() == kGatheringQuest &&
        !UIGuideLogic::getInstance()->getColletFinish())
        openCollect();
}

// Sends the request only while the attribute is below 1, so a role that already has a value does
// not ask again.
void GameScene::firstSendShenTong() {
    const PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    if (!attributes || attributes->m_nShenTong >= 1 || !m_pMyPlayer)
        return;
    Packets::CGShenTong request;
    request.m_nRoleID = m_pMyPlayer->getID();
    SocketOutputStream::SendPacket(&request);
}

// Without the mark the whole call is ignored and m_bAutoFight keeps its old value.
void GameScene::setAuatoFight(bool on) {
    if (!m_pAutoFightMark)
        return;
    m_bAutoFight = on;
    m_pAutoFightMark->setVisible(on);
    // The HUD button follows the setting only outside instances.
    if (DataManager::getInstance()->nowScenceIsInstance() < 1)
        if (UIMainLogic* hud = getUIMainLogic())
            hud->setLXGJbutton(on);
    // Turning auto fight on ends double-jump mode; turning it off does not bring that mode back.
    if (on && m_pGameMap)
        m_pGameMap->setDoubleJump(false);
}

// Unlike setAuatoFight, this stores the setting even without a mark to show. The player mounts
// only when the path is turned on and mountOnPath is set.
void GameScene::setAuatoPath(bool on) {
    m_bAutoPath = on;
    DataManager* state = DataManager::getInstance();
    if (PlayerBaseAttribute* attributes = state->getPlayerBaseAttribute())
        attributes->m_uFlag = on ? 1 : 0;
    if (m_pAutoPathMark)
        m_pAutoPathMark->setVisible(on);
    if (on && state->mountOnPath && m_pMyPlayer)
        m_pMyPlayer->upHorseToLocal();
}

// Double-jump mode ends even when there is no player to mount.
void GameScene::setPlayerHorseUp(int horseId, int modelId) {
    if (m_pGameMap)
        m_pGameMap->setDoubleJump(false);
    if (!m_pMyPlayer)
        return;
    m_pMyPlayer->setHorseIdAndModleId(horseId, modelId);
    m_pMyPlayer->setPlayerHorseUp(horseId, modelId, false);
}

void GameScene::setPlayerHorseUpDelay(int horseId, int modelId) {
    if (m_pEffectLayer)
        m_pEffectLayer->showUpHorse(horseId, modelId);
}

void GameScene::setPlayerHorseDown(int value) {
    if (m_pMyPlayer)
        m_pMyPlayer->setOnHorse(3, 3, false, value, true);
}

// The mode is cut to one byte, so callers must keep it in range; pvpSettingCallBack lets only 0 to
// 3 through.
void GameScene::sendPvpMode(int mode) {
    Packets::CGPkModeChange request;
    request.m_nMode = static_cast<uint8_t>(mode);
    SocketOutputStream::SendPacket(&request);
}

// A null object or one that is not an Integer fails the cast and is ignored.
void GameScene::pvpSettingCallBack(engine::Ref* object) {
    auto* mode = dynamic_cast<engine::Integer*>(object);
    if (mode && mode->getValue() >= 0 && mode->getValue() <= 3)
        sendPvpMode(mode->getValue());
}

// Announces each new result once. While task112Done is unset the result stays marked as new, so a
// later call can still announce it.
void GameScene::showHangUp() {
    DataManager* state = DataManager::getInstance();
    HookData* hook = state->getHookData();
    if (!hook || !hook->m_bNewResult || !state->task112Done)
        return;
    // Cleared before the event, so a listener that calls showHangUp again does not raise it twice.
    hook->m_bNewResult = false;
    Events::EventInterface::ExecuteCallbackEvent(hook->m_hookDB.m_nResultForm == 1 ? kHangUpReport
                                                                                   : kHangUpClaim);
}

// The argument has no effect. The call just sets the mark, so repeating it changes nothing.
void GameScene::openCollect(bool /*unused*/) {
    DataManager::getInstance()->mountClosedMark = true;
}
