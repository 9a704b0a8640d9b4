/*
 * Turns the ring's info record into target lists and its reward record into rewards, and puts the
 * ring number into the task's texts. The four target getters differ only in kind and record field;
 * getInfoTargets does their work. Both reward getters start from getReward. Nothing is kept
 * between calls, so each answer follows the records as they stand at that moment.
 */
#include "data/task/WeekLoopTaskLogic.h"

#include "common/utils/Language.h"
#include "data/task/TaskData.h"

namespace {
constexpr int kTextRingLine = 1567;
}

std::string WeekLoopTaskLogic::getLoopNumText() const {
    TaskData* store = getTaskData();
    const CTaskAcceptList::CTaskAccept* accepted = store ? store->getAccept(m_nTaskID) : nullptr;
    // With 3 completions, a ring count of 20 and no accepted record, this gives "[4/20]".
    const int ring = accepted ? accepted->m_nCount : getCompleteCount() + 1;
    return "[" + std::to_string(ring) + "/" + std::to_string(getLoopMaxCount()) + "]";
}

std::string WeekLoopTaskLogic::getLoopNumDetailsText() const {
    return Language::GetText(kTextRingLine, "%s", getLoopNumText());
}

std::string WeekLoopTaskLogic::getShowName() const {
    return getName() + getLoopNumText();
}

std::string WeekLoopTaskLogic::getAcceptTrack() const {
    return getLoopNumDetailsText() + "\n" + TaskLogic::getAcceptTrack();
}

std::string WeekLoopTaskLogic::getNoAcceptTrack() const {
    return getLoopNumDetailsText() + "\n" + TaskLogic::getNoAcceptTrack();
}

const CTaskInfo* WeekLoopTaskLogic::getInfo() const {
    // A source that is set has the last word: its null is returned as it is, without trying the
    // store.
    if (TaskDataDelegate* source = getTaskDataDelegate())
        return source->getTaskInfo(m_nTaskID);
    TaskData* store = getTaskData();
    return store ? store->getTaskInfo(m_nTaskID) : nullptr;
}

bool WeekLoopTaskLogic::getInfoTargets(int kind, const std::string CTaskInfo::*text,
                                       TaskTargetList& list) const {
    if (!m_pTask || !isKindOfTask(kind))
        return false;
    const CTaskInfo* info = getInfo();
    if (!info)
        return false;
    // The pieces go through a local list because eraseTargetName rewrites every entry it is given,
    // and the caller's list may already hold others. For monsters, "5#2#Wolf#1_10_20_3" ends up as
    // "5#2#1_10_20_3".
    TaskTargetList found;
    TaskTool::splitTarget(found, info->*text, kind);
    TaskTool::eraseTargetName(found);
    list.insert(list.end(), found.begin(), found.end());
    return true;
}

bool WeekLoopTaskLogic::getTargetItem(TaskTargetList& list) const {
    return getInfoTargets(TASKTARGET_ITEM, &CTaskInfo::m_strTargetItem, list);
}

bool WeekLoopTaskLogic::getTargetMonster(TaskTargetList& list) const {
    return getInfoTargets(TASKTARGET_MONSTER, &CTaskInfo::m_strTargetMonster, list);
}

bool WeekLoopTaskLogic::getTargetNPC(TaskTargetList& list) const {
    return getInfoTargets(TASKTARGET_NPC, &CTaskInfo::m_strTargetNPC, list);
}

bool WeekLoopTaskLogic::getTargetHorse(TaskTargetList& list) const {
    return getInfoTargets(TASKTARGET_HORSE, &CTaskInfo::m_strTargetHorse, list);
}

const CTaskReward* WeekLoopTaskLogic::getReward() const {
    TaskData* store = getTaskData();
    return store ? store->getTaskReward(m_nTaskID) : nullptr;
}

bool WeekLoopTaskLogic::getItemReward(std::vector<TASKITEMREWARD>& rewards) const {
    const CTaskReward* reward = getReward();
    if (!reward)
        return false;
    appendItemRewards(reward->m_strItem, rewards);
    return true;
}

bool WeekLoopTaskLogic::getAttrReward(TASKATTRREWARD& reward) const {
    const CTaskReward* record = getReward();
    if (!record)
        return false;
    reward.experience = record->m_nExperience;
    reward.copper = record->m_nCopper;
    // Set explicitly so that no earlier amount in the caller's record survives.
    reward.gold = 0;
    reward.zhenqi = record->m_nZhenqi;
    return true;
}
