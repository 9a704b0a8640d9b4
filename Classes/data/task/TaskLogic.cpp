/*
 * Joins a task's fixed table row with the player's progress in the shared task store, and derives
 * texts, targets, rewards and the accept and submit rules from the two. Target texts are split
 * from the row's columns, parsed into an id and a needed count, and compared with the count the
 * store has for that id. The logic objects keep no progress themselves: each question asks the
 * store again, and changes are passed on to it. TaskLogicManager makes these objects for one task
 * or for a walk over the accepted tasks or the whole table, and they are dropped after use.
 */
#include "data/task/TaskLogic.h"

#include <algorithm>
#include <new>

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/task/TaskCondition.h"
#include "data/task/TaskData.h"
#include "data/task/WeekLoopTaskLogic.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/data/task/TaskLogic";

// A row value, or the default without a row.
template <class T> T rowValue(const T_TASK* row, T T_TASK::*field, T fallback) {
    // The fallback's type must match the field's exactly, as both deduce T; this is why the string
    // getters pass std::string() and not a literal.
    return row ? row->*field : fallback;
}

std::string npcName(int npcId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryNPCName(npcId) : std::string();
}

// Words of the text table.
constexpr int kTextCanAccept = 6625;
constexpr int kTextCanSubmit = 2286;
constexpr int kTextGoToNPC = 5489;
constexpr int kTextAccepted = 3101;
constexpr int kTextNPCMet = 2617;
constexpr int kTextNPCNotMet = 2758;
constexpr int kTextBeforeSubmitNPC = 2104;
constexpr int kTextBeforeAcceptNPC = 2653;
// A progress word this long or longer is left out.
constexpr std::size_t kMaxProgressWord = 256;

// The attribute rewards in the order of their description entries.
const struct {
    // Pointers to members pair each amount with the line it fills, so getAttrRewardDesc needs no
    // code per reward. A new reward takes one more row here, plus its copy in getAttrReward.
    int TASKATTRREWARD::*amount;
    std::string TASKATTRREWARD::DESC::*line;
    int text;
} kAttrRewards[] = {
    {&TASKATTRREWARD::experience, &TASKATTRREWARD::DESC::experience, 2980},
    {&TASKATTRREWARD::copper, &TASKATTRREWARD::DESC::copper, 4970},
    {&TASKATTRREWARD::gold, &TASKATTRREWARD::DESC::gold, 2921},
    {&TASKATTRREWARD::zhenqi, &TASKATTRREWARD::DESC::zhenqi, 2912},
};

std::string inBrackets(int text) {
    return "(" + Language::GetText(text) + ")";
}

// The lead word, then the NPC's link (its plain name when it stands on no scene).
std::string npcLine(int leadText, int npcId) {
    std::string link = npcName(npcId);
    TaskTool::transformNPCToHyperlink(npcId, link);
    return Language::GetText(leadText) + link;
}

} // namespace

// The row is borrowed, not owned, and must outlive this object. It may be null: the getters then
// give their defaults and the rules answer false.
TaskLogic::TaskLogic(int taskId, const T_TASK* row) : m_nTaskID(taskId), m_pTask(row) {}

TaskLogic::~TaskLogic() = default;

// ---- Texts ----

std::string TaskLogic::getShowName() const {
    return getName();
}

std::string TaskLogic::getShowNameAndStatus() const {
    return getShowName() + getStatusText();
}

// The order of the checks decides the word. An accepted task that is ready to hand in must be
// caught by isCanSubmit before isAccept, or it would show as merely accepted. A task that is none
// of these gets an empty text without brackets.
std::string TaskLogic::getStatusText() const {
    if (isCanAccept())
        return inBrackets(kTextCanAccept);
    if (isCanSubmit())
        return inBrackets(kTextCanSubmit);
    if (isAccept()) {
        std::string text;
        int kind = TASKTARGET_NONE;
        // getFirstTarget has to run before kind is read, since it is what fills it; with no open
        // target the general accepted word is used.
        const bool npcNext = getFirstTarget(text, kind) && kind == TASKTARGET_NPC;
        return inBrackets(npcNext ? kTextGoToNPC : kTextAccepted);
    }
    return std::string();
}

// Adds the progress to a target's text. If the text can't be turned into a link, it comes back as
// it was, without progress.
std::string TaskLogic::getFullTarget(int kind, const std::string& text) const {
    std::string shown = text;
    TASKTARGET target;
    if (!TaskTool::transformTargetToHyperlink(kind, shown, target))
        return text;
    const int need = getTargetNeedNum(kind, target.targetId);
    const int have = getTargetHaveNum(kind, target.targetId);
    if (kind == TASKTARGET_NPC) {
        // An NPC is either met or not, so a word replaces the numbers; a word that is too long
        // leaves the line without brackets.
        const std::string word = Language::GetText(have >= need ? kTextNPCMet : kTextNPCNotMet);
        if (word.size() < kMaxProgressWord)
            shown += "(" + word + ")";
        return shown;
    }
    // The shown count is capped at the need: 7 of 5 reads (5/5), not (7/5).
    return shown + "(" + std::to_string(std::min(have, need)) + "/" + std::to_string(need) + ")";
}

std::string TaskLogic::getAllShowTarget() const {
    TaskTargetList targets;
    getAllTarget(targets);
    std::string lines;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The break goes before each line but the first, so the text never ends in an empty line.
        if (i > 0)
            lines += "\n";
        lines +=
            TaskTool::getTargetPrefix(targets[i].first) + getFullTarget(targets[i].first, targets[i].second);
    }
    return lines;
}

std::string TaskLogic::getFirstShowTarget() const {
    std::string text;
    int kind = TASKTARGET_NONE;
    // Once all targets are met, or before the task is accepted, the line names an NPC instead: the
    // one to hand in to if the task can be submitted, else the one who gives it.
    if (isAccept() && getFirstTarget(text, kind))
        return TaskTool::getTargetPrefix(kind) + getFullTarget(kind, text);
    return getShowNPCName();
}

std::string TaskLogic::getShowAcceptNPCName() const {
    return npcLine(kTextBeforeAcceptNPC, getAcceptNPCID());
}

std::string TaskLogic::getShowSubmitNPCName() const {
    return npcLine(kTextBeforeSubmitNPC, getSubmitNPCID());
}

std::string TaskLogic::getShowNPCName() const {
    return isCanSubmit() ? getShowSubmitNPCName() : getShowAcceptNPCName();
}

std::string TaskLogic::getAcceptDesc() const {
    return isCanSubmit() ? getCompleteDesc() : getNoCompleteDesc();
}

std::string TaskLogic::getNoAcceptTrack() const {
    return getShowAcceptNPCName();
}

std::string TaskLogic::getAcceptTrack() const {
    std::string track = getAllShowTarget();
    if (isCanSubmit()) {
        // A task without targets has an empty track, which must not begin with a line break.
        if (!track.empty())
            track += "\n";
        track += getShowSubmitNPCName();
    }
    return track;
}

// True means that the row exists, not that a line was filled: amounts of 0 or less leave their
// line in desc untouched. An amount of 120 gives the reward's word followed by ":120".
bool TaskLogic::getAttrRewardDesc(TASKATTRREWARD::DESC& desc) const {
    TASKATTRREWARD reward;
    if (!getAttrReward(reward))
        return false;
    for (const auto& row : kAttrRewards)
        if (reward.*row.amount > 0)
            desc.*row.line = Language::GetText(row.text) + ":" + std::to_string(reward.*row.amount);
    return true;
}

// ---- Targets ----

bool TaskLogic::isKindOfTask(int kind) const {
    // Function type 0 lets a task have targets of several kinds; any other value admits only the
    // kind of the same number. Without a row the type is -1, so the wildcard 0 does not apply.
    const int funcType = getFuncType();
    return funcType == 0 || funcType == kind;
}

// Shared by the getters per kind below. False means the kind has no column or does not apply to
// this task; true says only that the column was split, even if it yielded nothing. Entries are
// added to the list's existing content.
bool TaskLogic::getRowTargets(int kind, TaskTargetList& list) const {
    const TaskTargetKindRow* row = TaskTool::kindRow(kind);
    if (!m_pTask || !row || !row->column || !isKindOfTask(kind))
        return false;
    TaskTool::splitTarget(list, m_pTask->*(row->column), kind);
    return true;
}

bool TaskLogic::getTargetItem(TaskTargetList& list) const {
    return getRowTargets(TASKTARGET_ITEM, list);
}

bool TaskLogic::getTargetMonster(TaskTargetList& list) const {
    return getRowTargets(TASKTARGET_MONSTER, list);
}

bool TaskLogic::getTargetNPC(TaskTargetList& list) const {
    return getRowTargets(TASKTARGET_NPC, list);
}

bool TaskLogic::getTargetAction(TaskTargetList& list) const {
    return getRowTargets(TASKTARGET_ACTION, list);
}

bool TaskLogic::getTargetHorse(TaskTargetList& list) const {
    return getRowTargets(TASKTARGET_HORSE, list);
}

// The kind's table row names the getter to call, as a pointer to a member function. A kind without
// a getter yields false and adds nothing.
bool TaskLogic::getTarget(int kind, TaskTargetList& list) const {
    const TaskTargetKindRow* row = TaskTool::kindRow(kind);
    return row && row->getTargets && (this->*(row->getTargets))(list);
}

bool TaskLogic::getAllTarget(TaskTargetList& list) const {
    if (!m_pTask)
        return false;
    // The order of rowTargetKinds fixes the order of the shown lines and also which target
    // getFirstTarget finds first. Results per kind are ignored, because a kind the task lacks is
    // normal.
    for (int kind : TaskTool::rowTargetKinds())
        getTarget(kind, list);
    return true;
}

// ---- Rewards ----

bool TaskLogic::getItemReward(std::vector<TASKITEMREWARD>& rewards) const {
    if (!m_pTask || m_pTask->f_goods.empty())
        return false;
    appendItemRewards(m_pTask->f_goods, rewards);
    return true;
}

// The text is a list separated by commas. A piece that doesn't parse is dropped and the rest are
// kept, so the result can be shorter than the text suggests.
void TaskLogic::appendItemRewards(const std::string& text, std::vector<TASKITEMREWARD>& rewards) {
    std::vector<std::string> pieces;
    Utils::split(text, ",", pieces);
    for (const std::string& piece : pieces) {
        TASKITEMREWARD reward;
        if (TaskTool::parseItemReward(piece, reward))
            rewards.push_back(reward);
    }
}

// Without a row the caller's reward stays unchanged; otherwise all four amounts are overwritten.
bool TaskLogic::getAttrReward(TASKATTRREWARD& reward) const {
    if (!m_pTask)
        return false;
    reward.experience = m_pTask->f_experience;
    reward.copper = m_pTask->f_copper;
    reward.gold = m_pTask->f_gold;
    reward.zhenqi = m_pTask->f_zhenqi;
    return true;
}

// ---- Row values ----

int TaskLogic::getType() const {
    return rowValue(m_pTask, &T_TASK::f_type, 0);
}
int TaskLogic::getFuncType() const {
    return rowValue(m_pTask, &T_TASK::f_functionType, -1);
}
bool TaskLogic::getCancelFlag() const {
    return rowValue(m_pTask, &T_TASK::f_islost, 0) != 0;
}
bool TaskLogic::getRepeatAcceptFlag() const {
    return rowValue(m_pTask, &T_TASK::f_isRepeat, 0) != 0;
}
int TaskLogic::getPremiseTaskID() const {
    // 0 in the row means no premise, while -1 means no row. Keeping them apart stops
    // isCompletePremise from taking a missing row for a task without a premise.
    return rowValue(m_pTask, &T_TASK::f_premiseTask, -1);
}
int TaskLogic::getAcceptLevel() const {
    return rowValue(m_pTask, &T_TASK::f_receptionLevel, 0);
}
int TaskLogic::getAcceptMaxLevel() const {
    return rowValue(m_pTask, &T_TASK::f_receptionUpLevel, 0);
}
int TaskLogic::getLoopMaxCount() const {
    return rowValue(m_pTask, &T_TASK::f_loopMaxCount, 0);
}
int TaskLogic::getAcceptNPCID() const {
    return rowValue(m_pTask, &T_TASK::f_beginNpc, -1);
}
int TaskLogic::getSubmitNPCID() const {
    return rowValue(m_pTask, &T_TASK::f_endNpc, -1);
}
std::string TaskLogic::getName() const {
    return rowValue(m_pTask, &T_TASK::f_name_i18n, std::string());
}
std::string TaskLogic::getNoAcceptDesc() const {
    return rowValue(m_pTask, &T_TASK::f_publishDes_i18n, std::string());
}
std::string TaskLogic::getNoCompleteDesc() const {
    return rowValue(m_pTask, &T_TASK::f_unEndDes_i18n, std::string());
}
std::string TaskLogic::getCompleteDesc() const {
    return rowValue(m_pTask, &T_TASK::f_endDes_i18n, std::string());
}
std::string TaskLogic::getTargetDesc() const {
    return rowValue(m_pTask, &T_TASK::f_taskTargetDes_i18n, std::string());
}
std::string TaskLogic::getAcceptNPCName() const {
    // The row is checked first so that the default id -1 is not looked up as an NPC.
    return m_pTask ? npcName(getAcceptNPCID()) : std::string();
}
std::string TaskLogic::getSubmitNPCName() const {
    return m_pTask ? npcName(getSubmitNPCID()) : std::string();
}

// ---- The store ----

TaskData* TaskLogic::getTaskData() {
    // The single way to the store in this class. Null is logged here and passed on, so each caller
    // must check it; the methods below turn it into false or 0.
    TaskData* store = DataManager::getInstance()->getTaskData();
    if (!store)
        engine::checkLine(kSource, "getTaskData", __LINE__);
    return store;
}

bool TaskLogic::isAccept() const {
    TaskData* store = getTaskData();
    return store && store->isAccept(m_nTaskID);
}

bool TaskLogic::isComplete() const {
    return isComplete(m_nTaskID);
}

// Takes any task's id, which lets isCompletePremise ask about the premise and not this task.
bool TaskLogic::isComplete(int otherId) const {
    TaskData* store = getTaskData();
    return store && store->isComplete(otherId);
}

int TaskLogic::getCompleteCount() const {
    TaskData* store = getTaskData();
    return store ? store->getCompleteCount(m_nTaskID) : 0;
}

int TaskLogic::getTargetHaveNum(int kind, int targetId) const {
    TaskData* store = getTaskData();
    return store ? store->getTargetNum(m_nTaskID, kind, targetId) : 0;
}

bool TaskLogic::modifyTarget(int taskId, int kind, const std::string& text) const {
    TaskData* store = getTaskData();
    return store && store->modifyTarget(taskId, kind, text);
}

bool TaskLogic::dataAccept(int ring) const {
    TaskData* store = getTaskData();
    return store && store->addAccept(m_nTaskID, ring);
}

bool TaskLogic::dataCancel() const {
    TaskData* store = getTaskData();
    return store && store->delAccept(m_nTaskID);
}

bool TaskLogic::dataModifyCompleteNum(int count) const {
    TaskData* store = getTaskData();
    return store && store->modifyCompleteNum(m_nTaskID, count);
}

// Works only on an accepted task. The completion is recorded before the accepted entry goes, so
// the task is not missing from both lists in between.
bool TaskLogic::dataComplete(int count) const {
    TaskData* store = getTaskData();
    if (!store || !store->isAccept(m_nTaskID))
        return false;
    store->addComplete(m_nTaskID, count);
    store->delAccept(m_nTaskID);
    return true;
}

bool TaskLogic::dataDelComplete() const {
    TaskData* store = getTaskData();
    // A task that was not completed gives false without a deletion being tried.
    return store && store->isComplete(m_nTaskID) && store->delComplete(m_nTaskID);
}

bool TaskLogic::dataAddTaskInfoAndReward(CTaskInfo* info, CTaskReward* reward, int extra) const {
    // Both pointers are dereferenced for the store call below, so a null one is reported by name
    // and refused before that.
    if (!info) {
        MyAssert(kSource, __LINE__, "dataAddTaskInfoAndReward", "pTaskInfo", "%s", "");
        return false;
    }
    if (!reward) {
        MyAssert(kSource, __LINE__, "dataAddTaskInfoAndReward", "pTaskReward", "%s", "");
        return false;
    }
    TaskData* store = getTaskData();
    return store && store->addTaskInfoAndReward(*info, *reward, extra);
}

bool TaskLogic::dataDelTaskInfoAndReward() const {
    TaskData* store = getTaskData();
    return store && store->delTaskInfoAndReward(m_nTaskID);
}

// ---- Validation ----

std::vector<std::pair<int, int>> TaskLogic::getTargetNeedInfo(int kind) const {
    // Pairs of target id and needed count, in the order of the row's text. Entries that don't
    // parse are left out and so don't count as needs in the checks below.
    std::vector<std::pair<int, int>> needs;
    TaskTargetList texts;
    getTarget(kind, texts);
    for (const auto& text : texts) {
        TASKTARGET target;
        if (TaskTool::parseTarget(kind, text.second, target))
            needs.emplace_back(target.targetId, target.count);
    }
    return needs;
}

// Returns the count of the first entry with this id, and 0 when the task has no such target.
// Callers therefore can't tell an absent target from one with count 0.
int TaskLogic::getTargetNeedNum(int kind, int targetId) const {
    for (const auto& need : getTargetNeedInfo(kind))
        if (need.first == targetId)
            return need.second;
    return 0;
}

// Each entry must be met, and a kind without entries counts as met. With needs of 3 and 5 and
// counts of 3 and 4, the second entry makes it false.
bool TaskLogic::validateTarget(int kind) const {
    for (const auto& need : getTargetNeedInfo(kind))
        if (getTargetHaveNum(kind, need.first) < need.second)
            return false;
    return true;
}

bool TaskLogic::validateTargetID(int kind, int targetId) const {
    const int need = getTargetNeedNum(kind, targetId);
    // An id the task doesn't ask for has need 0 and passes as met, without asking the store.
    return need <= 0 || getTargetHaveNum(kind, targetId) >= need;
}

bool TaskLogic::isNeedTarget(int kind) const {
    // Looks at the entries alone, so an entry with count 0 is a target here, though isHaveTarget
    // doesn't see it.
    return !getTargetNeedInfo(kind).empty();
}

bool TaskLogic::isHaveTarget(int kind, int targetId) const {
    return getTargetNeedNum(kind, targetId) != 0;
}

// ---- The next target ----

std::vector<TaskLogic::ParsedTarget> TaskLogic::getParsedTargets() const {
    std::vector<ParsedTarget> parsed;
    TaskTargetList targets;
    getAllTarget(targets);
    for (auto& [kind, text] : targets) {
        TASKTARGET target;
        // Parsing must come before the move, which empties the text. Taking the text out is fine
        // because the list is local and is dropped on return.
        if (TaskTool::parseTarget(kind, text, target))
            parsed.push_back({kind, std::move(text), target});
    }
    return parsed;
}

// Finds the first target still open, in getAllTarget's order. If the item target stands at 5 of 5
// and the monster target at 3 of 10, the monster is returned. On false, text and kind keep their
// values, so callers set kind to TASKTARGET_NONE beforehand.
bool TaskLogic::getFirstTarget(std::string& text, int& kind) const {
    for (ParsedTarget& candidate : getParsedTargets()) {
        if (validateTargetID(candidate.kind, candidate.target.targetId))
            continue;
        text = std::move(candidate.text);
        kind = candidate.kind;
        return true;
    }
    return false;
}

bool TaskLogic::getParseFirstTarget(int& kind, TASKTARGET& target) const {
    kind = TASKTARGET_NONE;
    std::string text;
    return getFirstTarget(text, kind) && TaskTool::parseTarget(kind, text, target);
}

// Answers where the player should go next. An accepted task gives its first open target;
// otherwise, or when all targets are met, the NPC from getShowNPCID takes its place. Both outputs
// are reset first, so nothing from the caller remains in them.
void TaskLogic::getFirstTargetInfo(int& kind, TASKTARGET& target) const {
    kind = TASKTARGET_NONE;
    target = TASKTARGET();
    if (isAccept())
        getParseFirstTarget(kind, target);
    // Kind, not the result of the call above, tells whether an open target was found, which also
    // covers a task that isn't accepted.
    if (kind == TASKTARGET_NONE) {
        kind = TASKTARGET_NPC;
        target.targetId = getShowNPCID();
    }
    // Covers NPC targets from the row as well as the fallback: the scene and position come from
    // the NPC's database entry. Other kinds keep the place parsed from their text.
    if (kind == TASKTARGET_NPC) {
        if (DBManager* db = DBManager::getInstance())
            db->queryNPCSceneInfo(target.targetId, &target.sceneId, &target.x, &target.y, nullptr);
    }
}

void TaskLogic::getParseAllTarget(std::vector<std::pair<int, TASKTARGET>>& list, bool all) const {
    // With all set, targets already met are listed too; without it only the open ones are.
    for (const ParsedTarget& candidate : getParsedTargets())
        if (all || !validateTargetID(candidate.kind, candidate.target.targetId))
            list.emplace_back(candidate.kind, candidate.target);
}

int TaskLogic::getShowNPCID() const {
    return isCanSubmit() ? getSubmitNPCID() : getAcceptNPCID();
}

// ---- Rules ----

bool TaskLogic::isCompletePremise() const {
    const int premise = getPremiseTaskID();
    // Completion is read from the store, so a premise that is accepted but not handed in doesn't
    // count.
    return premise == 0 || isComplete(premise);
}

bool TaskLogic::isCanAccept() const {
    if (!m_pTask)
        return false;
    // The conditions are checked by a fresh executor on each call and nothing is cached. The
    // answer is current but not free, which matters in walks over the whole table.
    TaskConditionExec exec(*this);
    return exec.isCanAccept();
}

bool TaskLogic::isCanSubmit() const {
    if (!m_pTask)
        return false;
    TaskConditionExec exec(*this);
    return exec.isCanSubmit();
}

// ---- Making logics ----

TaskLogic* TaskLogicManager::createLogic(int taskId) {
    // Null comes back without a database, without a row for the id, or when the allocation fails,
    // since new is used with nothrow; the first two are logged here.
    DBManager* db = DBManager::getInstance();
    const T_TASK* row = db ? db->queryTask(taskId) : nullptr;
    if (!row) {
        engine::checkLine(kSource, "createLogic", __LINE__);
        return nullptr;
    }
    // The type in the row picks the class, so weekly loop tasks get their own behaviour while
    // callers go on using the base pointer.
    if (row->f_type == TASKTYPE_WEEKLOOP)
        return new (std::nothrow) WeekLoopTaskLogic(taskId, row);
    return new (std::nothrow) TaskLogic(taskId, row);
}

std::unique_ptr<TaskLogic> TaskLogicManager::createLogicOrReport(int taskId, const char* source, long line,
                                                                 const char* function) {
    // Takes ownership at once, and reports a failure under the caller's source and function names
    // so the log shows who asked.
    std::unique_ptr<TaskLogic> logic(createLogic(taskId));
    if (!logic)
        MyAssert(source, line, function, "pLogictaskLogic", "%s", "");
    return logic;
}

bool TaskLogicManager::getFirstTargetInfo(int taskId, int& kind, TASKTARGET& target, const char* source,
                                          const char* function) {
    // Reset before the logic is made, so a failure still leaves defined values. True means the
    // logic could be made; whether a real place was found must be read from the target.
    kind = TASKTARGET_NONE;
    target = TASKTARGET();
    const std::unique_ptr<TaskLogic> task = createLogicOrReport(taskId, source, __LINE__, function);
    if (task)
        task->getFirstTargetInfo(kind, target);
    return task != nullptr;
}

void TaskLogicManager::forEachAccepted(const Visit& visit, const char* source, const char* function) {
    TaskData* store = TaskLogic::getTaskData();
    if (!store)
        return;
    // The ids first: a visit may change the store.
    std::vector<int> ids;
    for (unsigned i = 0; i < store->getAcceptNum(); ++i)
        if (const CTaskAcceptList::CTaskAccept* accepted = store->getAcceptByIndex(i))
            ids.push_back(accepted->m_nTaskID);
    // Works on the collected ids, so a task removed by an earlier visit is still visited. An id
    // without a logic is reported and skipped, and the walk goes on until a visit returns false.
    for (int id : ids) {
        const std::unique_ptr<TaskLogic> task = createLogicOrReport(id, source, __LINE__, function);
        if (task && !visit(*task))
            return;
    }
}

void TaskLogicManager::forEachInTable(const Visit& visit) {
    DBManager* db = DBManager::getInstance();
    if (!db)
        return;
    // Unlike forEachAccepted this walks the live list, so a visit must not add or remove rows. One
    // logic exists at a time and is deleted after its visit, so a visit must copy what it wants to
    // keep.
    for (const T_TASK* row : db->m_vecTaskList) {
        if (!row)
            continue;
        const std::unique_ptr<TaskLogic> task(createLogic(row->f_task_id));
        if (task && !visit(*task))
            return;
    }
}

// Takes ownership of the logic, so the pointer must not be deleted elsewhere. Null is reported but
// kept, and deleting it later does nothing.
AutoTaskLogic::AutoTaskLogic(TaskLogic* logic) : m_pLogic(logic) {
    if (!m_pLogic)
        MyAssert(kSource, __LINE__, "AutoTaskLogic", "m_pLogic", "%s", "");
}

AutoTaskLogic::~AutoTaskLogic() {
    delete m_pLogic;
}
