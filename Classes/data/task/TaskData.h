#pragma once
// The client's task store: the accepted tasks with their target progress,
// the completed tasks with their counts, and the info and reward records the
// server sends for weekly-ring tasks. Server messages fill it; the task
// logics read it. Besides the progress reports it never talks to the server.
#include <cstdint>
#include <string>

#include "data/task/TaskTool.h"
#include "engine/base/Ref.h"

class SocketInputStream;
class SocketOutputStream;

constexpr int CTASK_ACCEPTMAX = 30;
constexpr int CTASK_COMPLETEMAX = 2048;
constexpr int CTASK_INFOMAX = 30;
// Progress texts of an accepted task: kinds 1, 2, 4, 7, 9, 51 and 52, in this order.
constexpr int CTASK_PROGRESSMAX = 7;

struct CTaskAcceptList {
    struct CTaskAccept {
        // -1 marks an empty record.
        int32_t m_nTaskID = -1;
        // Received with the record; not interpreted.
        int32_t m_nValue = -1;
        std::string m_strTarget[CTASK_PROGRESSMAX];
        // The ring number the server gives with the task.
        int16_t m_nCount = 0;

        bool isEmpty() const { return m_nTaskID == -1; }
        void reset() { *this = CTaskAccept(); }
        template <class V> void Fields(V& v) {
            v(m_nTaskID, m_nValue, m_strTarget[0], m_strTarget[1], m_strTarget[2], m_strTarget[3],
              m_strTarget[4], m_strTarget[5], m_strTarget[6], m_nCount);
        }
    };

    uint8_t m_nCount = 0;
    CTaskAccept m_accept[CTASK_ACCEPTMAX];

    // On the wire: the count (uint8), then the records. A count above the
    // limit is reported and fails the read.
    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize();
};

struct CTaskCompleteList {
    struct CTaskComplete {
        int32_t m_nTaskID = -1;
        int16_t m_nCount = 0;

        bool isEmpty() const { return m_nTaskID == -1; }
        void reset() { *this = CTaskComplete(); }
        template <class V> void Fields(V& v) { v(m_nTaskID, m_nCount); }
    };

    int16_t m_nCount = 0;
    CTaskComplete m_complete[CTASK_COMPLETEMAX];

    // On the wire: the count (int16), then the records.
    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize();
};

// A weekly-ring task's targets as the server sends them, in the row target
// formats with a display name inside each text.
struct CTaskInfo {
    int32_t m_nTaskID = -1;
    int32_t m_nValue = 0;
    std::string m_strTargetMonster;
    std::string m_strTargetNPC;
    std::string m_strTargetItem;
    std::string m_strTargetHorse;

    bool isEmpty() const { return m_nTaskID == -1; }
    void reset() { *this = CTaskInfo(); }
    template <class V> void Fields(V& v) {
        v(m_nTaskID, m_nValue, m_strTargetMonster, m_strTargetNPC, m_strTargetItem, m_strTargetHorse);
    }
};

struct CTaskReward {
    // The ring's star level, 0 to 5.
    int32_t m_nStar = 0;
    int32_t m_nCopper = 0;
    int32_t m_nExperience = 0;
    int32_t m_nZhenqi = 0;
    // "<item id>#<count>#<job>" entries joined by ",".
    std::string m_strItem;

    void reset() { *this = CTaskReward(); }
    template <class V> void Fields(V& v) { v(m_nStar, m_nCopper, m_nExperience, m_nZhenqi, m_strItem); }
};

// Info, reward and extra value of one slot belong to one task; the used
// slots come first.
struct CTaskInfoList {
    int32_t m_nCount = 0;
    CTaskInfo m_info[CTASK_INFOMAX];
    CTaskReward m_reward[CTASK_INFOMAX];
    int32_t m_nExtra[CTASK_INFOMAX] = {};

    // On the wire: the count (int32), then per slot the info, the reward and
    // the extra value.
    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize();
};

// Where a weekly-ring logic reads the ring's info record.
class TaskDataDelegate {
public:
    virtual ~TaskDataDelegate() = default;
    // The info record of the task, or null.
    virtual CTaskInfo* getTaskInfo(int taskId) = 0;
};

class TaskData : public engine::Ref, public TaskDataDelegate {
public:
    // Empty: every task id -1, every count 0.
    TaskData();
    ~TaskData() override;
    // Auto-released; never fails.
    static TaskData* create();
    virtual bool init();

    // ---- Counts and indexed access (null when the index is not below the count) ----
    uint8_t getAcceptNum() const { return m_acceptList.m_nCount; }
    CTaskAcceptList::CTaskAccept* getAcceptByIndex(unsigned index);
    int16_t getCompleteNum() const { return m_completeList.m_nCount; }
    CTaskCompleteList::CTaskComplete* getCompleteByIndex(unsigned index);
    int32_t getInfoNum() const { return m_infoList.m_nCount; }
    CTaskInfo* getInfoByIndex(unsigned index);
    CTaskReward* getRewardByIndex(unsigned index);
    // The extra value of an info slot, 0 for a slot not in use.
    int32_t getExtraByIndex(unsigned index) const;

    // ---- Look-ups by task id among the used records ----
    CTaskAcceptList::CTaskAccept* getAccept(int taskId);
    bool isAccept(int taskId);
    // The ring number; 0 when not accepted.
    int getAcceptCount(int taskId);
    CTaskCompleteList::CTaskComplete* getComplete(int taskId);
    bool isComplete(int taskId);
    // 0 when never completed.
    int getCompleteCount(int taskId);
    CTaskInfo* getTaskInfo(int taskId) override;
    CTaskReward* getTaskReward(int taskId);

    // ---- The same over every record, used or free: id -1 finds the first free one ----
    CTaskAcceptList::CTaskAccept* getAcceptEx(int taskId);
    CTaskCompleteList::CTaskComplete* getCompleteEx(int taskId, unsigned* index = nullptr);
    // -1 when nothing matches.
    int getCompleteExIndex(int taskId);
    CTaskInfo* getTaskInfoEx(int taskId, unsigned* index = nullptr);
    int getTaskInfoExIndex(int taskId);

    // ---- Changes; each answers whether it did something and reports when it did not ----
    // Into the first free record, then the list is tidied and sorted.
    bool addAccept(int taskId, int ring);
    bool delAccept(int taskId);
    // Replaces the whole accepted list, then sorts it.
    bool setTaskAcceptList(const CTaskAcceptList& list);
    // By the tasks' minimum accept level; tasks without a row after the others, by id.
    bool sortTaskAcceptList();
    // Closes one gap in one pass, recounts, and sorts when asked.
    bool tidyTaskAcceptList(bool sort);

    // A known task gets the new count; another takes the first free record.
    bool addComplete(int taskId, int count);
    bool modifyCompleteNum(int taskId, int count) { return addComplete(taskId, count); }
    // The following records move up one place.
    bool delComplete(int taskId);
    // Replace the whole completed list and the whole info list, as a task
    // list from the server does.
    bool setTaskCompleteList(const CTaskCompleteList& list);
    bool setTaskInfoList(const CTaskInfoList& list);

    // Into the slot of the task, else the first free slot.
    bool addTaskInfoAndReward(const CTaskInfo& info, const CTaskReward& reward, int extra);
    // The following slots move up one place, each keeping its contents.
    bool delTaskInfoAndReward(int taskId);

    // ---- Target progress ----
    // The progress text of the kind for an accepted task; null when the task
    // is not accepted or the kind has no text (0, 3, 5, 6, 8), and reported
    // for a kind no record carries.
    std::string* getTarget(int taskId, int kind);
    bool modifyTarget(int taskId, int kind, const std::string& text);
    // "<id>#<count>": false for an empty text; otherwise the record is zeroed
    // first and the answer is whether the id was read.
    static bool parseTarget(const std::string& text, TASKDBTARGET& out);
    // The first entry of the target in the kind's progress text.
    bool getParseTargetByID(int taskId, int kind, int targetId, TASKDBTARGET& out);
    // How many of the item the bag holds, asked through the bag's count
    // query; 0 when nobody answers.
    int getTargetItemNum(int itemId);
    // How much of a target the player reached: the bag's count for an item,
    // 1 for a listed NPC or action, the listed count for the other kinds.
    int getTargetNum(int taskId, int kind, int targetId);

    // Reports progress to the server for the accepted tasks that still need
    // the target, in list order: a kill to every such task, any other kind to
    // the first. Value -1 sends the target id.
    void trackTarget(int kind, int targetId, int value);
    void trackTargetMonster(int monsterId, int instanceId);
    void trackTargetNPC(int npcId);
    void trackTargetItem(int itemId);
    void trackTargetAction(CHARACTER_TASKACTION action);
    void trackTargetHorse(int horseId);

private:
    CTaskAcceptList m_acceptList;
    CTaskCompleteList m_completeList;
    CTaskInfoList m_infoList;
};
