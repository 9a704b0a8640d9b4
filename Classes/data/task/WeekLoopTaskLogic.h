#pragma once
// The view of a weekly-ring task: its monster, NPC, item and mount targets
// and its rewards come from the ring's info and reward records rather than
// the row; its actions still come from the row.
#include "data/task/TaskLogic.h"

class WeekLoopTaskLogic : public TaskLogic {
public:
    using TaskLogic::TaskLogic;

    // "[ring/rings]": the accepted record's ring while accepted, else the
    // completions + 1, over the row's ring count.
    std::string getLoopNumText() const;
    // The ring line of the text table with getLoopNumText in it.
    std::string getLoopNumDetailsText() const;
    // The name followed by getLoopNumText.
    std::string getShowName() const override;
    // The ring line, a line break, then the base track.
    std::string getAcceptTrack() const override;
    std::string getNoAcceptTrack() const override;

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
