#pragma once
// The view of a weekly-ring task: its monster, NPC, item and mount targets
// and its rewards come from the ring's info and reward records rather than
// the row; its actions still come from the row.
#include "data/task/TaskLogic.h"

class WeekLoopTaskLogic : public TaskLogic {
public:
    using TaskLogic::TaskLogic;

    // The function type's test of the row, then the info record's text of
    // the kind with its display names removed (item targets get their source NPC).
    bool getTargetItem(TaskTargetList& list) const override;
    bool getTargetMonster(TaskTargetList& list) const override;
    bool getTargetNPC(TaskTargetList& list) const override;
    bool getTargetHorse(TaskTargetList& list) const override;
    // From the store's reward record of the task; false without one.
    bool getItemReward(std::vector<TASKITEMREWARD>& rewards) const override;
    bool getAttrReward(TASKATTRREWARD& reward) const override;

private:
    // The info record from the task-information source when one is set, else from the store.
    const CTaskInfo* getInfo() const;
    bool getInfoTargets(int kind, const std::string CTaskInfo::*text, TaskTargetList& list) const;
    const CTaskReward* getReward() const;
};
