#pragma once
// What the quest engine reads of a task row: the task types, the target kinds
// and action numbers, the records parsed from the target, reward and progress
// texts, and the static parsers and helpers over them.
#include <string>
#include <utility>
#include <vector>

struct T_TASK;
class TaskLogic;

// Values of a row's f_type.
enum CHARACTER_TASKTYPE {
    TASKTYPE_NONE = 0,
    // Main line: the premise must be complete; preferred by every search for a task to follow.
    TASKTYPE_MAIN = 1,
    // Follow-up line: the rules of the main line.
    TASKTYPE_BRANCH = 2,
    // Weekly ring: targets and rewards come from the server's info record.
    TASKTYPE_WEEKLOOP = 5,
    TASKTYPE_DAYESCORT = 8,
    TASKTYPE_TREASURE = 9,
    // Never accepted nor handed in on the client.
    TASKTYPE_NORULES = 10,
};

// The kind numbers of rows, progress records, messages and events. Kinds 4,
// 9, 51 and 52 only travel in the server's progress records.
enum TaskTargetKind {
    TASKTARGET_NONE = -1,
    TASKTARGET_MONSTER = 1,
    TASKTARGET_NPC = 2,
    TASKTARGET_ITEM = 3,
    TASKTARGET_PROGRESS4 = 4,
    TASKTARGET_ACTION = 7,
    TASKTARGET_HORSE = 8,
    TASKTARGET_PROGRESS9 = 9,
    TASKTARGET_PROGRESS51 = 51,
    TASKTARGET_PROGRESS52 = 52,
};

// The actions an action target asks for, numbered 1 to 16; the subsystems
// that detect one raise it with its number.
enum CHARACTER_TASKACTION {
    TASKACTION_NONE = 0,
    TASKACTION_FIRST = 1,
    TASKACTION_LAST = 16,
};

// A parsed target: its id and needed count, where it is found (map, cell
// position and radius) and, for an item, the NPC or monster it comes from
// (0 for the other kinds). The kind travels beside it.
struct TASKTARGET {
    int targetId = 0;
    int count = 0;
    int sceneId = 0;
    int x = 0;
    int y = 0;
    int distance = 0;
    int npcId = 0;
};

// One entry of a server progress text: "<target id>#<count reached>".
struct TASKDBTARGET {
    int targetId = 0;
    int count = 0;
};

// One item reward: "<item id>#<count>#<job>"; job 0 is for every job.
struct TASKITEMREWARD {
    int itemId = 0;
    int count = 0;
    int job = 0;
};

struct TASKATTRREWARD {
    int experience = 0;
    int copper = 0;
    int gold = 0;
    int zhenqi = 0;
    // One display text per reward.
    struct DESC {
        std::string experience;
        std::string copper;
        std::string gold;
        std::string zhenqi;
    };
};

// (kind, target text) in the order the texts were found.
using TaskTargetList = std::vector<std::pair<int, std::string>>;

// Which rules a type answers by.
enum class TaskRules { None, Main, WeekRing, DayEscortRing, Treasure };

struct TaskTypeRow {
    int type;
    // Text ids of the type's name and short name; 0 for none.
    int nameText;
    int abbrevText;
    TaskRules rules;
};

struct TaskTargetKindRow {
    int kind;
    // The row column of the kind's targets, or null.
    const std::string T_TASK::*column;
    // The parser of one target text, or null.
    bool (*parse)(const std::string& text, TASKTARGET& out);
    // The task logic's getter of the kind's targets, or null.
    bool (TaskLogic::*getTargets)(TaskTargetList& list) const;
    // Slot of the kind's text among an accepted task's seven progress texts; -1 for none.
    int progressSlot;
};

class TaskTool {
public:
    TaskTool() = delete;

    // The rows of the types that have any, or null.
    static const TaskTypeRow* typeRow(int type);
    // The row of a known kind, or null for a kind no record carries.
    static const TaskTargetKindRow* kindRow(int kind);
    // The kinds a row's columns give, in the order a task lists its targets.
    static const std::vector<int>& rowTargetKinds();

    // Reads decimal numbers (blanks, an optional sign, then digits) from the start of
    // the text: the first, then for each further field its separator and the
    // number. Stops at the first piece that does not match. Returns how many
    // fields were read, or -1 when a number does not fit 32 bits.
    static int readFields(const std::string& text, const char* separators, int* fields, int count);

    // Dispatches on the kind; false for another kind, leaving the record as it was.
    static bool parseTarget(int kind, const std::string& text, TASKTARGET& out);
    // "<id>#<count>#<scene>_<x>_<y>_<distance>": false for an empty text;
    // otherwise the record is zeroed first and the answer is whether the id was read.
    static bool parseTargetMonster(const std::string& text, TASKTARGET& out);
    static bool parseTargetHorse(const std::string& text, TASKTARGET& out);
    // The same with "#<source id>" after the place.
    static bool parseTargetItem(const std::string& text, TASKTARGET& out);
    // "<id>", needed once.
    static bool parseTargetNPC(const std::string& text, TASKTARGET& out);
    static bool parseTargetAction(const std::string& text, TASKTARGET& out);
    static bool parseItemReward(const std::string& text, TASKITEMREWARD& out);

    // Appends (kind, piece) for every ","-piece of the text, in text order.
    static void splitTarget(TaskTargetList& list, const std::string& text, int kind);
    // A weekly-loop target "<id>#<count>#<name>#<place>" loses its name; an
    // item target then gets its source NPC. Texts of another shape stay.
    static void eraseTargetName(int kind, std::string& text);
    static void eraseTargetName(TaskTargetList& list);
    // Appends "#<npc id>#npcid from code!" with the NPC standing at the item
    // target's place; false, with a report, when none stands there.
    static bool insertNPCIDToTargetItem(std::string& text);

    // The NPC to talk to at a target: the target itself for an NPC (kind 2),
    // the item's source for an item (kind 3), -1 for every other kind.
    static int getTargetNPCID(int kind, const TASKTARGET& target);
    // The own player's level; 0 while there is no player.
    static int getPlayerLevel();

    // ---- Texts ----
    // "{link#scene:%d,x:%d,y:%d,dis:%d,npc:%d}%s{/link}": scene, x, y,
    // distance, NPC id and the shown name.
    static std::string getHyperlinkFormat();
    // The link markup; the name is put in by substitution, never read as a format.
    static std::string makeHyperlink(int sceneId, int x, int y, int distance, int npcId,
                                     const std::string& name);
    // The text becomes the link to the NPC (distance 1) with its name; false,
    // leaving the text, when the NPC table places it on no scene.
    static bool transformNPCToHyperlink(int npcId, std::string& text);
    // The text becomes the action's name (plain text); false, leaving the
    // text, outside actions 1 to 16.
    static bool transformActionToHyperlink(int action, std::string& text);
    // Parses the text into the record, then makes it the NPC link (kind 2),
    // the action name (kind 7) or the link to the monster, item or mount with
    // its table name (kinds 1, 3, 8). False, text unchanged, for a text that
    // does not parse and for any other kind.
    static bool transformTargetToHyperlink(int kind, std::string& text, TASKTARGET& target);
    // The word put in front of a target line of the kind; "no matching:" for others.
    static std::string getTargetPrefix(int kind);
    // Empty outside 1 to 16 (and for the actions without a name).
    static std::string getActionName(int action);
    // 0 outside 1 to 16 and for the actions without an icon.
    static int getActionIconID(int action);
    // The name and the short name of a task type; empty for a type without one.
    static std::string getTaskTypeName(int type);
    static std::string getTaskTypeAbbrevName(int type);
};
