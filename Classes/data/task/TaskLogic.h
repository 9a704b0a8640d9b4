#pragma once
// A short-lived view of one task: its row joined with the task store. It
// answers whether the task may be accepted or handed in, which targets it
// still needs and where its next target is. It keeps nothing of the store,
// so it always answers from the store as it is now.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/task/TaskTool.h"

class TaskData;
class TaskDataDelegate;
struct CTaskInfo;
struct CTaskReward;

class TaskLogic {
public:
    // The row is not owned; null when the table has none for the id.
    TaskLogic(int taskId, const T_TASK* row);
    virtual ~TaskLogic();
    TaskLogic(const TaskLogic&) = delete;
    TaskLogic& operator=(const TaskLogic&) = delete;

    // ---- Texts (fixed words from the text table, targets and NPCs as links) ----
    // The task name.
    virtual std::string getShowName() const;
    // getShowName, then getStatusText.
    virtual std::string getShowNameAndStatus() const;
    // The first that holds: "(can accept)", "(can hand in)", while accepted
    // "(go to the NPC)" when the next target is an NPC, else "(accepted)";
    // otherwise empty.
    std::string getStatusText() const;
    // The target's link followed by its progress: "(met)" or "(not met)" for
    // an NPC, "(have/need)" with have capped at need otherwise. A target
    // whose link cannot be made comes back unchanged, without progress.
    std::string getFullTarget(int kind, const std::string& text) const;
    // Every target, one line each: the kind's prefix and getFullTarget.
    std::string getAllShowTarget() const;
    // The one-line target of the HUD's task track: the next unmet target of
    // an accepted task, else getShowNPCName.
    std::string getFirstShowTarget() const;
    // The lead word and the link of the accept NPC, of the submit NPC, and of
    // the NPC to go to now (the submit NPC when the task can be handed in).
    std::string getShowAcceptNPCName() const;
    std::string getShowSubmitNPCName() const;
    std::string getShowNPCName() const;
    // The completed description when the task can be handed in, else the uncompleted one.
    std::string getAcceptDesc() const;
    // The reward lines "<name>:<amount>" of the rewards above 0; the entries
    // of the others stay. False when the task gives no attribute rewards.
    bool getAttrRewardDesc(TASKATTRREWARD::DESC& desc) const;

    // ---- Targets of one kind: (kind, text) for every ","-piece of the kind's
    // column; false without a row or when the function type leaves the kind out ----
    virtual bool getTargetItem(TaskTargetList& list) const;
    virtual bool getTargetMonster(TaskTargetList& list) const;
    virtual bool getTargetNPC(TaskTargetList& list) const;
    virtual bool getTargetAction(TaskTargetList& list) const;
    virtual bool getTargetHorse(TaskTargetList& list) const;

    // The track text before accepting: the accept NPC's line.
    virtual std::string getNoAcceptTrack() const;
    // The track text once accepted: every target, and the submit NPC's line
    // when the task can be handed in.
    virtual std::string getAcceptTrack() const;

    // ---- Rewards ----
    // Every piece of f_goods that parses; false without a row or rewards.
    virtual bool getItemReward(std::vector<TASKITEMREWARD>& rewards) const;
    // Experience, copper, gold and true qi of the row; false without a row.
    virtual bool getAttrReward(TASKATTRREWARD& reward) const;

    // ---- Row values; without a row: type 0, function type -1, flags false,
    // premise -1, levels and ring count 0, NPCs -1, texts empty ----
    int getTaskID() const { return m_nTaskID; }
    bool isValid() const { return m_nTaskID != -1; }
    int getType() const;
    int getFuncType() const;
    bool getCancelFlag() const;
    bool getRepeatAcceptFlag() const;
    int getPremiseTaskID() const;
    int getAcceptLevel() const;
    int getAcceptMaxLevel() const;
    int getLoopMaxCount() const;
    int getAcceptNPCID() const;
    int getSubmitNPCID() const;
    std::string getName() const;
    std::string getNoAcceptDesc() const;
    std::string getNoCompleteDesc() const;
    std::string getCompleteDesc() const;
    std::string getTargetDesc() const;
    std::string getAcceptNPCName() const;
    std::string getSubmitNPCName() const;

    // Where a weekly-ring logic reads the ring's info record; not owned,
    // null for the store.
    void setTaskDataDelegate(TaskDataDelegate* source) { m_pTaskDataDelegate = source; }
    TaskDataDelegate* getTaskDataDelegate() const { return m_pTaskDataDelegate; }

    // ---- The store, for this task ----
    // The client state's store, or null with a check line.
    static TaskData* getTaskData();
    bool isAccept() const;
    bool isComplete() const;
    bool isComplete(int otherId) const;
    int getCompleteCount() const;
    int getTargetHaveNum(int kind, int targetId) const;
    bool modifyTarget(int taskId, int kind, const std::string& text) const;
    bool dataAccept(int ring) const;
    bool dataCancel() const;
    bool dataModifyCompleteNum(int count) const;
    // When accepted: the completion with the count, and off the accepted list.
    bool dataComplete(int count) const;
    bool dataDelComplete() const;
    bool dataAddTaskInfoAndReward(CTaskInfo* info, CTaskReward* reward, int extra) const;
    bool dataDelTaskInfoAndReward() const;

    // ---- Targets of every kind ----
    // Through the kind's getter; false for a kind without one.
    bool getTarget(int kind, TaskTargetList& list) const;
    // Monsters, items, NPCs, actions, mounts; false without a row.
    bool getAllTarget(TaskTargetList& list) const;

    // ---- Validation ----
    // (target id, needed count) of every target text of the kind that parses.
    std::vector<std::pair<int, int>> getTargetNeedInfo(int kind) const;
    // Of the first target with the id; 0 for none.
    int getTargetNeedNum(int kind, int targetId) const;
    // Every target of the kind reached its need (true without targets).
    bool validateTarget(int kind) const;
    bool validateTargetMonster() const { return validateTarget(TASKTARGET_MONSTER); }
    bool validateTargetNPC() const { return validateTarget(TASKTARGET_NPC); }
    bool validateTargetItem() const { return validateTarget(TASKTARGET_ITEM); }
    bool validateTargetAction() const { return validateTarget(TASKTARGET_ACTION); }
    bool validateTargetHorse() const { return validateTarget(TASKTARGET_HORSE); }
    // Met: a need of 0 or less (also for a target the task does not have), or reached.
    bool validateTargetID(int kind, int targetId) const;
    bool validateTargetMonsterID(int id) const { return validateTargetID(TASKTARGET_MONSTER, id); }
    bool validateTargetNPCID(int id) const { return validateTargetID(TASKTARGET_NPC, id); }
    bool validateTargetItemID(int id) const { return validateTargetID(TASKTARGET_ITEM, id); }
    bool validateTargetActionID(int id) const { return validateTargetID(TASKTARGET_ACTION, id); }
    bool validateTargetHorseID(int id) const { return validateTargetID(TASKTARGET_HORSE, id); }
    // The kind has at least one target that parses.
    bool isNeedTarget(int kind) const;
    // The target's need is not 0.
    bool isHaveTarget(int kind, int targetId) const;
    bool isHaveTargetMonsterID(int id) const { return isHaveTarget(TASKTARGET_MONSTER, id); }
    bool isHaveTargetNPCID(int id) const { return isHaveTarget(TASKTARGET_NPC, id); }
    bool isHaveTargetItemID(int id) const { return isHaveTarget(TASKTARGET_ITEM, id); }
    bool isHaveTargetActionID(int id) const { return isHaveTarget(TASKTARGET_ACTION, id); }
    bool isHaveTargetHorseID(int id) const { return isHaveTarget(TASKTARGET_HORSE, id); }

    // ---- The next target ----
    // The first target that parses and is not met, in the order of
    // getAllTarget; false, leaving the outputs, when every target is met.
    bool getFirstTarget(std::string& text, int& kind) const;
    // The same parsed; kind -1 when nothing was found.
    bool getParseFirstTarget(int& kind, TASKTARGET& target) const;
    // Where to go next: the first unmet target of an accepted task, else
    // (kind 2) the NPC of getShowNPCID, with its map and cell from the NPC table.
    void getFirstTargetInfo(int& kind, TASKTARGET& target) const;
    // Every target that parses, or only the unmet ones.
    void getParseAllTarget(std::vector<std::pair<int, TASKTARGET>>& list, bool all) const;
    // The submit NPC when the task can be handed in, else the accept NPC.
    int getShowNPCID() const;

    // ---- Rules ----
    // No premise (0), or the premise is complete.
    bool isCompletePremise() const;
    bool isCanRepeatAccept() const { return getRepeatAcceptFlag(); }
    bool isCanAccept() const;
    bool isCanSubmit() const;

protected:
    // The function type admits the kind's column: 0 or the kind itself.
    bool isKindOfTask(int kind) const;
    // The kind's column of the row, split.
    bool getRowTargets(int kind, TaskTargetList& list) const;
    // The targets of getAllTarget that parse, in its order.
    struct ParsedTarget {
        int kind;
        std::string text;
        TASKTARGET target;
    };
    std::vector<ParsedTarget> getParsedTargets() const;
    // Every ","-piece of a reward text that parses.
    static void appendItemRewards(const std::string& text, std::vector<TASKITEMREWARD>& rewards);

    int m_nTaskID;
    const T_TASK* m_pTask;
    TaskDataDelegate* m_pTaskDataDelegate = nullptr;
};

class TaskLogicManager {
public:
    TaskLogicManager() = delete;
    // A new view of the task that the caller owns (wrap it in an
    // AutoTaskLogic): a WeekLoopTaskLogic for a weekly ring, a TaskLogic for
    // every other type; null, with a check line, when the table has no row.
    static TaskLogic* createLogic(int taskId);
    // The same, owned; null after the report "pLogictaskLogic" from the
    // caller's source and function.
    static std::unique_ptr<TaskLogic> createLogicOrReport(int taskId, const char* source, long line,
                                                          const char* function);

    // The task's first target (TaskLogic::getFirstTargetInfo); false, with
    // kind -1 and no target, for a task without a row (reported as above).
    static bool getFirstTargetInfo(int taskId, int& kind, TASKTARGET& target, const char* source,
                                   const char* function);

    // Answers whether the walk goes on.
    using Visit = std::function<bool(TaskLogic& task)>;
    // Every accepted task, in the store's order; one without a row is
    // reported as above and skipped. Nothing without a store.
    static void forEachAccepted(const Visit& visit, const char* source, const char* function);
    // Every task of the task table, in the table's order (by accept level).
    static void forEachInTable(const Visit& visit);
};

// Deletes the logic it holds when the caller's scope ends.
class AutoTaskLogic {
public:
    // Reports when it is given none.
    explicit AutoTaskLogic(TaskLogic* logic);
    ~AutoTaskLogic();
    AutoTaskLogic(const AutoTaskLogic&) = delete;
    AutoTaskLogic& operator=(const AutoTaskLogic&) = delete;

    TaskLogic* get() const { return m_pLogic; }
    TaskLogic* operator->() const { return m_pLogic; }
    TaskLogic& operator*() const { return *m_pLogic; }
    explicit operator bool() const { return m_pLogic != nullptr; }

private:
    TaskLogic* m_pLogic;
};
