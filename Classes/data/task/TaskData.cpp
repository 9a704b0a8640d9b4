/*
 * Stores accepted tasks, completed tasks and ring info in three fixed arrays, each with its used
 * records in front and a count of them. The plain look-ups stop at that count, while the Ex
 * look-ups scan the whole array and find a free record by id -1, so every change must leave the
 * records packed and the count right. Whole lists from the server replace the old ones and are
 * packed and counted again here. Look-ups return pointers into the arrays; adding, deleting or
 * sorting can move another task under them, so they should not be kept across a change.
 */
#include "data/task/TaskData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/RecordCreate.h"
#include "data/task/TaskLogic.h"
#include "data/task/TaskPacket.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/data/task/TaskData";

using Accept = CTaskAcceptList::CTaskAccept;
using Complete = CTaskCompleteList::CTaskComplete;

// The record at `index` when it is below `count`.
template <class Record> Record* usedAt(Record* records, int count, unsigned index) {
    // A negative count is taken as 0, since cast to unsigned it would become huge and let every
    // index through.
    return index < static_cast<unsigned>(std::max(count, 0)) ? &records[index] : nullptr;
}

// The index of the first of `count` records with the task id, or -1.
template <class Record> int indexOf(const Record* records, int count, int taskId) {
    // Callers choose the range through `count`: the used count for known tasks, or the array size
    // when a free record may be wanted.
    for (int i = 0; i < count; ++i)
        if (records[i].m_nTaskID == taskId)
            return i;
    return -1;
}

// The record at a found index (also written out), or null for -1.
template <class Record> Record* anyAt(Record* records, int at, unsigned* index) {
    if (at < 0)
        return nullptr;
    if (index)
        *index = static_cast<unsigned>(at);
    return &records[at];
}

template <class Record> int usedCount(const Record* records, int max) {
    int used = 0;
    // Counts used records wherever they stand, so the result fits the packed lists only once the
    // gaps are closed.
    for (int i = 0; i < max; ++i)
        used += records[i].isEmpty() ? 0 : 1;
    return used;
}

} // namespace

TaskData::TaskData() = default;

TaskData::~TaskData() = default;

TaskData* TaskData::create() {
    return createRecord<TaskData>();
}

bool TaskData::init() {
    return true;
}

// ---- Counts and indexed access ----

CTaskAcceptList::CTaskAccept* TaskData::getAcceptByIndex(unsigned index) {
    return usedAt(m_acceptList.m_accept, m_acceptList.m_nCount, index);
}

CTaskCompleteList::CTaskComplete* TaskData::getCompleteByIndex(unsigned index) {
    return usedAt(m_completeList.m_complete, m_completeList.m_nCount, index);
}

CTaskInfo* TaskData::getInfoByIndex(unsigned index) {
    return usedAt(m_infoList.m_info, m_infoList.m_nCount, index);
}

CTaskReward* TaskData::getRewardByIndex(unsigned index) {
    return usedAt(m_infoList.m_reward, m_infoList.m_nCount, index);
}

int32_t TaskData::getExtraByIndex(unsigned index) const {
    // Same bounds rule as usedAt(), but 0 for an unused slot cannot be told from a stored 0.
    return index < static_cast<unsigned>(std::max(m_infoList.m_nCount, 0)) ? m_infoList.m_nExtra[index] : 0;
}

// ---- Look-ups ----

CTaskAcceptList::CTaskAccept* TaskData::getAccept(int taskId) {
    return anyAt(m_acceptList.m_accept, indexOf(m_acceptList.m_accept, m_acceptList.m_nCount, taskId),
                 nullptr);
}

bool TaskData::isAccept(int taskId) {
    return getAccept(taskId) != nullptr;
}

int TaskData::getAcceptCount(int taskId) {
    const Accept* accept = getAccept(taskId);
    return accept ? accept->m_nCount : 0;
}

CTaskCompleteList::CTaskComplete* TaskData::getComplete(int taskId) {
    return anyAt(m_completeList.m_complete,
                 indexOf(m_completeList.m_complete, m_completeList.m_nCount, taskId), nullptr);
}

bool TaskData::isComplete(int taskId) {
    return getComplete(taskId) != nullptr;
}

int TaskData::getCompleteCount(int taskId) {
    const Complete* complete = getComplete(taskId);
    return complete ? complete->m_nCount : 0;
}

CTaskInfo* TaskData::getTaskInfo(int taskId) {
    return anyAt(m_infoList.m_info, indexOf(m_infoList.m_info, m_infoList.m_nCount, taskId), nullptr);
}

CTaskReward* TaskData::getTaskReward(int taskId) {
    // Rewards carry no task id, so the slot is found in the info array; this holds only while both
    // arrays are moved together.
    return anyAt(m_infoList.m_reward, indexOf(m_infoList.m_info, m_infoList.m_nCount, taskId), nullptr);
}

CTaskAcceptList::CTaskAccept* TaskData::getAcceptEx(int taskId) {
    // Scans all 30 records, so id -1 gives the first free one, or null when the list is full.
    return anyAt(m_acceptList.m_accept, indexOf(m_acceptList.m_accept, CTASK_ACCEPTMAX, taskId), nullptr);
}

CTaskCompleteList::CTaskComplete* TaskData::getCompleteEx(int taskId, unsigned* index) {
    return anyAt(m_completeList.m_complete, getCompleteExIndex(taskId), index);
}

int TaskData::getCompleteExIndex(int taskId) {
    return indexOf(m_completeList.m_complete, CTASK_COMPLETEMAX, taskId);
}

CTaskInfo* TaskData::getTaskInfoEx(int taskId, unsigned* index) {
    return anyAt(m_infoList.m_info, getTaskInfoExIndex(taskId), index);
}

int TaskData::getTaskInfoExIndex(int taskId) {
    return indexOf(m_infoList.m_info, CTASK_INFOMAX, taskId);
}

// ---- Accepted tasks ----

bool TaskData::addAccept(int taskId, int ring) {
    // Id -1 marks a free record, so storing it would add a task the list still takes for empty.
    if (taskId == -1) {
        MyAssert(kSource, __LINE__, "addAccept", "-1 != nTaskID", "%s", "");
        return false;
    }
    // Checked before a record is taken, so one task never fills two records and its progress texts
    // stay as they are.
    if (isAccept(taskId)) {
        MyAssert(kSource, __LINE__, "addAccept", "!pAccept", "Repeat accept task:%d", taskId);
        return false;
    }
    Accept* accept = getAcceptEx(-1);
    if (!accept) {
        MyAssert(kSource, __LINE__, "addAccept", "pAccept", "%s", "");
        return false;
    }
    accept->m_nTaskID = taskId;
    accept->m_nCount = static_cast<int16_t>(ring);
    // The new task lands behind the used records; tidying raises the count to include it and the
    // sort then moves it to its place by level.
    return tidyTaskAcceptList(true);
}

bool TaskData::delAccept(int taskId) {
    Accept* accept = getAccept(taskId);
    if (!accept)
        return false;
    // Emptying one record leaves a single gap, which one tidy pass closes. The others keep their
    // order, so no sort is needed.
    accept->reset();
    return tidyTaskAcceptList(false);
}

bool TaskData::setTaskAcceptList(const CTaskAcceptList& list) {
    m_acceptList = list;
    // The used records first, whatever gaps the copy had, and the count they make.
    Accept* records = m_acceptList.m_accept;
    std::stable_partition(records, records + CTASK_ACCEPTMAX, [](const Accept& a) { return !a.isEmpty(); });
    // The count that came with the list is replaced by the number of records really in use.
    m_acceptList.m_nCount = static_cast<uint8_t>(usedCount(records, CTASK_ACCEPTMAX));
    return sortTaskAcceptList();
}

bool TaskData::tidyTaskAcceptList(bool sort) {
    Accept* records = m_acceptList.m_accept;
    // Each used record behind a gap moves up one place and the gap travels to the end: A, free, B,
    // C becomes A, B, C, free. This packs the list only if there is a single gap; A, free, free, B
    // would become A, free, B, free, with B outside the counted range.
    for (int i = 0; i + 1 < CTASK_ACCEPTMAX; ++i) {
        if (records[i].isEmpty() && !records[i + 1].isEmpty()) {
            records[i] = std::move(records[i + 1]);
            records[i + 1].reset();
        }
    }
    m_acceptList.m_nCount = static_cast<uint8_t>(usedCount(records, CTASK_ACCEPTMAX));
    if (sort && m_acceptList.m_nCount > 0)
        sortTaskAcceptList();
    return true;
}

bool TaskData::sortTaskAcceptList() {
    const int count = m_acceptList.m_nCount;
    if (count <= 1)
        return true;
    // Each row is looked up once, so a task without one is reported once.
    struct Key {
        bool hasRow;
        int level;
        int taskId;
        int index;
    };
    std::vector<Key> keys;
    DBManager* db = DBManager::getInstance();
    for (int i = 0; i < count; ++i) {
        const int taskId = m_acceptList.m_accept[i].m_nTaskID;
        // Without a database every task counts as rowless, and the list is then ordered by id
        // alone.
        const T_TASK* row = db ? db->queryTask(taskId) : nullptr;
        if (!row)
            engine::checkLine(kSource, "sortTaskAcceptList", __LINE__);
        keys.push_back({row != nullptr, row ? row->f_receptionLevel : 0, taskId, i});
    }
    // Levels 30 and 10 and a rowless task 7 come out as 10, 30, 7. Tasks of equal level keep their
    // present order, so sorting again does not shuffle them.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.hasRow != b.hasRow)
            return a.hasRow;
        return a.hasRow ? a.level < b.level : a.taskId < b.taskId;
    });
    // The keys refer to positions before the sort, so the records are gathered in a second list
    // first; moving them in place would overwrite some that are still to be read.
    std::vector<Accept> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(m_acceptList.m_accept[key.index]));
    for (int i = 0; i < count; ++i)
        m_acceptList.m_accept[i] = std::move(sorted[i]);
    return true;
}

// ---- Completed tasks ----

bool TaskData::addComplete(int taskId, int count) {
    if (taskId == -1) {
        MyAssert(kSource, __LINE__, "addComplete", "-1 != nTaskID", "%s", "");
        return false;
    }
    // A known task has its count replaced, not increased, and the number of records stays the
    // same.
    if (Complete* known = getCompleteEx(taskId)) {
        known->m_nCount = static_cast<int16_t>(count);
        return true;
    }
    Complete* free = getCompleteEx(-1);
    if (!free) {
        MyAssert(kSource, __LINE__, "addComplete", "pComplete", "%s", "");
        return false;
    }
    free->m_nTaskID = taskId;
    free->m_nCount = static_cast<int16_t>(count);
    // The list is packed, so the first free record lies right behind the used ones and raising the
    // count takes it in.
    ++m_completeList.m_nCount;
    return true;
}

bool TaskData::delComplete(int taskId) {
    // Id -1 is ruled out first, because the look-up would otherwise find a free record and the
    // count would drop for nothing.
    const int at = taskId == -1 ? -1 : getCompleteExIndex(taskId);
    if (at < 0) {
        MyAssert(kSource, __LINE__, "delComplete", "INVALID_INDEX != nIndex", "%s", "");
        return false;
    }
    Complete* records = m_completeList.m_complete;
    int i = at;
    // Deleting A from A, B, C copies B and C one place up and then empties the third record. The
    // loop stops at the first free record, so it relies on the list having no gaps.
    for (; i + 1 < CTASK_COMPLETEMAX && !records[i + 1].isEmpty(); ++i)
        records[i] = records[i + 1];
    records[i].reset();
    if (m_completeList.m_nCount > 0)
        --m_completeList.m_nCount;
    return true;
}

bool TaskData::setTaskCompleteList(const CTaskCompleteList& list) {
    m_completeList = list;
    Complete* records = m_completeList.m_complete;
    std::stable_partition(records, records + CTASK_COMPLETEMAX,
                          [](const Complete& c) { return !c.isEmpty(); });
    // As with the accepted tasks, the count is taken from the records and not from the list passed
    // in.
    m_completeList.m_nCount = static_cast<int16_t>(usedCount(records, CTASK_COMPLETEMAX));
    return true;
}

bool TaskData::setTaskInfoList(const CTaskInfoList& list) {
    m_infoList = list;
    // The used slots first, each keeping its info, reward and extra value together.
    int used = 0;
    for (int i = 0; i < CTASK_INFOMAX; ++i) {
        if (m_infoList.m_info[i].isEmpty())
            continue;
        // A slot already in place must be skipped, since it would otherwise be moved onto itself
        // and then reset. With slots 0, 2 and 3 in use, 2 moves to 1 and 3 to 2, and the count
        // becomes 3.
        if (i != used) {
            m_infoList.m_info[used] = std::move(m_infoList.m_info[i]);
            m_infoList.m_reward[used] = std::move(m_infoList.m_reward[i]);
            m_infoList.m_nExtra[used] = m_infoList.m_nExtra[i];
            m_infoList.m_info[i].reset();
            m_infoList.m_reward[i].reset();
            m_infoList.m_nExtra[i] = 0;
        }
        ++used;
    }
    m_infoList.m_nCount = used;
    return true;
}

// ---- Info and reward records ----

bool TaskData::addTaskInfoAndReward(const CTaskInfo& info, const CTaskReward& reward, int extra) {
    int at = -1;
    bool taken = false;
    if (info.m_nTaskID != -1) {
        // A task that already has a slot is overwritten there; only one without a slot takes a
        // free one. An info with id -1 skips both searches and is reported, as is a full list.
        at = getTaskInfoExIndex(info.m_nTaskID);
        if (at < 0) {
            at = getTaskInfoExIndex(-1);
            taken = true;
        }
    }
    if (at < 0) {
        MyAssert(kSource, __LINE__, "addTaskInfoAndReward", "INVALID_INDEX != nIndex", "%s", "");
        return false;
    }
    m_infoList.m_info[at] = info;
    m_infoList.m_reward[at] = reward;
    m_infoList.m_nExtra[at] = extra;
    // Only a newly taken slot raises the count; replacing a known task leaves it alone.
    if (taken)
        ++m_infoList.m_nCount;
    return true;
}

bool TaskData::delTaskInfoAndReward(int taskId) {
    const int at = taskId == -1 ? -1 : getTaskInfoExIndex(taskId);
    if (at < 0) {
        MyAssert(kSource, __LINE__, "delTaskInfoAndReward", "INVALID_INDEX != nIndex", "%s", "");
        return false;
    }
    CTaskInfo* infos = m_infoList.m_info;
    int i = at;
    // Info, reward and extra value shift in the same step, since getTaskReward() relies on the
    // shared index. The last slot that was in use is then cleared in all three arrays.
    for (; i + 1 < CTASK_INFOMAX && !infos[i + 1].isEmpty(); ++i) {
        infos[i] = infos[i + 1];
        m_infoList.m_reward[i] = m_infoList.m_reward[i + 1];
        m_infoList.m_nExtra[i] = m_infoList.m_nExtra[i + 1];
    }
    infos[i].reset();
    m_infoList.m_reward[i].reset();
    m_infoList.m_nExtra[i] = 0;
    if (m_infoList.m_nCount > 0)
        --m_infoList.m_nCount;
    return true;
}

// ---- Target progress ----

std::string* TaskData::getTarget(int taskId, int kind) {
    const TaskTargetKindRow* row = TaskTool::kindRow(kind);
    if (!row) {
        MyAssert(kSource, __LINE__, "getTarget", "FALSE", "%s", "");
        return nullptr;
    }
    // A negative slot marks a kind without a progress text and gives null without a report. The
    // text returned is the stored one, so writing through the pointer changes the task.
    Accept* accept = row->progressSlot < 0 ? nullptr : getAccept(taskId);
    return accept ? &accept->m_strTarget[row->progressSlot] : nullptr;
}

// Replaces the whole text of the kind, with the entries of all its targets, and not just one
// entry.
bool TaskData::modifyTarget(int taskId, int kind, const std::string& text) {
    std::string* target = getTarget(taskId, kind);
    if (!target)
        return false;
    *target = text;
    return true;
}

bool TaskData::parseTarget(const std::string& text, TASKDBTARGET& out) {
    if (text.empty())
        return false;
    // An empty text leaves `out` untouched, but a text whose id cannot be read leaves it zeroed.
    // "3001#5" gives target 3001 with count 5.
    out = TASKDBTARGET();
    int fields[2] = {};
    if (TaskTool::readFields(text, "#", fields, 2) <= 0)
        return false;
    out.targetId = fields[0];
    out.count = fields[1];
    return true;
}

bool TaskData::getParseTargetByID(int taskId, int kind, int targetId, TASKDBTARGET& out) {
    const std::string* text = getTarget(taskId, kind);
    if (!text || text->empty())
        return false;
    std::vector<std::string> pieces;
    Utils::split(*text, ",", pieces);
    // In "3001#2,3002#5" a search for 3002 skips the first entry and gives count 5. `out` is
    // written only on a match, so the caller's value survives a failed search.
    for (const std::string& piece : pieces) {
        TASKDBTARGET entry;
        if (parseTarget(piece, entry) && entry.targetId == targetId) {
            out = entry;
            return true;
        }
    }
    return false;
}

int TaskData::getTargetItemNum(int itemId) {
    return Utils::getTargetItemNum(itemId);
}

int TaskData::getTargetNum(int taskId, int kind, int targetId) {
    // Items are counted in the bag, so the task id plays no part and the item's progress text is
    // not read.
    if (kind == TASKTARGET_ITEM)
        return getTargetItemNum(targetId);
    TASKDBTARGET entry;
    // A task that is not accepted, a kind without a text and a target not listed all count as 0.
    if (!getParseTargetByID(taskId, kind, targetId, entry))
        return 0;
    // A listed NPC or action is met, whatever count came with it.
    return kind == TASKTARGET_NPC || kind == TASKTARGET_ACTION ? 1 : entry.count;
}

void TaskData::trackTarget(int kind, int targetId, int value) {
    // The ids first: a report never changes the list, but the logics read the store.
    std::vector<int> accepted;
    for (int i = 0; i < m_acceptList.m_nCount; ++i)
        accepted.push_back(m_acceptList.m_accept[i].m_nTaskID);
    for (int taskId : accepted) {
        AutoTaskLogic logic(TaskLogicManager::createLogic(taskId));
        if (!logic) {
            MyAssert(kSource, __LINE__, "trackTarget", "pLogictaskLogic", "%s", "");
            // A task whose logic cannot be made is reported and skipped, so the tasks after it
            // still get their report.
            continue;
        }
        // True means this task needs nothing more of the target, so the search goes on to the next
        // accepted task.
        if (logic->validateTargetID(kind, targetId))
            continue;
        // Value -1 stands for no separate value: an NPC report for 3001 sends 3001, while a kill
        // sends the instance id of the monster.
        TaskPacket::requestTaskTrack(taskId, kind, value == -1 ? targetId : value);
        // Any other kind stops after one request, so a single talk or action is credited to one
        // task even if several want it.
        if (kind != TASKTARGET_MONSTER)
            return;
    }
}

void TaskData::trackTargetMonster(int monsterId, int instanceId) {
    // The monster id decides which tasks want the kill; the instance id is only what gets sent.
    trackTarget(TASKTARGET_MONSTER, monsterId, instanceId);
}

void TaskData::trackTargetNPC(int npcId) {
    trackTarget(TASKTARGET_NPC, npcId, -1);
}

void TaskData::trackTargetItem(int itemId) {
    trackTarget(TASKTARGET_ITEM, itemId, -1);
}

void TaskData::trackTargetAction(CHARACTER_TASKACTION action) {
    trackTarget(TASKTARGET_ACTION, action, -1);
}

void TaskData::trackTargetHorse(int horseId) {
    trackTarget(TASKTARGET_HORSE, horseId, -1);
}
