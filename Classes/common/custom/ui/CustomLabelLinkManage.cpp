/*
 * Walks the player along a route to the place a link names and acts on arrival. A `linkHandler`
 * stops auto fight, fills `m_pMoveList` with the legs in walking order, stores the target id and
 * calls `mapMoveHandler`. That method takes one leg per call and registers itself as the map's
 * move-finished callback, so the end of one walk starts the next leg. A leg on another map stays
 * at the front until a call finds its scene current. Once the list is empty, `arrive` uses the
 * target id to decide what the player does there.
 */
#include "common/custom/ui/CustomLabelLinkManage.h"

#include <string>
#include <string_view>

#include "common/Event/EventInterface.h"
#include "common/UIWindow/UIWindowStaticInterface.h"
#include "common/utils/Decimal.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/TransOutItem.h"
#include "data/task/TaskAI.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/fight/AutoPlayerManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"

namespace {
CustomLabelLinkManage* s_pLinkManage = nullptr;

// Reads the fields of a map-link text in their order. Each read looks for
// its markers from where the previous one ended; a missing marker reads 0
// and leaves nothing more to read, so no read goes past the text.
class MapLinkReader {
public:
    // The text is held by reference, so it must outlive the reader.
    explicit MapLinkReader(const std::string& text) : m_text(text) {}

    // The number between the next ":" and the next `end` after it.
    int number(char end) {
        const std::size_t colon = find(":");
        if (colon == std::string::npos)
            return 0;
        const std::size_t stop = m_text.find(end, colon + 1);
        if (stop == std::string::npos) {
            m_cursor = std::string::npos;
            return 0;
        }
        m_cursor = stop + 1;
        return decimal::leading(std::string_view(m_text).substr(colon + 1, stop - colon - 1));
    }
    // Moves past the next occurrence of the word; false when there is none.
    bool skipTo(const char* word) {
        const std::size_t at = find(word);
        if (at == std::string::npos)
            return false;
        // The cursor stays on the word itself, not behind it; the next `number` then finds the
        // colon that follows.
        m_cursor = at;
        return true;
    }

private:
    std::size_t find(const char* what) {
        if (m_cursor == std::string::npos)
            return std::string::npos;
        const std::size_t at = m_text.find(what, m_cursor);
        if (at == std::string::npos)
            m_cursor = std::string::npos;
        return at;
    }

    const std::string& m_text;
    std::size_t m_cursor = 0;
};

UIMainLogic* hudLogic(GameScene* scene) {
    return scene ? scene->getUIMainLogic() : nullptr;
}

MyPlayer* ownPlayer() {
    return dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
}
} // namespace

CustomLabelLinkManage::MapLink CustomLabelLinkManage::readMapLink(const std::string& text) {
    // For "s:12,x:30,y:45,npc:7}" the reads give scene 12, x 30, y 45 and npc 7; the letters
    // before a colon are not looked at. In "s:12,x:30,y:45}" no comma follows the 45, so y reads 0
    // and the npc does too.
    MapLinkReader reader(text);
    MapLink link;
    link.scene = reader.number(',');
    link.x = reader.number(',');
    link.y = reader.number(',');
    // The distance is not used; the NPC follows the word "npc".
    link.npc = reader.skipTo("npc") ? reader.number('}') : 0;
    return link;
}

CustomLabelLinkManage* CustomLabelLinkManage::getInstance() {
    if (!s_pLinkManage)
        s_pLinkManage = new CustomLabelLinkManage();
    return s_pLinkManage;
}

void CustomLabelLinkManage::purgeInstance() {
    CustomLabelLinkManage* manage = s_pLinkManage;
    // Cleared before the release, so code run by a destruction cannot get the dying object from
    // `getInstance`; a later call there makes a new one.
    s_pLinkManage = nullptr;
    if (manage)
        manage->release();
}

UIBaseLayer* CustomLabelLinkManage::visibleNPCDialog() {
    UIMainLogic* logic = hudLogic(GameScene::getRunningGameScene());
    UIBaseLayer* dialog = logic ? logic->getUINPCFunction() : nullptr;
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// ---- Starting a route ----

void CustomLabelLinkManage::moveBefore() {
    setAutoFight(false);
    if (UIBaseLayer* dialog = visibleNPCDialog()) {
        if (!DataManager::getInstance()->guideOff)
            UIGuideLogic::getInstance()->setGuideArrowsVisible(false);
        dialog->setIsClickAndVisible(false, true);
    }
    if (UIWindowStaticInterface::isVisibleByWindowID(kTaskLogWindow))
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TASKLOG_CLOSE);
}

// Puts a new list in place in either case; false means that no chain was found and the list is
// empty. The routes to a point ignore the result, because the final leg they append next can be a
// whole route by itself. A chain of three legs is added in the order of indexes 2, 1, 0.
bool CustomLabelLinkManage::buildMoveList(int sceneId) {
    m_pMoveList.reset();
    engine::Array* chain = DataManager::getInstance()->getTargetSceneSCPointData(sceneId);
    m_pMoveList.reset(engine::Array::create());
    if (!chain)
        return false;
    // The chain lists the leg that enters the target first; the route walks
    // the one on the current map first.
    for (std::size_t i = chain->count(); i-- > 0;)
        m_pMoveList->addObject(chain->objectAtIndex(i));
    return true;
}

void CustomLabelLinkManage::appendFinalLeg(int x, int y, int sceneId) {
    TransOutItem* leg = TransOutItem::create();
    if (!leg)
        return;
    leg->m_nPosX = x;
    leg->m_nPosY = y;
    // Both scene fields name the target map, so `mapMoveHandler` walks this leg only once that map
    // is the current one.
    leg->m_nTargetScene = sceneId;
    leg->m_nSceneID = sceneId;
    m_pMoveList->addObject(leg);
}

void CustomLabelLinkManage::linkHandler(int x, int y, int sceneId, int targetId) {
    if (sceneId == 0)
        return;
    engine::log("linkHandler****************************,%d__%d__%d__%d", x, y, sceneId, targetId);
    if (targetId == m_nTargetId && visibleNPCDialog())
        return;
    moveBefore();
    buildMoveList(sceneId);
    appendFinalLeg(x, y, sceneId);
    m_nTargetId = targetId;
    mapMoveHandler();
}

// Goes to a map without a point on it, so the chain is the whole route. With no chain the list is
// dropped, the target id stays as it was and no step is taken.
void CustomLabelLinkManage::linkHandler(int sceneId) {
    engine::log("linkHandler****************************,%d", sceneId);
    moveBefore();
    m_pMoveList.reset();
    if (!buildMoveList(sceneId)) {
        m_pMoveList.reset();
        return;
    }
    m_nTargetId = kTeleportOnly;
    mapMoveHandler();
}

void CustomLabelLinkManage::linkHandler(engine::String* text) {
    if (!text)
        return;
    const std::string& link = text->getString();
    engine::log("linkHandler****************************,%s", link.c_str());
    const MapLink read = readMapLink(link);
    int scene = read.scene, x = read.x, y = read.y;
    const int npc = read.npc;
    if (scene == 0)
        return;
    if (npc == m_nTargetId && visibleNPCDialog())
        return;
    m_nTargetId = npc;
    moveBefore();
    DBManager* db = DBManager::getInstance();
    if (scene < 1 && npc > 0 && db)
        db->queryNPCSceneInfo(npc, &scene, &x, &y, nullptr);
    buildMoveList(scene);
    appendFinalLeg(x, y, scene);
    mapMoveHandler();
}

// ---- Stepping ----

void CustomLabelLinkManage::mapMoveHandler() {
    if (m_bReroute) {
        // Cleared first, because `linkHandler` can end in this method again, and a flag still set
        // would start the rebuild over without end.
        m_bReroute = false;
        auto* last = m_pMoveList ? dynamic_cast<TransOutItem*>(m_pMoveList->lastObject()) : nullptr;
        if (last) {
            // The new route replaces the list that holds the leg.
            const int x = last->m_nPosX, y = last->m_nPosY, scene = last->m_nTargetScene;
            linkHandler(x, y, scene, m_nTargetId);
        }
        return;
    }
    if (!m_pMoveList)
        return;
    GameMap* map = GameMap::getExistingInstance();
    // With no legs left the callback is taken off before `arrive`, so that a walk started from
    // there does not come back here.
    if (m_pMoveList->count() == 0) {
        if (map)
            map->moveFinishCallBack(nullptr, nullptr);
        arrive();
        return;
    }

    // The strong reference keeps the leg alive after it leaves the list below; its position is
    // read only after that.
    engine::RefPtr<TransOutItem> leg(dynamic_cast<TransOutItem*>(m_pMoveList->objectAtIndex(0)));
    if (!leg) {
        m_pMoveList->removeObjectAtIndex(0);
        return;
    }
    DataManager* state = DataManager::getInstance();
    engine::log("curSceneID:%d,currentSceneID:%d", state->currentSceneId, leg->m_nSceneID);
    if (leg->m_nSceneID != state->currentSceneId) {
        // The leg lies on another map: the route waits for the transfer.
        if (map)
            map->moveFinishCallBack(nullptr, nullptr);
        return;
    }
    if (map)
        map->moveFinishCallBack(this,
                                static_cast<GameMap::MoveFinished>(&CustomLabelLinkManage::mapMoveHandler));
    // Taken out before the walk begins, so that the callback finds the next leg in front, even if
    // it comes during `movePlayerTo`.
    m_pMoveList->removeObjectAtIndex(0);
    if (state->getTaskRun()) {
        state->setTaskRun(false);
        return;
    }
    if (!map)
        return;
    const int result = map->movePlayerTo(
        engine::Point(static_cast<float>(leg->m_nPosX), static_cast<float>(leg->m_nPosY)), false);
    GameScene* scene = GameScene::getRunningGameScene();
    if (!ownPlayer() || !scene || !scene->getUIMain())
        return;
    if (result == GameMap::kWalkStarted) {
        scene->setAuatoPath(true);
    } else {
        scene->setAuatoPath(false);
        engine::log("movePlayerToReturn:%d", result);
    }
}

// The order of the checks matters: an id of 0 or less means no target, `kTeleportOnly` has to be
// caught before the id is looked up, and any other id is tried first as an NPC on the map and then
// as a monster's mode id.
void CustomLabelLinkManage::arrive() {
    if (m_nTargetId <= 0) {
        const int task = TaskAI::getInstance()->getCurrentTaskID();
        // Outside the two guide quests an arrival arms `m_bGuide` and starts auto fight. In
        // `kGuideQuest` an armed flag is used up by the guide step, so the next arrival there
        // starts auto fight; `kGuideQuestEveryTime` arms it again at once, so the guide step comes
        // at the next arrival too.
        if (task != kGuideQuest && task != kGuideQuestEveryTime) {
            m_bGuide = true;
            setAutoFight(true);
        } else if (!m_bGuide) {
            setAutoFight(true);
        } else {
            m_bGuide = false;
            if (!DataManager::getInstance()->guideOff)
                UIGuideLogic::getInstance()->grayGuide(1, task);
            if (task == kGuideQuestEveryTime)
                m_bGuide = true;
        }
        return;
    }
    if (m_nTargetId == kTeleportOnly) {
        engine::log("linkHandler****************************,%d", 111111111);
        return;
    }
    GameMap* map = GameMap::getExistingInstance();
    if (NPC* npc = map ? map->getNPCWithID(m_nTargetId) : nullptr) {
        MyPlayer* own = ownPlayer();
        GameScene* scene = GameScene::getRunningGameScene();
        if (own && scene) {
            own->setAutomatic(true);
            scene->pursueTarget(npc);
        }
        return;
    }
    attackNearestMonster();
}

void CustomLabelLinkManage::attackNearestMonster() {
    MyPlayer* own = ownPlayer();
    GameScene* scene = GameScene::getRunningGameScene();
    if (!own || !scene)
        return;
    GeneralMonster* nearest = nullptr;
    // The first match is taken through `!nearest`, since no distance is below this 0. Distances of
    // 50, 30 and 30 leave the second monster chosen.
    float best = 0;
    for (const auto& entry : FightManager::getInstance()->getCurrentMonsters()->entries()) {
        auto* monster = dynamic_cast<GeneralMonster*>(entry.second);
        if (!monster || monster->getModeID() != m_nTargetId || !monster->isVisible())
            continue;
        const float distance = Utils::getTwoPointDistance(own->getPosition(), monster->getPosition());
        // Of equal distances the first one met stays.
        if (!nearest || distance < best) {
            nearest = monster;
            best = distance;
        }
    }
    // Automatic mode goes on even when no monster matched; nothing is pursued then.
    own->setAutomatic(true);
    if (nearest)
        scene->pursueTarget(nearest);
}

// ---- The route's state ----

void CustomLabelLinkManage::moveListClear() {
    if (!m_pMoveList)
        return;
    m_pMoveList->removeAllObjects();
    m_pMoveList.reset();
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->setAuatoPath(false);
}

// The leg being walked is already out of the list and not counted: a route of three legs reads 2
// during its first walk.
int CustomLabelLinkManage::getMoveListNum() const {
    return m_pMoveList ? static_cast<int>(m_pMoveList->count()) : 0;
}

void CustomLabelLinkManage::setAutoFight(bool on) {
    MyPlayer* own = ownPlayer();
    // Only a change is requested: without an own player, or with one already in the wanted mode,
    // nothing is sent.
    if (!own || own->getAutomatic() == on)
        return;
    AutoPlayerManager request;
    if (on)
        request.start();
    else
        request.stop();
}

// Only marks the route; the rebuild comes with the next `mapMoveHandler`, from the last leg's
// position and the stored target id. Without legs to walk the call changes nothing, even when it
// would unset the flag.
void CustomLabelLinkManage::resetRoute(bool reroute) {
    if (m_pMoveList && m_pMoveList->count() > 0)
        m_bReroute = reroute;
}
