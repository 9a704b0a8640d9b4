// The left side of the HUD: the team rows (up to three other members with
// their health) and the team window's controller, the task track and its
// order, the quest walk, the dig-treasure walk and the reward icon's flight.
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/task/TaskAI.h"
#include "data/task/TaskLogic.h"
#include "data/team/TeamInformationData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/scene/actions/Actions.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Team/TeamLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

constexpr int kTeamRows = 3;
// Only the first entries of the member list are looked at: the own player
// and up to three others.
constexpr std::size_t kTeamEntries = 4;
constexpr int kPlayerKind = 1;
constexpr float kRewardFlightSeconds = 0.3f;
constexpr float kRewardScale = 0.5f;

struct TeamRow {
    engine::Node* name;
    engine::Node* back;
    engine::Node* bar;
    engine::Node* faraway;
    engine::Node* button;
};

TeamRow teamRow(const UIMain_0316& hud, int row) {
    switch (row) {
    case 0:
        return {hud.m_ptheteam1.get(), hud.m_ptheteam_hp1_back.get(), hud.m_ptheteam_hp1.get(),
                hud.m_pFarawayIcon01.get(), hud.m_ptheteamBtn1.get()};
    case 1:
        return {hud.m_ptheteam2.get(), hud.m_ptheteam_hp2_back.get(), hud.m_ptheteam_hp2.get(),
                hud.m_pFarawayIcon02.get(), hud.m_ptheteamBtn2.get()};
    default:
        return {hud.m_ptheteam3.get(), hud.m_ptheteam_hp3_back.get(), hud.m_ptheteam_hp3.get(),
                hud.m_pFarawayIcon03.get(), hud.m_ptheteamBtn3.get()};
    }
}

void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

// The members other than the own player among the first entries, in list order.
std::vector<TeamItem*> otherMembers() {
    std::vector<TeamItem*> others;
    DataManager* data = DataManager::getInstance();
    TeamInformationData* team = data->getTeamData();
    engine::Array* members = team ? team->getTeamItems() : nullptr;
    if (!members)
        return others;
    for (std::size_t i = 0; i < members->count() && i < kTeamEntries; ++i) {
        auto* member = dynamic_cast<TeamItem*>(members->objectAtIndex(i));
        if (member && member->m_nRoleID != data->getPlayerID())
            others.push_back(member);
    }
    return others;
}

} // namespace

void UIMainLogic::refreshUITeam() {
    if (!m_pUIMain)
        return;
    const std::vector<TeamItem*> others = otherMembers();
    for (int row = 0; row < kTeamRows; ++row) {
        const TeamRow nodes = teamRow(*m_pUIMain, row);
        // The row's health bar is the progress bar made from the layout's sprite; the sprite itself
        // only lends it its picture, so hiding the sprite alone would leave the bar drawn.
        engine::ProgressTimer* bar = getCCProgressTimer(kBarTeam1 + row);
        // A row without a member is hidden whole, its button too: a press on it would select nobody, and
        // a row to press with nothing on it only misleads.
        if (row >= static_cast<int>(others.size())) {
            for (engine::Node* node : {nodes.name, nodes.back, nodes.bar, nodes.faraway, nodes.button})
                setShown(node, false);
            setShown(bar, false);
            m_arrTeamBarPercent[row] = 0;
            continue;
        }
        const TeamItem& member = *others[row];
        if (auto* label = dynamic_cast<engine::LabelTTF*>(nodes.name))
            label->setString(member.m_strName);
        // A member whose maximum health is not known yet shows an empty bar.
        m_arrTeamBarPercent[row] =
            member.m_nMaxHp > 0
                ? static_cast<int>(static_cast<long long>(member.m_nHp) * 100 / member.m_nMaxHp)
                : 0;
        setProgress(kBarTeam1 + row, static_cast<float>(m_arrTeamBarPercent[row]));
        for (engine::Node* node : {nodes.name, nodes.back, nodes.bar, nodes.button})
            setShown(node, true);
        setShown(bar, true);
        setShown(nodes.faraway, !member.m_bNear);
    }
}

int UIMainLogic::getTeamBarPercent(int row) const {
    return row >= 1 && row <= kTeamRows ? m_arrTeamBarPercent[row - 1] : 0;
}

TeamItem* UIMainLogic::teamRowMember(int row) const {
    const std::vector<TeamItem*> others = otherMembers();
    if (row < 1 || row > static_cast<int>(others.size()))
        return nullptr;
    TeamItem* member = others[row - 1];
    return member->m_bNear ? member : nullptr;
}

void UIMainLogic::showTeamPlayer(int row) {
    TeamItem* member = teamRowMember(row);
    if (!member)
        return;
    Player* player = FightManager::getInstance()->getCurrentPlayer(member->m_nRoleID);
    GameScene* scene = GameScene::getRunningGameScene();
    if (player && scene)
        scene->pursueTarget(player);
}

TeamLogic* UIMainLogic::getUITeamLogic() {
    if (!m_pUITeamLogic)
        m_pUITeamLogic = TeamLogic::createWithUITeam();
    auto* team = static_cast<TeamLogic*>(m_pUITeamLogic.get());
    if (team)
        team->init();
    return team;
}

void UIMainLogic::onClickButtonCallBack_theteamBtn1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    showTeamPlayer(1);
}

void UIMainLogic::onClickButtonCallBack_theteamBtn2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    showTeamPlayer(2);
}

void UIMainLogic::onClickButtonCallBack_theteamBtn3(engine::Ref* /*sender*/, unsigned int /*event*/) {
    showTeamPlayer(3);
}

void UIMainLogic::onClickButtonCallBack_missionbtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_missionbtn");
    if (m_pUIMain)
        m_pUIMain->setTrackLayer(true);
}

void UIMainLogic::setTaskAndTeamShow(bool show) {
    if (m_pUIMain)
        setShown(m_pUIMain->m_pUIMainTaskNode01.get(), show);
}

void UIMainLogic::openTaskDialog() {
    if (m_pUINPCFunction)
        m_pUINPCFunction->setIsClickAndVisible(true, true);
}

namespace {
// The box's warning that walking ends a double sit.
constexpr int kDoubleSitWalkText = 3562;
} // namespace

void UIMainLogic::onClickButtonCallBack_autofindtaskbtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    MyPlayer* own = controlsOwnPlayer();
    if (own && own->getIsDoubleSit()) {
        UITips2::createAndShowInGameScene(Language::GetText(kDoubleSitWalkText), this,
                                          tipsSelector<UIMainLogic>(&UIMainLogic::doubleSitInterruptTouch),
                                          nullptr);
        return;
    }
    if (TaskAI* ai = TaskAI::getInstance())
        ai->execFirstTarget();
}

void UIMainLogic::onClickButtonCallBack_autofindwabaobtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    GameScene* scene = GameScene::getRunningGameScene();
    DigTreasureData* dig = DataManager::getInstance()->m_pDigTreasureData.get();
    if (!scene || !dig)
        return;
    scene->setAuatoFight(false);
    dig->m_nFlag = 0;
    CustomLabelLinkManage::getInstance()->linkHandler(dig->m_nPosX, dig->m_nPosY, dig->m_nSceneID, INT_MAX);
}

void UIMainLogic::onClickButtonCallBack_autofindwabaoclosebtn(engine::Ref* /*sender*/,
                                                              unsigned int /*event*/) {
    DataManager* data = DataManager::getInstance();
    DigTreasureData* dig = data->m_pDigTreasureData.get();
    // A walk is active while the record has a target scene.
    if (!dig || dig->m_nSceneID == 0)
        return;
    if (GameMap* map = GameMap::getExistingInstance())
        map->stopWalk(kPlayerKind, data->getPlayerID());
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->setAuatoPath(false);
    dig->m_nSceneID = 0;
    if (!m_pUIMain)
        return;
    setShown(m_pUIMain->m_pautofindwabaolayer.get(), false);
    if (m_pUIMain->m_pautofindwabaobtn)
        m_pUIMain->m_pautofindwabaobtn->setEnabled(false);
    if (m_pUIMain->m_pautofindwabaoclosebtn)
        m_pUIMain->m_pautofindwabaoclosebtn->setEnabled(false);
}

void UIMainLogic::npcTaskRewardAnimation(engine::Sprite* sprite) {
    if (!sprite || !m_pUIMain)
        return;
    m_pUIMain->addChild(sprite);
    // The target's x is half the logical height, as the flight was laid out.
    const engine::Point target(Utils::getGameLogicH() / 2, -sprite->getContentSize().height);
    sprite->runAction(engine::Spawn::create(engine::MoveTo::create(kRewardFlightSeconds, target),
                                            engine::ScaleTo::create(kRewardFlightSeconds, kRewardScale)));
}

void UIMainLogic::npcTaskRewardAnimationCallBack(engine::Node* node) {
    if (node)
        node->removeFromParentAndCleanup(true);
}

namespace {

constexpr int kMainQuest = 1;
constexpr int kWeeklyRingType = 5;
constexpr int kWeeklyRing = 3001;
constexpr int kTrackedTasksEvent = 167;
constexpr int kTaskCountsEvent = 166;
constexpr int kFirstTargetEvent = 163;
constexpr int kMonsterTarget = 1;
constexpr int kNpcTarget = 2;
constexpr int kItemTarget = 3;
constexpr int kMountTarget = 8;

// The quest the quest engine follows first, or -1 when it answers none.
int firstTargetTask() {
    Events::EVENTPARAM param;
    param.nParam1[0] = -1;
    if (Events::EventInterface::ExecuteCallbackEvent(kFirstTargetEvent, &param) == 0)
        return -1;
    return param.nParam1[0];
}

bool listed(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

bool UIMainLogic::compTaskTrackListTypeAscending(int a, int b) {
    const AutoTaskLogic first(TaskLogicManager::createLogic(a));
    const AutoTaskLogic second(TaskLogicManager::createLogic(b));
    // A quest without a row (reported by the view) keeps its place after the known ones.
    if (!first || !second)
        return first && !second;
    if (first->getType() != second->getType())
        return first->getType() < second->getType();
    if (first->getAcceptLevel() != second->getAcceptLevel())
        return first->getAcceptLevel() < second->getAcceptLevel();
    return a < b;
}

void UIMainLogic::updateTaskTrack(int taskId) {
    if (!m_pUIMain)
        return;
    if (taskId == -1) {
        m_pUIMain->setTaskTrackNumber(0);
        return;
    }
    std::vector<int> ids;
    Events::EVENTPARAM list;
    list.pParam[0] = &ids;
    Events::EventInterface::ExecuteCallbackEvent(kTrackedTasksEvent, &list);
    std::map<int, int> counts;
    Events::EVENTPARAM types;
    types.nParam1[0] = 0;
    types.pParam[1] = &counts;
    if (Events::EventInterface::ExecuteCallbackEvent(kTaskCountsEvent, &types) > 0 &&
        counts[kWeeklyRingType] > 0)
        ids.push_back(kWeeklyRing);
    if (!listed(ids, taskId))
        ids.insert(ids.begin(), taskId);
    const AutoTaskLogic selected(TaskLogicManager::createLogic(taskId));
    if (selected && selected->getType() != kMainQuest) {
        const int first = firstTargetTask();
        if (first != -1 && !listed(ids, first)) {
            const AutoTaskLogic main(TaskLogicManager::createLogic(first));
            if (main && main->getType() == kMainQuest)
                ids.insert(ids.begin(), first);
        }
    }
    std::stable_sort(ids.begin(), ids.end(), &UIMainLogic::compTaskTrackListTypeAscending);
    m_pUIMain->setTaskTrackNumber(static_cast<int>(ids.size()));
    m_pUIMain->updateTaskTrackPositions();
    m_pUIMain->updateTaskTrackTeleportVisible();
    if (m_pUIMain->getTaskTrackMax() != static_cast<int>(ids.size()))
        MyAssert("Classes/manager/ui/UIMainLogic", __LINE__, "updateTaskTrack",
                 "g_pUIMain->getTaskTrackMax() == vecTaskID.size()", "");
    for (int i = 0; i < m_pUIMain->getTaskTrackMax(); ++i) {
        const AutoTaskLogic task(TaskLogicManager::createLogic(ids[i]));
        if (!task) {
            MyAssert("Classes/manager/ui/UIMainLogic", __LINE__, "updateTaskTrack", "pLogictaskLogic", "");
            continue;
        }
        const std::string title =
            "[" + TaskTool::getTaskTypeAbbrevName(task->getType()) + "]" + task->getShowName();
        m_pUIMain->setTaskTrack(i, ids[i], title, task->getFirstShowTarget());
        m_pUIMain->selectTaskTrack(i, ids[i] == taskId);
    }
}

void UIMainLogic::showFirstTask() {
    const int taskId = firstTargetTask();
    if (taskId == -1)
        return;
    int kind = 0;
    TASKTARGET target;
    const AutoTaskLogic task(TaskLogicManager::createLogic(taskId));
    if (task)
        task->getFirstTargetInfo(kind, target);
    updateAutoFindTaskTarget(taskId, kind, target.targetId);
    updateTaskTrack(taskId);
}

void UIMainLogic::updateAutoFindTaskTarget(int /*taskId*/, int kind, int targetId) {
    // Only the icon is kept; nothing on screen shows it. Actions have no
    // table of their own, so they keep icon 0 like the unknown kinds.
    int icon = 0;
    if (DBManager* db = DBManager::getInstance()) {
        switch (kind) {
        case kMonsterTarget:
            if (const T_MONSTER_MODEL* monster = db->queryMonsterModel(targetId))
                icon = monster->f_head_icon_id;
            break;
        case kNpcTarget:
            if (const T_NPC* npc = db->queryNpc(targetId))
                icon = npc->f_icon_id;
            break;
        case kItemTarget: {
            std::string name;
            db->queryGood(targetId, icon, name);
            break;
        }
        case kMountTarget:
            icon = db->queryHorseIconID(targetId);
            break;
        default:
            break;
        }
    }
    m_nAutoFindTaskIcon = icon;
}
