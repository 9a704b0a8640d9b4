#pragma once
// The accept and hand-in rules of the task types, and the choice of the
// rules that apply to one task.
class TaskLogic;

class TaskCondition {
public:
    virtual ~TaskCondition() = default;
    // The level bounds of the row (0 or less: none), then not accepted now.
    virtual bool isCanAccept(const TaskLogic& logic);
    // The same for every type: accepted, and every target met (monsters,
    // NPCs, items, actions, mounts, stopping at the first kind that fails).
    virtual bool isCanSubmit(const TaskLogic& logic);
};

// Types 1 and 2: the premise must be complete, and a task completed before
// is taken again only with its repeat flag.
class MainTaskCondition : public TaskCondition {
public:
    bool isCanAccept(const TaskLogic& logic) override;
};

// The ring types: completed fewer times than the row's f_loopMaxCount.
class LoopTaskCondition : public TaskCondition {
public:
    bool isCanAccept(const TaskLogic& logic) override;
};

// Type 5.
class WeekRingTaskCondition : public LoopTaskCondition {};
// Type 8.
class DayEscortRingTaskCondition : public LoopTaskCondition {};
// Type 9.
class TreasureTaskCondition : public LoopTaskCondition {};

// Made for one question about one task; a type without rules answers false
// to both (and any type but 10 is reported).
class TaskConditionExec {
public:
    explicit TaskConditionExec(const TaskLogic& logic);
    virtual ~TaskConditionExec() = default;
    virtual bool isCanAccept();
    virtual bool isCanSubmit();

private:
    const TaskLogic& m_logic;
    MainTaskCondition m_main;
    WeekRingTaskCondition m_weekRing;
    DayEscortRingTaskCondition m_dayEscortRing;
    TreasureTaskCondition m_treasure;
    TaskCondition* m_pCondition = nullptr;
};
