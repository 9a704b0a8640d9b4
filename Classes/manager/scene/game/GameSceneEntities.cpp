// The game scene's figures entering and leaving, its touch and its targets.
#include <algorithm>
#include <cmath>

#include "Packets/Player/CGPlayerTraining.h"
#include "Packets/Social/CGSocialTraining.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/UIWindow/UIWindowStaticInterface.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/FrameTime.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "data/map/NetPathStructure.h"
#include "data/map/TransOutItem.h"
#include "data/npc/NpcData.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/map/MapTouch.h"
#include "manager/map/RouteSet.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/TransferPoint.h"
#include "manager/sprite/ai/AIManager.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

// The arena, where figures keep their own display switches.
constexpr int kArenaScene = 20323;
// The scene whose portals show no name.
constexpr int kNamelessPortalScene = 20317;
// Memory in MB up to which 15 other players are shown, above which 30.
constexpr int kLowMemoryMb = 512;
// From 513 to 1024 MB the cap is 25; playerIntoScene makes the choice.
constexpr int kHighMemoryMb = 1024;
// Monsters of these kinds are never chosen automatically.
bool isNeverAutoTarget(int kind) {
    // This list binds the automatic choice in updateTargetMonsters. A tap on such a monster still
    // selects it, since pursueTarget does not ask here.
    return kind == 5 || kind == 6 || kind == 14 || kind == 50;
}
// The window whose visibility an NPC talk reports (callback event 39).
constexpr int kTalkReportWindow = 40;
constexpr int kEventTalkWindowShown = 39;
constexpr int kEventTalkToNpc = 5;
// Range tests compare distances in units of 20.
constexpr int kRangeUnit = 20;

// Null as long as the HUD layer does not exist, so callers test the result before each use.
UIMainLogic* hud() {
    UIMain_0316* layer = UIMain_0316::getExistingInstance();
    return layer ? layer->getUIMainLogic() : nullptr;
}

// Null when no player is registered and also when the registered one is not a MyPlayer.
MyPlayer* ownPlayer() {
    return dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
}

int currentSceneId() {
    NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    return record ? record->m_nSceneID : 0;
}

// Null and objects of another type read as 0, so callers cannot tell them from a real 0.
int intValue(engine::Ref* object) {
    auto* value = dynamic_cast<engine::Integer*>(object);
    return value ? value->getValue() : 0;
}

// The cast drops T from the pointer's type, so the result must be paired with an object that
// really is a T. The calls below pass it beside this.
template <class T> SpriteCallback spriteCallback(void (T::*fn)(engine::Ref*)) {
    return static_cast<SpriteCallback>(fn);
}

// The point an NPC is talked to from: its position lowered by half its height.
engine::Point talkPoint(const NPC* npc) {
    // An NPC at (100, 200) with a height of 80 is talked to from (100, 160).
    return npc->getPosition() - engine::Point(0, npc->getContentSize().height / 2);
}

void send(Packets::Packet& packet) {
    SocketOutputStream::SendPacket(&packet);
}

} // namespace

// ---- The scene's own figures ----

bool GameScene::initScenePlayer() {
    DataManager* state = DataManager::getInstance();
    FightManager* registry = FightManager::getInstance();
    // A player that is already registered is used again instead of being replaced; the setup below
    // is repeated for it either way.
    MyPlayer* player = ownPlayer();
    if (!player)
        player = MyPlayer::createPlayer();
    if (!player)
        return false;
    player->initPlayer(state->m_pNetPlayerData.get(), state->getPlayerBaseAttribute());
    player->initMyplayerData();
    player->setStand();
    player->setAttackSelector(this, spriteCallback(&GameScene::callBackPalyerAttack));
    registry->setPlayer(player);
    m_pMyPlayer = player;
    if (GameMap* map = GameMap::getExistingInstance())
        map->addPlayer(player, engine::Point());
    return true;
}

bool GameScene::initSceneNPC() {
    engine::IntDictionary* npcs = DataManager::getInstance()->getNpcData();
    GameMap* map = GameMap::getExistingInstance();
    // Having no NPC data or no map counts as success, so the return value does not tell whether
    // any NPC was placed.
    if (!npcs || !map)
        return true;
    for (const auto& entry : npcs->entries())
        if (auto* item = dynamic_cast<NpcItem*>(entry.second))
            if (NPC* npc = NPC::createNPC(item)) {
                // The first callback makes the NPC the target; the second turns a long drag that
                // began on it into a jump.
                npc->setSelector(this, spriteCallback(&GameScene::callBackNPC),
                                 spriteCallback(&GameScene::moveTargetCallBack));
                map->addNPC(npc);
            }
    return true;
}

void GameScene::initSCpoint() {
    // A new list replaces the old one before anything can fail, so without a database the list is
    // empty and not null.
    m_pTransferPoints = engine::Array::create();
    GameMap* map = GameMap::getExistingInstance();
    const int scene = currentSceneId();
    DBManager* db = DBManager::getInstance();
    if (!db)
        return;
    for (const T_TRANSPORT* row : db->querySceneTransport(scene)) {
        TransOutItem* item = TransOutItem::create(row);
        if (!item)
            continue;
        TransferPoint* point = TransferPoint::createTransFerPoint(item, scene != kNamelessPortalScene);
        if (!point)
            continue;
        // Without a map the portal is not placed, but it still joins the list.
        if (map)
            map->addCSPoint(
                point, engine::Point(static_cast<float>(item->m_nPosX), static_cast<float>(item->m_nPosY)));
        m_pTransferPoints->addObject(point);
    }
}

// ---- Figures announced by the server ----

void GameScene::playerIntoSceneAdd(OtherPlayerData* record) {
    // The record only waits here. updateOtherPlayerAdd turns at most one waiting record per
    // interval into a figure, so a crowd arriving together does not build all its figures in one
    // frame.
    if (!record)
        return;
    if (!m_pPendingPlayers)
        m_pPendingPlayers = engine::Array::create();
    m_pPendingPlayers->addObject(record);
}

void GameScene::updateOtherPlayerAdd(float t) {
    m_dOtherPlayerAddTimer += t;
    if (!frametime::passed(m_dOtherPlayerAddTimer, kPendingPlayerInterval))
        return;
    // The timer restarts even when nothing waits, so a record queued afterwards may wait up to a
    // full interval.
    m_dOtherPlayerAddTimer = 0;
    if (!m_pPendingPlayers || m_pPendingPlayers->count() == 0)
        return;
    // The latest arrival enters first. It is held before its removal because the list's reference
    // may be the last one.
    engine::RefPtr<OtherPlayerData> newest(dynamic_cast<OtherPlayerData*>(m_pPendingPlayers->lastObject()));
    m_pPendingPlayers->removeLastObject();
    playerIntoScene(newest.get());
}

void GameScene::playerIntoScene(OtherPlayerData* record) {
    if (!record)
        return;
    DataManager* state = DataManager::getInstance();
    FightManager* registry = FightManager::getInstance();
    const int memory = state->totalMemoryMb;
    // 512 MB gives 15, 1024 MB gives 25 and 2048 MB gives 30.
    const int cap = memory <= kLowMemoryMb ? 15 : memory > kHighMemoryMb ? 30 : 25;
    Player* own = registry->getCurrentPlayer();
    // The server's record of the own player is dropped here, since initScenePlayer has already
    // made that figure.
    if (registry->getOtherPlayerSize() > cap || (own && own->getID() == record->m_nRoleID))
        return;
    OtherPlayer* player = addOtherPlayer(record);
    if (!player)
        return;
    registry->addOtherPlayer(player);
    // In the arena the player's choice to hide other figures or their names is not applied.
    if (currentSceneId() != kArenaScene) {
        player->setHideOrShowFigure(registry->getShowOrHideOtherPlayer());
        if (!registry->getShowOrHideOtherPlayerName())
            player->hiddenInformation(false);
    }
    // Everyone enters seated and is then adjusted. State 2 pairs the figure with its partner if
    // that one is registered, and otherwise it stays seated alone; state 0 makes it stand; other
    // states leave it seated.
    player->setSit(true);
    if (record->m_nSitState == 2) {
        if (Player* partner = registry->getCurrentPlayer(record->m_nSitValue))
            player->setDoubleSit(partner);
    } else if (record->m_nSitState == 0) {
        player->setStand();
        player->attackUpHorse(0);
    }
    // A sequence hides the figures with ids above 0. Those with id 0, such as the duel guide's
    // opponent, stay visible.
    if (state->getAnalogyAnimation() && record->m_nRoleID > 0)
        player->setVisible(false);
}

OtherPlayer* GameScene::addOtherPlayer(OtherPlayerData* record) {
    OtherPlayer* player = OtherPlayer::createPlayer();
    GameMap* map = GameMap::getExistingInstance();
    if (!player || !map)
        return player;
    player->initPlayer(record);
    player->setSelector(this, spriteCallback(&GameScene::clickOtherPlayercallBack),
                        spriteCallback(&GameScene::moveTargetCallBack));
    map->addOtherPlayer(player, record->m_pos, record->m_nRoleID);
    return player;
}

void GameScene::monsterIntoScene(NetMonsterData* record) {
    FightManager* registry = FightManager::getInstance();
    // A repeated announcement of a registered monster is ignored, so one id does not get two
    // figures.
    if (!record || registry->getCurrentMonster(record->m_nMonsterID))
        return;
    GeneralMonster* monster = registry->getMonster(record);
    if (!monster)
        return;
    monster->initGeneralMonster(record);
    monster->setSelector(this, spriteCallback(&GameScene::clickMonsterCallBack),
                         spriteCallback(&GameScene::moveTargetCallBack));
    monster->setNameColour(registry->getMonsterNameColour(monster));
    if (GameMap* map = GameMap::getExistingInstance())
        map->addGeneralMonster(monster, record->m_pos);
    monster->updateTaskStatus();
    // The same rule as for players: ids above 0 are hidden while a sequence runs, ids of 0 or
    // below are not.
    if (DataManager::getInstance()->getAnalogyAnimation() && record->m_nMonsterID > 0)
        monster->setVisible(false);
}

void GameScene::addSceneCache() {
    DataManager* state = DataManager::getInstance();
    // The caches are emptied before the figures enter, so that an entry
    // cannot meet its own record again.
    std::vector<engine::RefPtr<engine::Ref>> players(state->getOtherDataCache()->data().begin(),
                                                     state->getOtherDataCache()->data().end());
    // The copy holds references of its own, so the records survive this clearing.
    state->getOtherDataCache()->removeAllObjects();
    for (const auto& record : players)
        playerIntoScene(dynamic_cast<OtherPlayerData*>(record.get()));
    std::vector<engine::RefPtr<engine::Ref>> monsters(state->getMonsterDataCache()->data().begin(),
                                                      state->getMonsterDataCache()->data().end());
    state->getMonsterDataCache()->removeAllObjects();
    for (const auto& record : monsters)
        monsterIntoScene(dynamic_cast<NetMonsterData*>(record.get()));
    // Runs last, so that the queued window events find the figures already in place.
    openUI();
}

void GameScene::openUI() {
    engine::Array* queue = DataManager::getInstance()->getUIOpenActions();
    // The event numbers are copied and the queue is emptied before the first event runs. An event
    // that queues another one then neither disturbs this loop nor loses its entry, which waits for
    // the next call.
    std::vector<int> events;
    for (engine::Ref* object : queue->data())
        events.push_back(intValue(object));
    queue->removeAllObjects();
    for (int event : events)
        Events::EventInterface::ExecuteCallbackEvent(event);
}

void GameScene::magicIntoScene(int magicId, int ownerId, const std::string& name, int figureId, int x, int y,
                               int moveSpeed, int grade) {
    FightManager* registry = FightManager::getInstance();
    // A magic weapon needs its owner in the scene. Id 0 is exempt from this, and below also from
    // the hiding during a sequence.
    if (magicId != 0 && !registry->getCurrentPlayer(ownerId))
        return;
    CMagicWeapon* magic = registry->createMagic(magicId, ownerId, name, figureId, x, y, moveSpeed, grade);
    if (!magic)
        return;
    registry->addMagic(magic);
    if (GameMap* map = GameMap::getExistingInstance())
        map->addMagic(magic, engine::Point(static_cast<float>(x), static_cast<float>(y)));
    if (DataManager::getInstance()->getAnalogyAnimation() && magicId != 0)
        magic->setVisible(false);
}

// This and the next two methods hand the path to the map, which does the moving. Without a map the
// path is dropped.
void GameScene::netWalk(NetPathStructure* path) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->moveOtherPlayerTo(path);
}

void GameScene::netMonsterWalk(NetPathStructure* path) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->moveMonsterTo(path);
}

void GameScene::netMagicWalk(NetPathStructure* path) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->moveMagicTo(path);
}

void GameScene::setRolePos(int id, int x, int y) {
    (void)id;
    engine::log("+++++++++++++++++setRolePos:x=%d,y=%d+++++++++++++++++++++", x, y);
    GameMap* map = GameMap::getExistingInstance();
    // The position goes to the map's own player, whatever id came with it. Until that player is on
    // the map there is nothing to move.
    if (!map || !map->getMyPlayer())
        return;
    // The player is placed first and corrected second, since the correction works on the position
    // just set.
    map->setPalyerPostion(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    map->correctPlayerPostion();
}

void GameScene::netPlayerLeave(engine::Ref* idObject) {
    const int id = intValue(idObject);
    if (MyPlayer* own = ownPlayer())
        own->removeAttacked(1, id);
    // Kind and id are compared together, because a monster may carry the same number as a player.
    if (m_nTargetCacheKind == 1 && m_nTargetCacheId == id)
        clearTarget();
    // While the registry still holds the player, so that its sets are found.
    CustomAssetManager::sharedAssetManager()->disPlayerLeaveRes(id);
    FightManager::getInstance()->removeOtherPlayer(id);
    if (GameMap* map = GameMap::getExistingInstance())
        map->removeOtherPlayer(id);
    if (!m_pPendingPlayers)
        return;
    // The player may leave while the record still waits; left in the list, it would become a
    // figure after the departure. Walking backwards keeps the indexes still to be visited valid
    // when one is removed: with three records the order is 2, 1, 0.
    for (std::size_t i = m_pPendingPlayers->count(); i-- > 0;)
        if (auto* record = dynamic_cast<OtherPlayerData*>(m_pPendingPlayers->objectAtIndex(i));
            record && record->m_nRoleID == id)
            m_pPendingPlayers->removeObjectAtIndex(i);
}

void GameScene::netMonsterLeave(engine::Ref* idObject) {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    const int id = intValue(idObject);
    // Kind 2 means a monster here as it does in the target fields, and kind 1 another player.
    if (MyPlayer* own = ownPlayer())
        own->removeAttacked(2, id);
    if (m_nTargetCacheKind == 2 && m_nTargetCacheId == id)
        clearTarget();
    FightManager::getInstance()->removeMonster(id);
    map->removeMonster(id);
}

void GameScene::netMonsterDieId(int monsterId, int killerId, uint8_t soul) {
    // The registry's answer to the death is what the event carries on, so listeners learn the
    // model and not the id of the single monster.
    const int modelId = FightManager::getInstance()->monsterDeath(monsterId, -1, killerId, soul);
    Events::EVENTPARAM param;
    param.nParam1[0] = modelId;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MONSTERDIEREPEL, &param);
}

void GameScene::magicLeaveScene(int id) {
    FightManager* registry = FightManager::getInstance();
    // The figure is taken off its parent while the registry can still find it. After removeMagic
    // the lookup would have nothing left to detach.
    if (CMagicWeapon* magic = registry->getMagic(id))
        magic->removeFromParent();
    registry->removeMagic(id);
    if (GameMap* map = GameMap::getExistingInstance())
        map->removeMagic(id);
}

void GameScene::resetPlayerAndMonster() {
    // The target goes first, so that the selection ring leaves its figure before the figures are
    // removed. The own player and the NPCs are not part of this reset.
    clearTarget();
    GameMap* map = GameMap::getExistingInstance();
    FightManager* registry = FightManager::getInstance();
    registry->removeAllOtherPlayer();
    if (map)
        map->removeAllOtherPlayer();
    registry->removeAllMonster();
    if (map)
        map->removeAllMonster();
    registry->removeALLMagic();
    if (map)
        map->removeAllMagic();
}

// Builds a record such as the server would send and passes it through playerIntoScene, so the
// guide's opponent is an ordinary OtherPlayer with the same callbacks.
void GameScene::setUpNPCToDuelGuide(NpcItem* npc) {
    if (!npc)
        return;
    DataManager* state = DataManager::getInstance();
    OtherPlayerData* record = OtherPlayerData::create();
    if (!record)
        return;
    record->m_nHp = 1000;
    record->m_nMaxHp = 1000;
    // Id 0 exempts the opponent from the hiding during a sequence, which applies to ids above 0.
    record->m_nRoleID = 0;
    record->m_nRoleFlag = 0;
    record->m_nMoveSpeed = 160;
    record->m_nLevel = 20;
    record->m_strName = Language::GetText(100073);
    NetPlayerData* own = state->m_pNetPlayerData.get();
    const int ownJob = own ? own->m_nJob : 0;
    record->m_nJob = static_cast<uint8_t>(state->getGuideDuelPlayerJob(ownJob));
    // The opponent stands beside the NPC: one at (50, 60) gives (58, 60).
    record->m_pos = npc->m_pos + engine::Point(8, 0);
    // The goods number is the key in this dictionary, and the value stored under it is 0. Clothes
    // and weapon are both chosen by the own player's job.
    for (int goods : {state->getGuideDuelPlayerClothes(ownJob), state->getGuideDuelPlayerWeapon(ownJob)})
        record->m_dicShowEquip->setObject(engine::Integer::create(0), goods);
    playerIntoScene(record);
}

// ---- Per-frame steps ----

void GameScene::updateSkill(float dt) {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    // Skills move before arrivals are collected, so one that reaches its target in this frame also
    // hits in this frame.
    map->moveSkill(dt);
    engine::Array* skills = map->getSkills();
    // Arrivals are collected first because the loop below removes entries from the list being read
    // here. The references keep a skill alive after it has left both the list and its parent,
    // while its ids are still needed.
    std::vector<engine::RefPtr<Skill>> arrived;
    for (engine::Ref* object : skills->data())
        if (auto* skill = dynamic_cast<Skill*>(object); skill && skill->getArriveTarget())
            arrived.push_back(skill);
    FightManager* registry = FightManager::getInstance();
    for (const auto& skill : arrived) {
        // Removed before the attack is made, so the next frame cannot count the same hit again.
        skills->removeObject(skill.get());
        skill->removeFromParent();
        // attackEnemys takes lists of targets. The single target is packed into two lists in which
        // the same index holds the id and its kind.
        engine::RefPtr<engine::Array> ids(engine::Array::create());
        engine::RefPtr<engine::Array> kinds(engine::Array::create());
        ids->addObject(engine::Integer::create(skill->getTagID()));
        kinds->addObject(engine::Integer::create(skill->getTagType()));
        registry->attackEnemys(registry->getCurrentPlayer(), skill->getId(), ids.get(), kinds.get(),
                               skill->getHitPhase());
    }
}

void GameScene::updateMonster(float t) {
    EffectLayer::getInstance()->update(t);
    updateTargetMonsters(t);
}

// One pass over the registered monsters does three jobs: it walks them, looks for the nearest one
// to select automatically, and retires the dead. The selection is made after the loop, when it is
// known which candidates are left.
void GameScene::updateTargetMonsters(float t) {
    FightManager* registry = FightManager::getInstance();
    GameMap* map = GameMap::getExistingInstance();
    Player* own = registry->getCurrentPlayer();
    engine::IntDictionary* monsters = registry->getCurrentMonsters();
    // Held: a monster may leave the registry later in this pass.
    engine::RefPtr<GeneralMonster> candidate;
    float candidateDistance = 0;
    // The loop goes by keys and looks each monster up anew, since entries are removed from the
    // dictionary further down.
    for (int id : monsters->allKeys()) {
        engine::RefPtr<GeneralMonster> monster(monsters->objectForKeyAs<GeneralMonster>(id));
        // A monster in its disguise walk is passed over completely: this pass neither walks,
        // selects nor retires it.
        if (!monster || monster->getDisguiseWalk())
            continue;
        const int state = monster->getState();
        if (state == SPRITE_STATE_WALK && map)
            map->walkMonster(monster.get(), t);
        // A player chosen by hand stays the target, as an NPC does: the nearest monster would take its place
        // in the next frame, and its head with the social buttons with it.
        if (state != SPRITE_STATE_DEATH && !isNeverAutoTarget(monster->getType()) && !m_pNpcTargetCache &&
            m_nTargetCacheKind != 1 && m_nLockedTargetId == 0 && own) {
            const float distance = Utils::getTwoPointDistance(own->getPosition(), monster->getPosition());
            // The comparison is strict, so the first of two equally near monsters wins. With
            // distances 120, 90 and 90, all in range, the second monster is taken.
            if (distance < kMonsterPickRange && (!candidate || candidateDistance > distance)) {
                candidate = monster;
                candidateDistance = distance;
            }
        }
        const bool displayed = m_nTargetCacheKind == 2 && m_nTargetCacheId == monster->getID();
        // A monster is retired in three stages, which may fall into different frames. In the death
        // state its attack button and its entry among the attackers go; once getDeath holds, the
        // target and the map figure go; once getIsFree holds, the registry entry goes.
        if (state == SPRITE_STATE_DEATH) {
            if (displayed)
                if (UIMainLogic* logic = hud())
                    logic->refreshKillFuctionmain(-1);
            if (MyPlayer* mine = ownPlayer())
                mine->removeAttacked(2, monster->getID());
        }
        if (monster->getDeath()) {
            if (displayed)
                clearTarget();
            if (map)
                map->removeMonster(monster.get());
        }
        if (monster->getIsFree()) {
            monsters->removeObjectForKey(id);
            // Back in its pool, it is no one's target.
            if (candidate.get() == monster.get())
                candidate = nullptr;
        }
    }
    // A monster that is already displayed is not selected again; otherwise its ring and head would
    // be set up anew in each frame.
    if (candidate && !(m_nTargetCacheKind == 2 && m_nTargetCacheId == candidate->getID()))
        pursueTarget01(candidate.get());
}

void GameScene::updateOtherPlayer(float dt) {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    FightManager* registry = FightManager::getInstance();
    for (int id : registry->getOtherPlayerIDs()) {
        map->walkOtherPlayer(id, dt);
        OtherPlayer* player = registry->getOtherPlayer(id);
        // Walking and jumping are separate steps. The jump step is for players whom the walk step
        // left in some other state than walking.
        if (player && player->getState() != SPRITE_STATE_WALK)
            map->jumpOtherPlayer(id);
    }
}

void GameScene::updateMagic(float dt) {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    engine::IntDictionary* magics = FightManager::getInstance()->getMagicDict();
    for (int id : magics->allKeys())
        if (auto* magic = magics->objectForKeyAs<CMagicWeapon>(id))
            map->walkMagic(magic, dt);
}

namespace {
// The HUD's NPC dialog, shown (when hidden) and filled for the NPC.
void openNpcDialog(NPC* npc) {
    UIMainLogic* logic = hud();
    auto* dialog = logic ? dynamic_cast<UINPCFunction*>(logic->getUINPCFunction()) : nullptr;
    // A dialog that is already open keeps the NPC it shows.
    if (!dialog || dialog->isVisible())
        return;
    dialog->setIsClickAndVisible(true, true);
    if (UINPCFunctionLogic* work = dialog->getLogic())
        work->setNPCItem(npc->getNpcItem());
}
} // namespace

void GameScene::updateNPC(float t) {
    (void)t;
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    // During a jump nothing is decided; the distance tests wait until the player has landed.
    if (!own || own->getState() == SPRITE_STATE_JUMP)
        return;
    GameMap* map = GameMap::getExistingInstance();
    // m_pNpcTarget is the NPC being walked to, and m_pNpcTargetCache the one displayed. The first
    // leads to the dialog, the second to the tidying up once the player walks away.
    if (NPC* npc = getNpcTarget()) {
        const float distance = Utils::getTwoPointDistance(own->getPosition(), talkPoint(npc));
        const int state = own->getState();
        // The player must be within one body height of the talk point and also at rest, so walking
        // past the NPC does not open the dialog.
        if (distance <= own->getContentSize().height &&
            (state == SPRITE_STATE_STAND || state == SPRITE_STATE_SIT)) {
            if (map)
                map->setStopPlayerMove();
            if (UIWindowStaticInterface::isVisibleByWindowID(static_cast<WindowID>(kTalkReportWindow)))
                Events::EventInterface::ExecuteCallbackEvent(kEventTalkWindowShown);
            Events::EventInterface::ExecuteCallbackEvent(kEventTalkToNpc);
            openNpcDialog(npc);
            // Cleared so that the talk is reported once and not in every frame. The displayed NPC
            // stays, and from the next frame on the branch below watches its distance.
            m_pNpcTarget = nullptr;
        }
    } else if (auto* shown = dynamic_cast<NPC*>(m_pNpcTargetCache.get())) {
        const float logicWidth = engine::Director::getInstance()->getWinSize().width;
        // The limit is a fifth of the window's width: at a width of 960 the NPC is let go beyond
        // 192.
        if (Utils::getTwoPointDistance(own->getPosition(), talkPoint(shown)) > 0.2f * logicWidth) {
            // Emptied here because clearTarget does not touch the NPC pointers.
            m_pNpcTargetCache = nullptr;
            clearTarget();
        }
    }
}

// ---- Simulated players ----

namespace {
// The simulated player of an index and its route set; both or neither.
std::pair<OtherPlayer*, RouteSet*> simulatedPlayer(int index) {
    AIManager* ai = AIManager::getInstance();
    // Negative numbers are turned away before the conversion to an unsigned index. callbackMove
    // passes -1 when it finds no owner.
    if (index < 0)
        return {nullptr, nullptr};
    const auto at = static_cast<std::size_t>(index);
    engine::Array* players = ai->getAIList();
    engine::Array* routes = ai->getAIPathSet();
    // The two lists run in parallel: index i in one belongs to index i in the other, so an index
    // missing from either gives no pair.
    if (at >= players->count() || at >= routes->count())
        return {nullptr, nullptr};
    auto* player = dynamic_cast<OtherPlayer*>(players->objectAtIndex(at));
    auto* route = dynamic_cast<RouteSet*>(routes->objectAtIndex(at));
    if (!player || !route)
        return {nullptr, nullptr};
    return {player, route};
}

// The node a simulated player's waits run on.
engine::Node* signNode(OtherPlayer* player) {
    // When the player has no sign node the waits run on the player itself, so callbackMove has to
    // accept either as its sender.
    engine::Node* sign = player->getSign();
    return sign ? sign : player;
}
} // namespace

void GameScene::addAIOtherPlayer() {
    GameMap* map = GameMap::getExistingInstance();
    if (!map || !ownPlayer())
        return;
    engine::Array* players = AIManager::getInstance()->getAIList();
    for (std::size_t i = 0; i < players->count(); ++i) {
        auto* player = dynamic_cast<OtherPlayer*>(players->objectAtIndex(i));
        if (!player)
            continue;
        player->setSelector(this, spriteCallback(&GameScene::clickOtherPlayercallBack),
                            spriteCallback(&GameScene::moveTargetCallBack));
        map->addAIPlayer(player);
        // The index is stored on the figure, and callbackMove later uses it to find the player and
        // its route again. It therefore has to match the position in the list.
        player->setSign(static_cast<int>(i));
        if (RouteSet* route = simulatedPlayer(static_cast<int>(i)).second)
            map->moveAI(player, route);
    }
}

void GameScene::updateAI(float dt) {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    const std::size_t count = AIManager::getInstance()->getAIList()->count();
    for (std::size_t i = 0; i < count; ++i) {
        auto [player, route] = simulatedPlayer(static_cast<int>(i));
        if (!player)
            continue;
        // The route's current point is the one the walker heads for.
        const engine::Point at = player->getPosition();
        // The route holds whole numbers, so the position is cut to whole numbers before comparing:
        // 12.7 matches 12. A figure standing on its point gets a wait instead of a step.
        if (static_cast<int>(at.x) == route->m_nCurrentX && static_cast<int>(at.y) == route->m_nCurrentY) {
            moveAI(route, player);
            continue;
        }
        map->walkAI(dt, route, player);
        // The step may have ended the walk, and a figure that no longer walks starts its wait in
        // the same frame.
        if (player->getState() != SPRITE_STATE_WALK)
            moveAI(route, player);
    }
}

// Schedules the next move and does not move anything itself; callbackMove acts once the wait is
// over.
void GameScene::moveAI(RouteSet* route, OtherPlayer* player) {
    if (!route || !player)
        return;
    engine::Node* sign = signNode(player);
    const int tag = player->getSignTag();
    // updateAI comes here in each frame while the figure rests. The tag shows that a wait is
    // already running; without this test waits would pile up.
    if (sign->getActionByTag(tag))
        return;
    // The delay is drawn anew for each wait, so the simulated players do not set off in step.
    engine::Action* wait =
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(Utils::getRand(1, 4))),
                                 engine::CallFuncN::create(this, &GameScene::callbackMove));
    wait->setTag(tag);
    sign->runAction(wait);
}

void GameScene::callbackMove(engine::Node* sign) {
    GameMap* map = GameMap::getExistingInstance();
    // The sender is either the player itself or its sign node, whose parent is the player.
    auto* owner = dynamic_cast<OtherPlayer*>(sign);
    if (!owner && sign)
        owner = dynamic_cast<OtherPlayer*>(sign->getParent());
    auto [player, route] = simulatedPlayer(owner ? owner->getSignTag() : -1);
    // The stored index must lead back to the very player that waited. If the list has changed
    // since, the callback does nothing.
    if (!player || player != owner || !map)
        return;
    // Near an NPC the figure moves on without attacking. Elsewhere the attack sum is set against a
    // draw from 2 to 5: a sum of 2 or less attacks, a sum of 6 moves on, and sums between depend
    // on the draw. Moving on resets the sum.
    if (map->isNearNpc(player->getPosition())) {
        map->moveAI(player, route);
    } else if (Utils::getRand(2, 5) < static_cast<int>(player->getAIAttackSum())) {
        map->moveAI(player, route);
        player->setAIAttackSum(0);
    } else {
        player->setAIAttack();
        map->setRender(player);
    }
}

// ---- Touch and the direction pad ----

void GameScene::closeUIMainQiuckFun() {
    if (UIMainLogic* logic = hud())
        logic->closeQuickFunction();
}

bool GameScene::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // A window's control took it: no walk, and the panels it would close stay open for the control's press.
    if (touchTakenAboveTheMap(touch))
        return false;
    closeUIMainQiuckFun();
    if (GameMap* map = GameMap::getExistingInstance())
        map->moveFinishCancel();
    // Kept as the touch delivered it, not in the scene's coordinates; ccTouchEnded converts it
    // later.
    m_touchDownPoint = touch->getLocation();
    // A touch that begins in the direction-button area steers with the pad.
    UIMain_0316* layer = UIMain_0316::getExistingInstance();
    // The pad's area is measured from the HUD layer's own origin, so the point is converted to
    // that layer first. Without the layer the raw point is compared.
    const engine::Point inHud = layer ? layer->convertToNodeSpace(m_touchDownPoint) : m_touchDownPoint;
    if (inHud.x < Utils::getDirButtonW() && inHud.y < Utils::getDirButtonH()) {
        if (UIMainLogic* logic = hud())
            logic->setDirPosition(m_touchDownPoint);
        // From here until the release this touch belongs to the pad: its movement steers, and
        // letting go causes neither a walk nor a jump.
        m_bDirPadActive = true;
    }
    engine::log("gameScene click dowm pos:[%f][%f]", m_touchDownPoint.x, m_touchDownPoint.y);
    return true;
}

void GameScene::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (m_bDirPadActive)
        if (UIMainLogic* logic = hud())
            logic->setDirMoved(touch->getLocation());
}

void GameScene::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // A cancelled touch just releases the pad. One that was not steering is dropped, so no walk or
    // jump comes of it.
    if (!m_bDirPadActive)
        return;
    if (UIMainLogic* logic = hud()) {
        logic->setDirCaled(touch->getLocation());
        logic->setDirPosition(engine::Point());
    }
    m_bDirPadActive = false;
}

void GameScene::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!m_bDirPadActive) {
        m_touchUpPoint = convertToNodeSpace(touch->getLocation());
        // The start point is converted as well, so that both ends are in the same coordinates
        // before the length of the drag is measured.
        m_touchDownPoint = convertToNodeSpace(m_touchDownPoint);
        Player* own = FightManager::getInstance()->getCurrentPlayer();
        // A player in a double sit is asked first. Both points stay in their fields meanwhile, and
        // the confirmation runs the same method that is otherwise called directly.
        if (own && own->getIsDoubleSit() != 0)
            askDoubleSitQuestion(
                static_cast<void (engine::Ref::*)(engine::Ref*)>(&GameScene::doubleSitInterruptTouch));
        else
            doubleSitInterruptTouch();
    }
    // Also runs for touches that never used the pad, and leaves its flag off in either case.
    endLongClick(touch->getLocation());
}

void GameScene::endLongClick(const engine::Point& point) {
    if (UIMainLogic* logic = hud()) {
        logic->setDirEnded(point);
        logic->setDirPosition(engine::Point());
    }
    m_bDirPadActive = false;
}

void GameScene::askDoubleSitQuestion(void (engine::Ref::*confirm)(engine::Ref*)) {
    UITips2::createAndShowInGameScene(Language::GetText(kDoubleSitQuestionText), this, confirm, nullptr);
}

void GameScene::doubleSitInterruptTouch(engine::Ref* sender) {
    (void)sender;
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    if (!own)
        return;
    own->setIsDoubleSit(0);
    GameMap* map = GameMap::getExistingInstance();
    if (own->getState() != SPRITE_STATE_DEATH && map) {
        // A touch on the ground replaces earlier plans: the NPC being walked to and the pursued
        // target are both forgotten, while the displayed target stays.
        m_pNpcTarget = nullptr;
        InterruptedAttack();
        const float distance = Utils::getTwoPointDistance(m_touchDownPoint, m_touchUpPoint);
        // The length of the drag decides between walking and jumping. With squares of 40, a drag
        // of 10 walks to where the finger was lifted and a drag of 100 jumps.
        if (distance < map->getSquareSize()) {
            // A scale of 0 is replaced by 1 to avoid dividing by zero. At a scale of 0.5 a touch
            // at 300 means 600 on the map.
            const float scale = map->getMapScale() != 0 ? map->getMapScale() : 1.0f;
            map->movePlayerTo(engine::Point(m_touchUpPoint.x / scale, m_touchUpPoint.y / scale), 0);
        } else {
            map->jumpPlayerTo(m_touchDownPoint, m_touchUpPoint, distance);
        }
    }
    // Steering by hand ends the automatic mode, whatever state the player is in.
    own->setAutomatic(false);
}

// Ends the pursuit but not the selection: the displayed target and the lock keep their values. The
// flag spares the map's auto setting, which is otherwise switched off too.
void GameScene::InterruptedAttack(bool keepAutoSick) {
    m_nTargetId = 0;
    m_nTargetKind = 0;
    if (!keepAutoSick)
        if (GameMap* map = GameMap::getExistingInstance())
            map->setAutoSick(false);
}

void GameScene::setPanPoint(const engine::Point& point, const engine::Point& previous) {
    engine::log("gamescene---%f--%f--%f--%f", point.x, point.y, previous.x, previous.y);
    GameMap* map = GameMap::getExistingInstance();
    if (!map || !m_bDirPadActive)
        return;
    // Small tremors of the thumb must not break off an attack. Compared with the last call, a move
    // from 10.0 to 10.3 changes nothing, while one to 10.6 interrupts, on either axis.
    if (!(point == previous) &&
        (std::abs(point.x - m_panPoint.x) > 0.5f || std::abs(point.y - m_panPoint.y) > 0.5f))
        InterruptedAttack();
    m_panPoint = point;
    m_panPointPrevious = previous;
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setAutomatic(false);
    map->setPanPoint(point, previous);
}

void GameScene::setActive(bool active) {
    // Without a touch on the pad the call is ignored, whichever value it brings.
    if (m_bDirPadActive)
        m_bActive = active;
}

void GameScene::moveTargetCallBack(engine::Ref* sprite) {
    auto* touched = dynamic_cast<BaseSprite*>(sprite);
    GameMap* map = GameMap::getExistingInstance();
    if (!touched || !map)
        return;
    const engine::Point& from = touched->getTouchStartPoint();
    const engine::Point& to = touched->getTouchEndPoint();
    const float distance = Utils::getTwoPointDistance(from, to);
    // Up to one map square the gesture is no drag and is left to the sprite's other callback; a
    // longer one makes the own player jump along it.
    if (distance <= map->getSquareSize())
        return;
    map->jumpPlayerTo(from, to, distance);
    map->setDoubleJump(false);
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setAutomatic(false);
}

bool GameScene::checkPoint(const engine::Point& point) {
    GameMap* map = GameMap::getExistingInstance();
    return map && map->checkPoint(point);
}

// ---- Targets and pursuit ----

NPC* GameScene::getNpcTarget() const {
    return dynamic_cast<NPC*>(m_pNpcTarget.get());
}

// There are two pairs of target fields: this one names the figure being pursued, and the cache
// pair the one displayed in the HUD. Kind 1 is another player and kind 2 a monster; NPCs are kept
// in pointers of their own.
BaseSprite* GameScene::getTargetSprite() {
    FightManager* registry = FightManager::getInstance();
    BaseSprite* sprite = nullptr;
    if (m_nTargetKind == 1)
        sprite = registry->getOtherPlayer(m_nTargetId);
    else if (m_nTargetKind == 2)
        sprite = registry->getCurrentMonster(m_nTargetId);
    // The lookup also tidies up: a target that has left the registry is forgotten here, so callers
    // never see an id without its figure.
    if (!sprite)
        m_nTargetId = m_nTargetKind = 0;
    return sprite;
}

BaseSprite* GameScene::getTargetSpriteCache() {
    FightManager* registry = FightManager::getInstance();
    BaseSprite* sprite = nullptr;
    if (m_nTargetCacheKind == 1)
        sprite = registry->getOtherPlayer(m_nTargetCacheId);
    else if (m_nTargetCacheKind == 2)
        sprite = registry->getCurrentMonster(m_nTargetCacheId);
    // The displayed target is forgotten in the same way once its figure is gone. setTagertAttack
    // relies on this, so that a departed target does not block a new one.
    if (!sprite)
        m_nTargetCacheId = m_nTargetCacheKind = 0;
    return sprite;
}

void GameScene::clearTarget() {
    UIMainLogic* logic = hud();
    if (logic)
        logic->refreshKillFuctionmain(-1);
    // The ring is taken off its figure but kept in the field for the next selection.
    if (m_pSelectEff && m_pSelectEff->getParent())
        m_pSelectEff->removeFromParent();
    if (logic)
        logic->setTargetVisible(false);
    // Lock, displayed target and pursued target go together. A lock left behind would keep
    // updateTargetMonsters from choosing another monster. The NPC pointers are left to the
    // callers.
    m_nLockedTargetId = 0;
    m_nTargetCacheId = m_nTargetCacheKind = 0;
    m_nTargetId = m_nTargetKind = 0;
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setEnemy(nullptr);
}

void GameScene::callBackNPC(engine::Ref* npc) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->moveFinishCancel();
    pursueTarget(dynamic_cast<BaseSprite*>(npc));
}

void GameScene::clickOtherPlayercallBack(engine::Ref* player) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->moveFinishCancel();
    FightManager* registry = FightManager::getInstance();
    // Set before pursueTarget, which reads it to decide whether to walk up to the player and
    // fight. Tapping someone who may not be fought turns the automatic mode off, so the tap
    // selects without walking.
    if (Player* own = registry->getCurrentPlayer())
        own->setAutomatic(registry->getFightOtherPlayer(dynamic_cast<OtherPlayer*>(player)));
    pursueTarget(dynamic_cast<BaseSprite*>(player));
}

void GameScene::clickMonsterCallBack(engine::Ref* monster) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->moveFinishCancel();
    // Has to precede pursueTarget, which approaches a monster only in automatic mode.
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setAutomatic(true);
    pursueTarget(dynamic_cast<BaseSprite*>(monster));
}

bool GameScene::setNpcTargetWithID(int npcId) {
    GameMap* map = GameMap::getExistingInstance();
    NPC* npc = map ? map->getNPC(npcId) : nullptr;
    // Assigned even when the lookup fails, so an unknown id also drops the NPC walked to before.
    m_pNpcTarget = npc;
    if (!npc)
        return false;
    pursueTarget(npc);
    return true;
}

void GameScene::initSelectEff() {
    // Created on first use; the same ring then moves from target to target.
    if (!m_pSelectEff)
        m_pSelectEff = CBoneAnimatManager::getInstance()->getBoneAnimat(kSelectRingAnimation, true);
}

// Covers the display alone: ring, head, attack button and the cache pair. Pursuit and lock are
// added by pursueTarget, which is what sets a monster chosen by hand apart from one picked
// automatically.
void GameScene::showMonsterTarget(GeneralMonster* monster) {
    m_pNpcTarget = nullptr;
    m_pNpcTargetCache = nullptr;
    initSelectEff();
    if (m_pSelectEff)
        monster->addSelectEff(m_pSelectEff.get(), engine::Point(20, 20));
    m_nTargetCacheId = monster->getID();
    m_nTargetCacheKind = 2;
    if (UIMainLogic* logic = hud()) {
        logic->refreshTagtetHead_NO_TILI(monster);
        logic->refreshKillFuctionmain(1);
    }
}

bool GameScene::mayAttackNow() const {
    GameMap* map = GameMap::getExistingInstance();
    DataManager* state = DataManager::getInstance();
    // A missing map does not forbid the attack; a stopped player, either of the two guides or a
    // running sequence does.
    return !(map && map->getPlayerStop()) && !state->getDuelGuide() && !state->getInstanceGuide() &&
           !state->getAnalogyAnimation();
}

// Selects the figure by its type, updates the ring and the HUD and starts the walk towards it. The
// attack or the talk usually comes later, from selectTargetFoe or updateNPC, once the player is
// near enough.
void GameScene::pursueTarget(BaseSprite* sprite) {
    if (!sprite || sprite->getState() == SPRITE_STATE_DEATH)
        return;
    FightManager* registry = FightManager::getInstance();
    Player* own = registry->getCurrentPlayer();
    if (!own)
        return;
    GameMap* map = GameMap::getExistingInstance();
    UIMainLogic* logic = hud();
    own->setDirection(own->getPosition(), sprite->getPosition());
    // The ring is one shared node, so it must leave its old figure before it is added to another.
    if (m_pSelectEff && m_pSelectEff->getParent())
        m_pSelectEff->removeFromParent();
    const bool doubleSitting = own->getIsDoubleSit() != 0;
    const auto confirm = static_cast<void (engine::Ref::*)(engine::Ref*)>(&GameScene::doubleSitPursueTarget);
    if (auto* monster = dynamic_cast<GeneralMonster*>(sprite)) {
        if (doubleSitting) {
            // The id is stored and not the pointer, because the figure may be gone by the time the
            // question is answered. doubleSitPursueTarget looks it up again and comes back here.
            m_nPendingPursuitKind = 2;
            m_nPendingPursuitId = monster->getID();
            askDoubleSitQuestion(confirm);
            return;
        }
        showMonsterTarget(monster);
        m_nTargetId = monster->getID();
        m_nTargetKind = 2;
        // The lock keeps updateTargetMonsters from replacing this choice with a nearer monster.
        m_nLockedTargetId = monster->getID();
        if (own->getAutomatic())
            own->setEnemy(monster);
        // Types 45 and 14 skip the range test, so in automatic mode they are approached even from
        // within reach.
        if (monster->getType() != 45 && monster->getType() != 14) {
            const float distance = Utils::getTwoPointDistance(own->getPosition(), monster->getPosition());
            // With a reach of 100, which is 5 units, a monster at 90 (4.5) is near enough and one
            // at 110 (5.5) is not. Within reach no walk is needed, and selectTargetFoe takes over
            // from the fields set above.
            if (distance / kRangeUnit <= static_cast<float>(own->getBattleDisTance() / kRangeUnit))
                return;
        }
        if (own->getAutomatic() && map)
            map->movePlayerTo_InMap(monster->getPosition());
    } else if (auto* player = dynamic_cast<OtherPlayer*>(sprite)) {
        if (doubleSitting) {
            m_nPendingPursuitKind = 1;
            m_nPendingPursuitId = player->getID();
            askDoubleSitQuestion(confirm);
            return;
        }
        m_pNpcTarget = nullptr;
        m_pNpcTargetCache = nullptr;
        initSelectEff();
        if (m_pSelectEff)
            player->addSelectEff(m_pSelectEff.get(), engine::Point());
        // Another player fills both pairs but sets no lock; updateTargetMonsters respects the
        // choice through the cache kind 1.
        m_nTargetId = m_nTargetCacheId = player->getID();
        m_nTargetKind = m_nTargetCacheKind = 1;
        if (own->getAutomatic())
            own->setEnemy(player);
        if (logic)
            logic->refreshTagtetHead_TILI(player);
        const bool mayFight = registry->getFightOtherPlayer(player);
        if (mayFight && own->getAutomatic() && map)
            map->movePlayerTo_InMap(player->getPosition());
        // The button's number follows the target: 1 for something that may be attacked, 2 for an
        // NPC, 3 for a player who may not be fought, and -1 in clearTarget.
        if (logic)
            logic->refreshKillFuctionmain(mayFight ? 1 : 3);
    } else if (auto* npc = dynamic_cast<NPC*>(sprite)) {
        if (doubleSitting) {
            m_nPendingPursuitKind = 3;
            m_nPendingPursuitId = npc->getID();
            askDoubleSitQuestion(confirm);
            return;
        }
        // Must come before the lines below, since it hides the target's head, which is then shown
        // again for the NPC. It also empties both pairs, so the double-jump part further down
        // finds no target.
        clearTarget();
        initSelectEff();
        if (m_pSelectEff)
            npc->addSelectEff(m_pSelectEff.get(), engine::Point());
        m_pNpcTarget = npc;
        m_pNpcTargetCache = npc;
        if (logic) {
            logic->setTargetVisible(true);
            logic->refreshTagtetHead_TILI(npc);
        }
        // An NPC is approached whether or not the automatic mode is on; updateNPC opens the dialog
        // on arrival.
        if (map)
            map->movePlayerTo_InMap(npc->getPosition());
        if (logic)
            logic->refreshKillFuctionmain(2);
    }
    if (map && map->getDoubleJump())
        if (BaseSprite* target = getTargetSprite();
            target && target->getType() != 14 && target->getType() != 6) {
            if (Utils::getTwoPointDistance(own->getPosition(), target->getPosition()) <
                own->getBattleDisTance()) {
                if (mayAttackNow())
                    own->attackEnemy();
                own->setDoubleJumpAttack(true);
            } else {
                own->setDoubleJumpAttack(false);
                // movePlayerTo takes a point as seen on the screen, so the camera's position is
                // subtracted from the map position: a target at 900 with the camera at 600 gives
                // 300.
                map->movePlayerTo(target->getPosition() - GameCamera::getInstance()->getCameraPoint());
            }
        }
    closeUIMainQiuckFun();
}

void GameScene::doubleSitPursueTarget(engine::Ref* sender) {
    (void)sender;
    Packets::CGPlayerTraining training;
    send(training);
    FightManager* registry = FightManager::getInstance();
    // The mark has to be off before pursueTarget runs again, or that method would ask the same
    // question once more.
    if (Player* own = registry->getCurrentPlayer())
        own->setIsDoubleSit(0);
    // If the figure left while the question was open, this stays null and pursueTarget ignores the
    // call.
    BaseSprite* target = nullptr;
    if (m_nPendingPursuitKind == 1)
        target = registry->getOtherPlayer(m_nPendingPursuitId);
    else if (m_nPendingPursuitKind == 2)
        target = registry->getCurrentMonster(m_nPendingPursuitId);
    else if (m_nPendingPursuitKind == 3)
        if (GameMap* map = GameMap::getExistingInstance())
            target = map->getNPC(m_nPendingPursuitId);
    pursueTarget(target);
}

void GameScene::clickPlayercallBack(engine::Ref* sender) {
    (void)sender;
    Packets::CGPlayerTraining training;
    send(training);
}

// The automatic selection: it shows a monster as the target without walking, locking or pursuing.
// For any other sprite the old ring is merely removed.
void GameScene::pursueTarget01(BaseSprite* sprite) {
    if (m_pSelectEff && m_pSelectEff->getParent())
        m_pSelectEff->removeFromParent();
    if (auto* monster = dynamic_cast<GeneralMonster*>(sprite))
        showMonsterTarget(monster);
}

void GameScene::setTagertAttack(BaseSprite* sprite) {
    if (!getTargetSpriteCache() && sprite)
        pursueTarget01(sprite);
}

void GameScene::selectTargetFoe() {
    FightManager* registry = FightManager::getInstance();
    Player* own = registry->getCurrentPlayer();
    GameMap* map = GameMap::getExistingInstance();
    BaseSprite* target = getTargetSprite();
    if (!target || !own || !map || own->getState() == SPRITE_STATE_DEATH ||
        own->getState() == SPRITE_STATE_JUMP)
        return;
    if (target->getState() == SPRITE_STATE_DEATH) {
        // The pursuit of a dead target ends here; its display is cleared by the monster pass.
        m_nTargetId = m_nTargetKind = 0;
        return;
    }
    const float distance = Utils::getTwoPointDistance(own->getPosition(), target->getPosition());
    // The distance is cut to whole units before comparing, so with a reach of 100 everything short
    // of 120 counts as reached: 110 / 20 becomes 5, and 5 >= 5 holds.
    if (own->getBattleDisTance() / kRangeUnit >= static_cast<int>(distance / kRangeUnit)) {
        map->setIsCutShort(true);
        map->setStopPlayerMove();
        auto* player = dynamic_cast<OtherPlayer*>(target);
        if (!player || registry->getFightOtherPlayer(player)) {
            if (mayAttackNow())
                own->attackEnemy();
        } else if (own->getState() != SPRITE_STATE_SIT) {
            // A player who may not be fought is just walked up to, and the own player then stands
            // still. One who sits stays seated.
            own->setStand();
        }
        // The pursuit has reached its goal. With the fields emptied, the next call finds no target
        // and does not start the attack again.
        m_nTargetId = m_nTargetKind = 0;
    }
    // Uses the local pointer and the distance from above, since the fields may have been emptied
    // just before.
    if (map->getDoubleJump() && target->getState() != SPRITE_STATE_DEATH) {
        if (distance < own->getBattleDisTance()) {
            if (mayAttackNow())
                own->attackEnemy();
            own->setDoubleJumpAttack(true);
        } else if (own->getDoubleJumpAttack()) {
            m_nTargetId = m_nTargetKind = 0;
        }
    }
}

void GameScene::netActtackDone(int attackerId, int skillId) {
    MyPlayer* own = ownPlayer();
    // The skill's cooldown is shown for the own player's attacks; those of others are ignored.
    if (!own || own->getID() != attackerId)
        return;
    if (UIMainLogic* logic = getUIMainLogic())
        logic->isCD(skillId);
}

void GameScene::setTargetSpriteID(int id) {
    // Locks the target that is displayed at the moment; any other id leaves the lock as it was.
    if (m_nTargetCacheId == id)
        m_nLockedTargetId = id;
}

void GameScene::monsterDiaoluo(int id, bool shown) {
    if (m_nTargetCacheId == id)
        if (UIMainLogic* logic = hud())
            logic->refreshTagtetDuXiang(shown);
}

void GameScene::doubleSit(int playerId) {
    FightManager* registry = FightManager::getInstance();
    OtherPlayer* partner = registry->getOtherPlayer(playerId);
    Player* own = registry->getCurrentPlayer();
    if (!partner || !own) {
        showText(kNotInViewText);
        return;
    }
    // The partner becomes the displayed target because requestDoubleSit takes the id from there,
    // possibly only after the walk.
    m_nTargetCacheId = playerId;
    m_nTargetCacheKind = 1;
    if (Utils::getTwoPointDistance(own->getPosition(), partner->getPosition()) <= kDoubleSitDistance) {
        requestDoubleSit();
    } else if (GameMap* map = GameMap::getExistingInstance()) {
        // Marks that this walk is meant to end in a double sit; requestDoubleSit takes the mark
        // back.
        m_bDoubleSitWalk = true;
        map->movePlayerTo_InMap(partner->getPosition());
    }
}

void GameScene::doubleSit() {
    // Without an id the displayed target is meant, provided it is another player.
    if (m_nTargetCacheKind == 1)
        doubleSit(m_nTargetCacheId);
}

void GameScene::requestDoubleSit() {
    // Reset before the check, so that the mark is gone even when no request is sent.
    m_bDoubleSitWalk = false;
    // The partner may have left during the walk. The lookup then clears the fields, and nothing is
    // sent.
    if (!getTargetSpriteCache())
        return;
    Packets::CGSocialTraining request;
    request.m_nKind = 1;
    request.m_nPartnerID = m_nTargetCacheId;
    send(request);
}

void GameScene::collectDropGoods(engine::Ref* text) {
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    if (!own || !text)
        return;
    // The amount arrives either as a number or as text and is added to the own player's health;
    // objects of other types are ignored.
    if (auto* number = dynamic_cast<engine::Integer*>(text))
        own->addHp(number->getValue());
    else if (auto* string = dynamic_cast<engine::String*>(text))
        own->addHp(string->intValue());
}
